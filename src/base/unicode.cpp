/*
 * Decodes, checks, cuts and converts UTF-8, using ICU for the character rules. Loops over
 * characters step through the text with `Decode`, or with `NextCharacter`, which puts
 * `kReplacementCharacter` in place of a malformed sequence. `AppendUtf8` is the counterpart that
 * encodes, so text rebuilt from characters comes out as valid UTF-8. Mapping whole strings by
 * language, and converting to and from UTF-16, goes through `icu::UnicodeString` instead.
 */
#include "base/unicode.h"

#include <cstdint>
#include <cstring>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace tessaly::base {
namespace {

/// Negative for a malformed sequence.
UChar32 Decode(std::string_view text, std::size_t& offset) {
  UChar32 character = 0;
  // `offset` must be below the size. The macro moves it past at least one byte even when the
  // sequence is malformed, which is what lets the callers' loops end.
  U8_NEXT(text.data(), offset, text.size(), character);
  return character;
}

/// Whether the eight bytes at `offset` are all inside the text and all ASCII.
bool IsAsciiWordAt(std::string_view text, std::size_t offset) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  std::uint64_t word = 0;
  // Comparing what is left, not `offset + 8`, avoids overflow but relies on `offset` not exceeding
  // the size.
  if (text.size() - offset < sizeof word) return false;
  // Copying works at any alignment, where reading through a cast pointer would not be allowed.
  std::memcpy(&word, text.data() + offset, sizeof word);
  return (word & kHighBits) == 0;
}

// Returns the longest prefix of whole characters whose summed cost stays within `limit`. The
// result points into `text`.
template <class Cost>
std::string_view CutTo(std::string_view text, std::size_t limit, Cost cost) {
  std::size_t used = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t start = offset;
    const char32_t character = NextCharacter(text, offset);
    used += cost(character, offset - start);
    // The character that breaks the limit is left out entirely. With UTF-16 costs and a limit of
    // 3, "aé😀" costs 1 + 1 + 2 = 4, so the cut falls before the emoji.
    if (used > limit) return text.substr(0, start);
  }
  return text;
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
  std::string result;
  for (std::size_t offset = 0; offset < text.size();) AppendUtf8(result, map(NextCharacter(text, offset)));
  return result;
}

icu::UnicodeString ToIcu(std::string_view text) {
  return icu::UnicodeString::fromUTF8(text);
}

std::string FromIcu(const icu::UnicodeString& text) {
  std::string result;
  return text.toUTF8String(result);
}

}  // namespace

char32_t NextCharacter(std::string_view text, std::size_t& offset) {
  const UChar32 character = Decode(text, offset);
  return character < 0 ? kReplacementCharacter : character;
}

void AppendUtf8(std::string& text, char32_t character) {
  // The macro below encodes without checking, so surrogates and values beyond Unicode's range must
  // be replaced first.
  if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) character = kReplacementCharacter;
  char bytes[U8_MAX_LENGTH];
  std::size_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, character);
  text.append(bytes, length);
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t offset = 0; offset < text.size();) {
    // Most text is ASCII, which needs no decoding, and is passed over a word at a time where it can be.
    if (IsAsciiWordAt(text, offset)) {
      offset += sizeof(std::uint64_t);
    } else if (U8_IS_SINGLE(text[offset])) {
      // Reached for an ASCII byte when fewer than eight bytes remain or a non-ASCII byte lies
      // among the next eight.
      ++offset;
    } else if (Decode(text, offset) < 0) {
      return false;
    }
  }
  return true;
}

std::string SanitizeUtf8(std::string_view text) {
  // The mapping changes nothing itself; malformed sequences are replaced by `NextCharacter` on the
  // way. Valid text is copied without being decoded again.
  return IsValidUtf8(text) ? std::string(text) : MapCharacters(text, [](char32_t character) { return character; });
}

std::string ToUtf8(char32_t character) {
  return ToUtf8(std::u32string_view(&character, 1));
}

std::string ToUtf8(std::u16string_view text) {
  return FromIcu(icu::UnicodeString(text.data(), static_cast<std::int32_t>(text.size())));
}

std::string ToUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t character : text) AppendUtf8(result, character);
  return result;
}

std::u16string ToUtf16(std::string_view text) {
  const icu::UnicodeString units = ToIcu(text);
  return {units.getBuffer(), static_cast<std::size_t>(units.length())};
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string result;
  for (std::size_t offset = 0; offset < text.size();) result += NextCharacter(text, offset);
  return result;
}

// A malformed sequence counts as one character, in line with `CutToCharacters`, so the two agree
// on any text.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); ++count) Decode(text, offset);
  return count;
}

std::string_view CutToCharacters(std::string_view text, std::size_t limit) {
  return CutTo(text, limit, [](char32_t, std::size_t) { return 1; });
}

std::string_view CutToUtf16Length(std::string_view text, std::size_t limit) {
  // A character above U+FFFF takes a surrogate pair and costs 2, others cost 1. A pair is
  // therefore never split.
  return CutTo(text, limit, [](char32_t character, std::size_t) { return U16_LENGTH(character); });
}

// Maps the string as a whole by the rules of `language`, so its length may change: "ß" becomes
// "SS", and for "tr" an "i" becomes "İ".
std::string ToUpper(std::string_view text, std::string_view language) {
  return FromIcu(ToIcu(text).toUpper(icu::Locale(std::string(language).c_str())));
}

std::string ToLower(std::string_view text, std::string_view language) {
  return FromIcu(ToIcu(text).toLower(icu::Locale(std::string(language).c_str())));
}

char32_t ToUpper(char32_t character) {
  return u_toupper(character);
}

char32_t ToLower(char32_t character) {
  return u_tolower(character);
}

// Maps character by character without a language, so one character always gives exactly one: "ß"
// stays as it is. The parameter type of `MapCharacters` picks the `char32_t` overload of
// `ToUpper`.
std::string ToUpperInvariant(std::string_view text) {
  return MapCharacters(text, ToUpper);
}

std::string ToLowerInvariant(std::string_view text) {
  return MapCharacters(text, ToLower);
}

bool IsLetter(char32_t character) {
  return u_isalpha(character);
}

}  // namespace tessaly::base
