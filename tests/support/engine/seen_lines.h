#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/text_layout.h"

namespace tessaly::test {

/// Each line of `layout` as a reader sees it, its characters from left to right by where they are drawn, and the
/// ellipsis where a cut text shows it; blanks at either end and line feeds are left out. `text` is what was laid out,
/// without tags.
inline std::vector<std::u32string> SeenLines(const engine::TextLayout& layout, std::u32string_view text) {
  std::vector<std::u32string> lines;
  for (const engine::TextLine& line : layout.lines) {
    std::vector<std::pair<float, char32_t>> placed;
    for (int index = line.firstCharacter; index < line.firstCharacter + line.characterCount; ++index) {
      const bool isEllipsis = layout.isTruncated && index + 1 == std::ssize(layout.glyphs);
      if (isEllipsis || text[index] != '\n')
        placed.emplace_back(layout.glyphs[index].x, isEllipsis ? U'\u2026' : text[index]);
    }
    std::ranges::sort(placed);
    std::u32string seen;
    for (const auto& [x, character] : placed) seen += character;
    while (seen.starts_with(' ')) seen.erase(0, 1);
    while (seen.ends_with(' ')) seen.pop_back();
    lines.push_back(seen);
  }
  return lines;
}

}  // namespace tessaly::test
