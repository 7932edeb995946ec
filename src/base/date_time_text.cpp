/*
 * Turns dates into text and back. `Parse` matches one regular expression, while `ToString` and
 * `ParseExact` share `TakeToken`, which splits a pattern from the front into fields and literals,
 * so both understand a pattern alike. Both readers collect whole numbers, let `TryCreate` judge
 * them and add the fraction last, as ticks. Text that does not fit gives nothing rather than an
 * error.
 */
#include <algorithm>
#include <map>

#include "base/date_time.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/regex.h"
#include "base/strings.h"

namespace tessaly::base {
namespace {

constexpr std::size_t kFractionDigits = 7;
constexpr std::string_view kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

/// A run of one field letter, or literal text.
struct Token {
  std::string_view text;
  bool isField;
};

// Cuts the next token off the front of `pattern`, which must not be empty. The token's text is a
// view into the pattern's characters.
Token TakeToken(std::string_view& pattern) {
  const auto take = [&](std::size_t count) {
    const std::string_view taken = pattern.substr(0, count);
    pattern.remove_prefix(taken.size());
    return taken;
  };
  const char first = pattern.front();
  if (Contains("yMdHhmsft", {&first, 1})) return {take(pattern.find_first_not_of(first)), true};
  // Only the backslash or the opening quote goes here; `first` is a copy and still tells which it
  // was.
  if (first == '\\' || first == '\'') take(1);
  if (first != '\'') return {take(1), false};
  // Without a closing quote the rest of the pattern is literal, and the next `take` removes
  // nothing.
  const std::string_view quoted = take(pattern.find('\''));
  take(1);
  return {quoted, false};
}

std::string WriteField(const DateTime& value, char letter, std::size_t width) {
  const auto number = [&](int part) { return FormatArg(part).Write(std::string(width, '0')); };
  const auto name = [&](std::string_view full) { return std::string(width == 3 ? full.substr(0, 3) : full); };
  switch (letter) {
    case 'y':
      return number(width <= 2 ? value.Year() % 100 : value.Year());
    case 'M':
      return width <= 2 ? number(value.Month()) : name(kMonthNames[value.Month() - 1]);
    case 'd':
      return width <= 2 ? number(value.Day()) : name(kDayNames[static_cast<int>(value.DayOfWeek())]);
    case 'H':
      return number(value.Hour());
    case 'h':
      // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
      return number((value.Hour() + 11) % 12 + 1);
    case 'm':
      return number(value.Minute());
    case 's':
      return number(value.Second());
    case 'f':
      // Cuts digits off without rounding: 0.1239 s under "fff" is "123".
      return Format("{0:D7}", value.Ticks() % TimeSpan::kTicksPerSecond).substr(0, width);
    default:
      return std::string(value.Hour() < 12 ? "AM" : "PM").substr(0, width);
  }
}

TimeSpan FractionOfSecond(std::string digits) {
  // Pads or cuts to whole ticks: "75" becomes "7500000", which is 0.75 s.
  digits.resize(kFractionDigits, '0');
  return TimeSpan::FromTicks(ParseInt(digits).value_or(0));
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  static const Regex iso(
      R"(^([0-9]{4})-([0-9]{2})-([0-9]{2})(?:[T ]([0-9]{2}):([0-9]{2})(?::([0-9]{2})(?:[.,](?<fraction>[0-9]+))?)?)"
      R"((?<zone>Z|[+-](?<hours>[01][0-9])(?::?(?<minutes>[0-5][0-9]))?)?)?\z)");
  const auto match = iso.Find(Trim(text));
  if (!match) return {};
  // Groups that took no part count as 0, so a bare date is midnight.
  const auto number = [&](auto group) { return *ParseInt(match->Group(group).value_or("0")); };
  const auto zone = match->Group("zone");
  const auto reading = TryCreate(number(1), number(2), number(3), number(4), number(5), number(6),
                                 zone ? DateTimeKind::Utc : DateTimeKind::Unspecified);
  if (!reading) return {};
  const TimeSpan offset = TimeSpan::FromMinutes(number("hours") * 60 + number("minutes"));
  const bool isWest = zone && zone->front() == '-';
  // An offset east of Greenwich is ahead of UTC and is subtracted: 14:07+02:00 becomes 12:07.
  // `TryAdd` gives nothing if that leaves the range.
  return reading->TryAdd(FractionOfSecond(match->Group("fraction").value_or("")) + (isWest ? offset : -offset));
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  // Date fields that the pattern lacks count as 1; missing time fields become 0 when `parts` first
  // looks them up.
  std::map<char, int> parts = {{'y', 1}, {'M', 1}, {'d', 1}};
  TimeSpan fraction;
  DateTimeKind kind = DateTimeKind::Unspecified;
  while (!pattern.empty()) {
    const Token token = TakeToken(pattern);
    if (!token.isField) {
      if (!text.starts_with(token.text)) return {};
      if (token.text == "Z") kind = DateTimeKind::Utc;
      text.remove_prefix(token.text.size());
      continue;
    }
    const char letter = token.text.front();
    const std::size_t width = token.text.size();
    // A single letter also accepts two digits, so "d" reads 5 as well as 15. Longer fields and "f"
    // take exactly their width.
    const std::size_t mostDigits = width == 1 && letter != 'f' ? 2 : width;
    const std::string_view digits = text.substr(0, std::min(mostDigits, text.find_first_not_of("0123456789")));
    const auto number = ParseInt(digits);
    if (!number || digits.size() < width) return {};
    if (letter == 'f') fraction = FractionOfSecond(std::string(digits));
    parts[letter == 'h' ? 'H' : letter] = *number + (token.text == "yy" ? 2000 : 0);
    text.remove_prefix(digits.size());
  }
  const auto value = TryCreate(parts['y'], parts['M'], parts['d'], parts['H'], parts['m'], parts['s'], kind);
  return value && text.empty() ? value->TryAdd(fraction) : std::nullopt;
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    const Token token = TakeToken(pattern);
    text += token.isField ? WriteField(*this, token.text.front(), token.text.size()) : std::string(token.text);
  }
  return text;
}

}  // namespace tessaly::base
