#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A "character" here is a code point. Malformed input reads as U+FFFD and never throws.

namespace tessaly::base {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Reads the character at `offset`, which must be inside the text, and moves `offset` past it.
char32_t NextCharacter(std::string_view text, std::size_t& offset);
void AppendUtf8(std::string& text, char32_t character);
bool IsValidUtf8(std::string_view text);
/// `text` with each malformed sequence replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view text);

std::string ToUtf8(char32_t character);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);

std::size_t CharacterCount(std::string_view text);

/// The longest start of `text` within the limit that does not end inside a character. It points into `text`.
std::string_view CutToCharacters(std::string_view text, std::size_t limit);
std::string_view CutToUtf16Length(std::string_view text, std::size_t limit);

/// Full case mapping, which may change the length ("ß" becomes "SS"), by the rules of a language such as "tr".
std::string ToUpper(std::string_view text, std::string_view language = {});
std::string ToLower(std::string_view text, std::string_view language = {});

/// One character for one, the same in every language.
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

bool IsLetter(char32_t character);

}  // namespace tessaly::base
