#include "engine/text/outside_text.h"

#include <unicode/uchar.h>

#include <utility>

#include "base/unicode.h"

namespace tessaly::engine {
namespace {

constexpr char32_t kEllipsis = 0x2026;

enum class Kind { Kept, Blank, Dropped };

Kind KindOf(char32_t character) {
  if (character == '\t' || character == '\n' || character == '\r' || character == 0x85 || character == 0x2028 ||
      character == 0x2029) {
    return Kind::Blank;
  }
  const auto code = static_cast<UChar32>(character);
  const auto category = static_cast<UCharCategory>(u_charType(code));
  const bool isInvisible = category == U_CONTROL_CHAR || category == U_FORMAT_CHAR || category == U_SURROGATE ||
                           u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
                           u_hasBinaryProperty(code, UCHAR_NONCHARACTER_CODE_POINT);
  if (isInvisible) return Kind::Dropped;
  return u_isUWhiteSpace(code) ? Kind::Blank : Kind::Kept;
}

}  // namespace

std::string PlainOutsideText(std::string_view text, std::size_t mostCharacters) {
  std::string plain;
  std::size_t characters = 0;
  std::size_t lastStart = 0;
  // A blank is written only once a character follows it, which trims both ends and joins runs of blanks into one.
  bool isBlankDue = false;
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t character = base::NextCharacter(text, offset);
    const Kind kind = KindOf(character);
    if (kind == Kind::Dropped) continue;
    if (kind == Kind::Blank) {
      isBlankDue = characters > 0;
      continue;
    }
    if (characters + (isBlankDue ? 1 : 0) >= mostCharacters) {
      // The ellipsis takes the place of the last character kept.
      if (mostCharacters > 0) {
        plain.resize(lastStart);
        if (plain.ends_with(' ')) plain.pop_back();
        base::AppendUtf8(plain, kEllipsis);
      }
      break;
    }
    if (std::exchange(isBlankDue, false)) {
      plain += ' ';
      ++characters;
    }
    lastStart = plain.size();
    base::AppendUtf8(plain, character);
    ++characters;
  }
  return plain;
}

}  // namespace tessaly::engine
