/*
 * Turns Arabic text into the glyph forms and order that a plain left-to-right layout can draw.
 * Each line is handled alone: JoinLetters picks the contextual forms, ShapeLine swaps digits and
 * works out the order. ShapeLine keeps a second string of equal length, used only to decide
 * directions, so that an index means the same character in both.
 */
#include "engine/text/arabic_shaper.h"

#include <unicode/uchar.h>
#include <unicode/ushape.h>

#include <algorithm>
#include <utility>

#include "base/unicode.h"
#include "engine/text/text_flow.h"

namespace tessaly::engine {
namespace {

constexpr char32_t kHinduZero = 0x0660;

bool IsDiacritic(char32_t character) {
  return (character >= 0x064B && character <= 0x065F) || character == 0x0670;
}

bool IsLamAlef(char32_t character) {
  // The lam-alef ligatures among the presentation forms, each of which stands for two letters.
  return character >= 0xFEF5 && character <= 0xFEFC;
}

bool HasDirection(std::u32string_view text, UCharDirection direction) {
  return std::ranges::any_of(text, [=](char32_t c) { return u_charDirection(static_cast<UChar32>(c)) == direction; });
}

bool IsInItsOrder(std::u32string_view directions, LineDirection direction) {
  const bool hasRightToLeft =
      HasDirection(directions, U_RIGHT_TO_LEFT_ARABIC) || HasDirection(directions, U_RIGHT_TO_LEFT);
  // Digits do not count as left-to-right letters: "123" is in order here, but in a right-to-left
  // line it still goes through the ordering.
  if (direction == LineDirection::OfItsFirstLetter) return !hasRightToLeft;
  // A line of Latin words and numbers alone reads from the left in an Arabic text too.
  return HasDirection(directions, U_LEFT_TO_RIGHT) && !hasRightToLeft;
}

/// The length of the `{0}` or `{0:format}` that the text starts with, or 0.
std::size_t PlaceholderLength(std::u32string_view text) {
  if (text.size() < 3 || text[0] != '{' || text[1] < '0' || text[1] > '9') return 0;
  // The search starts behind the opening brace, so a second one before the end rules the
  // placeholder out: "{0:00}" gives 6, "{0{1}" gives 0.
  const std::size_t end = text.find_first_of(U"{}", 1);
  return end != text.npos && text[end] == '}' ? end + 1 : 0;
}

/// ICU would give diacritics spacing forms and let them part lam from alef, so it sees only the letters.
std::u32string JoinLetters(std::u32string_view line, bool keepDiacritics) {
  const auto isShaped = [](char32_t character) { return !IsDiacritic(character); };
  std::u16string letters;
  for (const char32_t character : line) {
    // A character beyond 16 bits is sent as one '?', so that each letter takes one unit and the
    // forms can be matched up again. The original is put back below.
    if (isShaped(character)) letters += character > 0xFFFF ? u'?' : static_cast<char16_t>(character);
  }
  std::u16string forms(letters.size(), u' ');
  UErrorCode status = U_ZERO_ERROR;
  u_shapeArabic(letters.data(), static_cast<int>(letters.size()), forms.data(), static_cast<int>(forms.size()),
                U_SHAPE_LETTERS_SHAPE, &status);
  if (U_FAILURE(status)) forms = letters;

  std::u32string joined;
  auto nextForm = forms.begin();
  bool isInLigature = false;
  for (const char32_t character : line) {
    if (!isShaped(character)) {
      if (keepDiacritics) joined += character;
    } else if (!std::exchange(isInLigature, false)) {
      const char32_t form = *nextForm++;
      joined += character > 0xFFFF ? character : form;
      // A ligature used up two letters but gave one form, so the next letter is skipped, even
      // behind a diacritic: lam, fatha, alef becomes ligature, fatha. A ligature already in the
      // input stands for itself and skips nothing.
      isInLigature = IsLamAlef(form) && !IsLamAlef(character);
    }
  }
  return joined;
}

std::u32string ShapeLine(std::u32string_view line, ArabicShaping options) {
  std::u32string text = JoinLetters(line, options.keepDiacritics);
  // For the ordering a placeholder stands as a number, which is what most are filled with.
  std::u32string directions = text;
  for (std::size_t index = 0; index < text.size(); ++index) {
    if (const std::size_t length = PlaceholderLength(std::u32string_view(text).substr(index))) {
      directions.replace(index, length, length, U'0');
      // The loop adds the last step. Digits within a placeholder are thus never changed.
      index += length - 1;
    } else if (options.useHinduDigits && text[index] >= '0' && text[index] <= '9') {
      // Only the text changes, '7' to U+0667; the ordering still sees the western digit.
      text[index] += kHinduZero - '0';
    }
  }
  if (!options.reverse || IsInItsOrder(directions, options.direction)) return text;

  std::u32string visual;
  for (const auto [index, runsLeftward] : OrderLine(directions, options.direction)) {
    visual += runsLeftward ? Mirrored(text[index]) : text[index];
  }
  return visual;
}

}  // namespace

std::string ShapeArabic(std::string_view text, ArabicShaping options) {
  std::string shaped;
  while (!text.empty()) {
    // "\r\n" counts as two breaks with an empty line between them, so both characters are copied
    // unchanged.
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    shaped += base::ToUtf8(ShapeLine(base::ToUtf32(text.substr(0, end)), options));
    shaped += text.substr(end, 1);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return shaped;
}

}  // namespace tessaly::engine
