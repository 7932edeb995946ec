/*
 * Puts ICU's line breaking and bidirectional ordering behind plain functions, and shares pieces
 * out over lines by their widths. Text goes to ICU with one UTF-16 unit for each character, so the
 * indices that come back fit the caller's text as they are. A failure that ICU reports is thrown
 * as an error. Balancing is the greedy filling repeated at different widths.
 */
#include "engine/text/text_flow.h"

#include <unicode/ubidi.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <string>

#include "base/errors.h"

namespace tessaly::engine {
namespace {

/// One unit for each character, so that ICU's indices are ours. The rare ones that need two stand as an object.
std::u16string OneUnitEach(std::u32string_view text) {
  std::u16string units;
  units.reserve(text.size());
  for (const char32_t character : text) units += character > 0xFFFF ? u'\uFFFC' : static_cast<char16_t>(character);
  return units;
}

void Check(UErrorCode status) {
  if (U_FAILURE(status)) throw base::Error(std::string("Cannot lay out text: ") + u_errorName(status));
}

}  // namespace

std::vector<bool> FindLineStarts(std::u32string_view text) {
  const std::u16string units = OneUnitEach(text);
  UErrorCode status = U_ZERO_ERROR;
  // Opening one loads its rules, which takes far longer than breaking a label's text.
  thread_local const icu::LocalUBreakIteratorPointer breaks(ubrk_open(UBRK_LINE, "", nullptr, 0, &status));
  // The iterator is opened once per thread, so on later calls the status says nothing about a
  // failed opening; the null check does.
  if (breaks.isNull()) Check(U_MISSING_RESOURCE_ERROR);
  // The iterator reads the units in place, so they have to live until the loop is done.
  ubrk_setText(breaks.getAlias(), units.data(), static_cast<int>(units.size()), &status);
  Check(status);
  // ICU reports the end of the text as a boundary too, which takes one entry more than there are
  // characters.
  std::vector<bool> starts(text.size() + 1);
  for (int index = ubrk_first(breaks.getAlias()); index != UBRK_DONE; index = ubrk_next(breaks.getAlias())) {
    starts[index] = true;
  }
  return starts;
}

std::vector<int> FillLines(std::span<const LinePiece> pieces, float width) {
  std::vector<int> counts;
  float used = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // A gap counts only between two pieces of one line. Four pieces 20 wide with gaps of 5 fill a
    // width of 75 as 3 and 1, since three take 70.
    if (!counts.empty() && used + pieces[i - 1].gap + pieces[i].width <= width) {
      used += pieces[i - 1].gap + pieces[i].width;
      ++counts.back();
    } else {
      counts.push_back(1);
      used = pieces[i].width;
    }
  }
  return counts;
}

std::vector<int> BalanceLines(std::span<const LinePiece> pieces, float width) {
  const std::vector<int> counts = FillLines(pieces, width);
  // No pieces at all also end here, before the maximum below, which needs at least one.
  if (counts.size() < 2) return counts;
  float narrow = std::ranges::max(pieces, {}, &LinePiece::width).width;
  float wide = width;
  // The wide end keeps to the line count throughout, so the last filling does too. The four pieces
  // above end up as 2 and 2, at a width just over 45.
  for (int step = 0; step < 16 && wide - narrow > 0.5f; ++step) {
    const float middle = (narrow + wide) / 2;
    (FillLines(pieces, middle).size() <= counts.size() ? wide : narrow) = middle;
  }
  return FillLines(pieces, wide);
}

std::vector<DirectedCharacter> OrderLine(std::u32string_view line, LineDirection direction) {
  if (line.empty()) return {};
  const std::u16string units = OneUnitEach(line);
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUBiDiPointer bidi(ubidi_open());
  const UBiDiLevel level = direction == LineDirection::RightToLeft ? UBIDI_RTL : UBIDI_DEFAULT_LTR;
  ubidi_setPara(bidi.getAlias(), units.data(), static_cast<int>(units.size()), level, nullptr, &status);
  std::vector<int> indices(units.size());
  ubidi_getVisualMap(bidi.getAlias(), indices.data(), &status);
  // ICU calls do nothing once the status holds a failure, so one check after the last of them is
  // enough.
  Check(status);
  std::vector<DirectedCharacter> order;
  for (const int index : indices) {
    // Odd levels run from right to left.
    order.push_back({static_cast<std::size_t>(index), ubidi_getLevelAt(bidi.getAlias(), index) % 2 == 1});
  }
  return order;
}

std::vector<OrderedLine> OrderLines(std::u32string_view text, std::span<const LineExtent> lines) {
  std::vector<OrderedLine> ordered;
  if (text.empty()) return std::vector<OrderedLine>(lines.size());
  const std::u16string units = OneUnitEach(text);
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUBiDiPointer paragraphs(ubidi_open());
  const icu::LocalUBiDiPointer line(ubidi_open());
  ubidi_setPara(paragraphs.getAlias(), units.data(), static_cast<int>(units.size()), UBIDI_DEFAULT_LTR, nullptr,
                &status);
  Check(status);
  for (const auto [first, count] : lines) {
    OrderedLine& next = ordered.emplace_back();
    // An empty line keeps its entry in the result but skips ICU, which refuses an empty range.
    if (count == 0) continue;
    const auto start = static_cast<int>(first);
    ubidi_setLine(paragraphs.getAlias(), start, start + static_cast<int>(count), line.getAlias(), &status);
    std::vector<int> indices(count);
    ubidi_getVisualMap(line.getAlias(), indices.data(), &status);
    Check(status);
    next.runsFromTheRight = ubidi_getParaLevel(line.getAlias()) % 2 == 1;
    for (const int index : indices) {
      next.characters.push_back({static_cast<std::size_t>(index), ubidi_getLevelAt(line.getAlias(), index) % 2 == 1});
    }
  }
  return ordered;
}

char32_t Mirrored(char32_t character) {
  return static_cast<char32_t>(u_charMirror(static_cast<UChar32>(character)));
}

}  // namespace tessaly::engine
