/*
 * Splits, trims, searches and converts text byte by byte. The split functions share one loop,
 * `SplitAt`, and differ in how they find the next separator; `ReplaceAll` is a split followed by a
 * join. Case is changed for ASCII letters only, so the bytes of multi-byte UTF-8 characters pass
 * through untouched.
 */
#include "base/strings.h"

#include <algorithm>

namespace tessaly::base {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// `find` gets the text still left and returns the separator's position in it, or `npos`. With
// `Keep`, "a,,b" gives "a", "" and "b", and an empty text gives one empty part; with `Skip` they
// give "a" and "b", and nothing.
template <class Find>
std::vector<std::string> SplitAt(std::string_view text, std::size_t separatorSize, EmptyParts empty, Find find) {
  std::vector<std::string> parts;
  while (true) {
    // An empty separator would be found at position 0 without end, as nothing would be removed, so
    // the whole text becomes one part instead.
    const std::size_t end = separatorSize ? find(text) : text.npos;
    const std::string_view part = text.substr(0, end);
    if (!part.empty() || empty == EmptyParts::Keep) parts.emplace_back(part);
    if (end == text.npos) return parts;
    text.remove_prefix(end + separatorSize);
  }
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
  return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
  return SplitAt(text, separator.size(), empty, [&](std::string_view rest) { return rest.find(separator); });
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, EmptyParts empty) {
  // The size is 1 because one character of the set separates, however many `separators` holds.
  return SplitAt(text, 1, empty, [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  return TrimEnd(TrimStart(text, characters), characters);
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
  // When all characters are trimmed the search gives `npos`, which `substr` would reject with an
  // exception; `min` turns it into the size, for an empty result.
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
  // If nothing is to be kept, `npos + 1` wraps to 0 and the result is empty.
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

bool IsBlank(std::string_view text) {
  return TrimStart(text).empty();
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != text.npos;
}

// An empty `from` leaves the text unchanged, since `Split` then returns it as a single part.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::string ToLowerAscii(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), LowerAscii);
  return result;
}

std::string ToUpperAscii(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), UpperAscii);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

std::string ToHex(ByteView bytes) {
  std::string text;
  for (const std::uint8_t byte : bytes) text += {kHexDigits[byte >> 4], kHexDigits[byte & 15]};
  return text;
}

// Accepts digits of either case. An odd length or a foreign character gives nothing, while an
// empty text gives empty bytes, which is a success.
std::optional<Bytes> FromHex(std::string_view text) {
  if (text.size() % 2 != 0) return {};
  Bytes bytes;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const std::size_t high = kHexDigits.find(LowerAscii(text[i]));
    const std::size_t low = kHexDigits.find(LowerAscii(text[i + 1]));
    if (high == text.npos || low == text.npos) return {};
    // For "2F" the digits' positions are 2 and 15, which combine to 2 * 16 + 15 = 47.
    bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
  }
  return bytes;
}

}  // namespace tessaly::base
