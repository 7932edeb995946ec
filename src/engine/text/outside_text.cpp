/*
 * Copies UTF-8 text one character at a time into a new string, sorting each character into kept,
 * blank, line break or dropped. Blanks and line breaks are only noted when they are met and
 * written once a kept character follows, so the limit weighs them together with that character.
 */
#include "engine/text/outside_text.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <utility>

#include "base/unicode.h"

namespace tessaly::engine {
namespace {

constexpr char32_t kEllipsis = 0x2026;

enum class Kind { Kept, Blank, LineBreak, Dropped };

// Tabs, line feeds, carriage returns and U+0085 are control characters by category, so they are
// tested first; the check for invisible ones would drop them.
Kind KindOf(char32_t character) {
  if (character == '\n' || character == '\r' || character == 0x85 || character == 0x2028 || character == 0x2029) {
    return Kind::LineBreak;
  }
  if (character == '\t') return Kind::Blank;
  const auto code = static_cast<UChar32>(character);
  const auto category = static_cast<UCharCategory>(u_charType(code));
  const bool isInvisible = category == U_CONTROL_CHAR || category == U_FORMAT_CHAR || category == U_SURROGATE ||
                           u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
                           u_hasBinaryProperty(code, UCHAR_NONCHARACTER_CODE_POINT);
  if (isInvisible) return Kind::Dropped;
  return u_isUWhiteSpace(code) ? Kind::Blank : Kind::Kept;
}

}  // namespace

std::string PlainOutsideText(std::string_view text, std::size_t mostCharacters, OutsideLineBreaks breaks) {
  constexpr std::size_t kMostBreaksInARow = 2;
  std::string plain;
  std::size_t characters = 0;
  std::size_t lastStart = 0;
  // A blank or a line break is written only once a character follows it, which trims both ends and joins runs of
  // blanks into one.
  bool isBlankDue = false;
  std::size_t breaksDue = 0;
  char32_t previous = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t character = base::NextCharacter(text, offset);
    const Kind kind = KindOf(character);
    // A carriage return with a line feed right after it is one break; counted as two, it would
    // leave an empty line.
    const bool isSecondHalfOfBreak = previous == '\r' && character == '\n';
    previous = character;
    if (kind == Kind::Dropped || isSecondHalfOfBreak) continue;
    if (kind == Kind::LineBreak && breaks == OutsideLineBreaks::Kept) {
      if (characters > 0) breaksDue = std::min(breaksDue + 1, kMostBreaksInARow);
      isBlankDue = false;
      continue;
    }
    if (kind != Kind::Kept) {
      // A blank next to a waiting break is swallowed, and so is one before the first kept
      // character.
      isBlankDue = characters > 0 && breaksDue == 0;
      continue;
    }
    const std::size_t separators = breaksDue > 0 ? breaksDue : (isBlankDue ? 1 : 0);
    // With a limit of 3, "abcd" is cut when d arrives: c gives way and "ab" plus the ellipsis
    // makes three characters.
    if (characters + separators >= mostCharacters) {
      // The ellipsis takes the place of the last character kept.
      if (mostCharacters > 0) {
        // lastStart is a byte offset, so all bytes of the last character go together.
        plain.resize(lastStart);
        while (plain.ends_with(' ') || plain.ends_with('\n')) plain.pop_back();
        base::AppendUtf8(plain, kEllipsis);
      }
      break;
    }
    plain.append(std::exchange(breaksDue, 0), '\n');
    if (std::exchange(isBlankDue, false) && separators == 1 && !plain.ends_with('\n')) plain += ' ';
    characters += separators;
    lastStart = plain.size();
    base::AppendUtf8(plain, character);
    ++characters;
  }
  return plain;
}

}  // namespace tessaly::engine
