#include "daily_challenge/content/month_titles.h"

#include <algorithm>

#include "base/format.h"
#include "base/json.h"
#include "base/unicode.h"
#include "engine/text/outside_text.h"

namespace tessaly::daily_challenge {
namespace {

/// Stands in a string for what the JSON reader would refuse. A noncharacter, which no title holds.
constexpr std::string_view kUnreadable = "\\uffff";
constexpr char32_t kUnreadableCharacter = 0xFFFF;
/// Room for the most characters that a title keeps, each written as an escape.
constexpr std::size_t kMostStringBytes = 16 * engine::kMostOutsideCharacters;
constexpr std::size_t kMostTextBytes = 1 << 20;
constexpr std::string_view kCut = "\u2026";

std::optional<unsigned> HexAt(std::string_view text, std::size_t offset) {
  if (offset + 4 > text.size()) return std::nullopt;
  unsigned value = 0;
  for (const char digit : text.substr(offset, 4)) {
    const int nibble = digit >= '0' && digit <= '9'   ? digit - '0'
                       : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                       : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                      : -1;
    if (nibble < 0) return std::nullopt;
    value = value * 16 + static_cast<unsigned>(nibble);
  }
  return value;
}

/// Where the string that `offset` is inside ends: at its closing quote, the first one that no backslash escapes.
std::size_t ClosingQuote(std::string_view text, std::size_t offset) {
  for (std::size_t quote = text.find('"', offset); quote != std::string_view::npos; quote = text.find('"', quote + 1)) {
    std::size_t backslashes = 0;
    while (quote - backslashes > offset && text[quote - backslashes - 1] == '\\') ++backslashes;
    if (backslashes % 2 == 0) return quote;
  }
  return text.size();
}

/// The text with each lone surrogate escape, malformed byte and raw control inside a string marked, so that one bad
/// title does not make the whole list unreadable, and each string cut behind an ellipsis once it is longer than any
/// title is kept, so that the list's reader never holds a huge one. Everything else is copied as it is.
std::string MarkUnreadable(std::string_view text) {
  std::string marked;
  marked.reserve(std::min(text.size(), kMostTextBytes));
  bool isInString = false;
  std::size_t stringStart = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const char byte = text[offset];
    if (!isInString) {
      isInString = byte == '"';
      stringStart = marked.size() + 1;
      marked += byte;
      ++offset;
    } else if (marked.size() - stringStart >= kMostStringBytes && byte != '"') {
      marked += kCut;
      offset = ClosingQuote(text, offset);
    } else if (byte == '"') {
      isInString = false;
      marked += byte;
      ++offset;
    } else if (byte == '\\' && offset + 1 < text.size() && text[offset + 1] == 'u') {
      const std::optional<unsigned> unit = HexAt(text, offset + 2);
      const bool isHigh = unit && *unit >= 0xD800 && *unit <= 0xDBFF;
      const bool isLow = unit && *unit >= 0xDC00 && *unit <= 0xDFFF;
      const bool pairs = isHigh && text.substr(offset + 6, 2) == "\\u" && HexAt(text, offset + 8) &&
                         *HexAt(text, offset + 8) >= 0xDC00 && *HexAt(text, offset + 8) <= 0xDFFF;
      if (!unit) {
        marked += kUnreadable;
        offset += 2;
      } else if ((isHigh && !pairs) || isLow) {
        marked += kUnreadable;
        offset += 6;
      } else {
        const std::size_t length = pairs ? 12 : 2;
        marked += text.substr(offset, length);
        offset += length;
      }
    } else if (byte == '\\') {
      const bool isEscape =
          offset + 1 < text.size() && std::string_view("\"\\/bfnrt").find(text[offset + 1]) != std::string_view::npos;
      marked += isEscape ? text.substr(offset, 2) : kUnreadable;
      offset += 2;
    } else if (static_cast<unsigned char>(byte) < 0x20) {
      marked += kUnreadable;
      ++offset;
    } else {
      const std::size_t start = offset;
      const char32_t character = base::NextCharacter(text, offset);
      const std::string_view bytes = text.substr(start, offset - start);
      if (character == base::kReplacementCharacter && bytes != "\xEF\xBF\xBD") {
        marked += kUnreadable;
      } else {
        marked += bytes;
      }
    }
  }
  return marked;
}

bool Reads(std::string_view title) {
  for (std::size_t offset = 0; offset < title.size();) {
    if (base::NextCharacter(title, offset) == kUnreadableCharacter) return false;
  }
  return true;
}

}  // namespace

std::optional<MonthTitles> MonthTitles::Read(std::string_view text) {
  const std::optional<base::Value> list = base::TryParseJson(MarkUnreadable(text));
  if (!list || !list->IsList()) return std::nullopt;
  MonthTitles titles;
  for (const base::Value& entry : list->AsList()) {
    const base::Value* key = entry.IsMap() ? entry.Find("key") : nullptr;
    const base::Value* value = entry.IsMap() ? entry.Find("value") : nullptr;
    if (!key || !value || !key->IsText() || !value->IsText() || !Reads(key->AsText())) continue;
    titles._days.insert(key->AsText());
    if (!Reads(value->AsText())) continue;
    // Of two entries for one day, the first is the one that was always shown.
    titles._titles.emplace(key->AsText(), engine::PlainOutsideText(value->AsText()));
  }
  return titles;
}

std::optional<std::string> MonthTitles::TitleOf(base::DateTime day) const {
  const auto found = _titles.find(DayKey(day));
  return found == _titles.end() ? std::nullopt : std::optional(found->second);
}

std::string MonthTitles::DayKey(base::DateTime day) {
  return base::Format("{0:D2}.{1:D2}.{2}", day.Day(), day.Month(), day.Year());
}

}  // namespace tessaly::daily_challenge
