#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace tessaly::engine {

/// A length in a tag: "4" is in units, "0.3em" and "30%" are shares of the font size.
struct TextLength {
  float units = 0;
  float ems = 0;

  float At(float fontSize) const { return units + ems * fontSize; }
};

/// What the tags say about a stretch of characters.
struct SpanStyle {
  std::optional<Color> color;
  std::optional<float> alpha;
  bool isBold = false;
  bool isItalic = false;
  TextLength size{0, 1};
  TextLength spacing;
  /// Room before the first character of the span.
  TextLength indent;
  /// Set for a span of one inline sprite, which is drawn white unless it has a tint or takes the text's colour.
  std::optional<int> sprite;
  std::optional<Color> spriteTint = Color::White();
};

/// Text with its tags taken out.
struct StyledText {
  struct Span {
    std::size_t start = 0;
    SpanStyle style;
  };

  std::u32string characters;
  /// In order, the first one starting at 0. A span lasts until the next one starts, and may be empty.
  std::vector<Span> spans;
};

/// Far more characters than any screen shows; a longer text is cut off behind an ellipsis, so that its layout stays
/// quick whatever reaches it.
inline constexpr std::size_t kMostTextCharacters = 65'536;

/// Reads these tags, which may nest and reach across line feeds; anything else in angle brackets is text.
///
///     <b> <i> <color=#RRGGBB[AA] or a name> <size=L> <cspace=L>    each until its closing tag
///     <alpha=#AA>                                                  until the next alpha or color tag
///     <space=L> <br> <sprite=N> <sprite=N color=C> <sprite=N tint=1>
StyledText ParseMarkup(std::string_view text, bool readsTags = true, std::size_t mostCharacters = kMostTextCharacters);

}  // namespace tessaly::engine
