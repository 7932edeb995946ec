#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

// Operations on the bytes of a text. They are safe on UTF-8; what needs to know about characters is in unicode.h.

namespace tessaly::base {

inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

enum class EmptyParts { Keep, Skip };

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
/// Splits at each of the characters in `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  EmptyParts empty = EmptyParts::Keep);

/// Joins the texts that `toText` gives for the items.
template <class Range, class ToText>
std::string Join(const Range& items, std::string_view separator, ToText toText) {
  std::string result;
  std::string_view before;
  for (const auto& item : items) {
    result += before;
    result += toText(item);
    before = separator;
  }
  return result;
}

template <class Range = std::vector<std::string>>
std::string Join(const Range& texts, std::string_view separator) {
  return Join(texts, separator, [](std::string_view text) { return text; });
}

/// The results point into `text`.
std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);
std::string_view TrimStart(std::string_view text, std::string_view characters = kWhiteSpace);
std::string_view TrimEnd(std::string_view text, std::string_view characters = kWhiteSpace);

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
/// Ignores the case of ASCII letters only.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);
std::optional<Bytes> FromHex(std::string_view text);

}  // namespace tessaly::base
