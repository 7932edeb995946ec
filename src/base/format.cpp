/*
 * Fills numbered placeholders in a pattern with the text of typed values. FormatList scans the
 * pattern and hands what lies between two braces to Fill, which picks the argument, has
 * FormatArg::Write turn it into text and pads the result. For numbers, Write reads the style
 * through ParseNumberStyle and arranges the digits with LayOut, after Rounded in the case of
 * reals. An empty optional from Fill leaves the placeholder as written; one from ParseNumberStyle
 * gives the number its plain text.
 */
#include "base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/strings.h"
#include "base/unicode.h"

namespace tessaly::base {
namespace {

// Keeps a damaged pattern from asking for a gigabyte of padding.
constexpr int kMaxWidth = 999;

struct NumberStyle {
  std::size_t wholeDigits = 1;
  std::size_t minDecimals = 0;
  std::size_t maxDecimals = 0;
  bool hasThousands = false;
};

std::optional<std::size_t> PrecisionOf(std::string_view style, std::size_t fallback) {
  if (style.size() == 1) return fallback;
  const auto precision = ParseUInt(style.substr(1));
  return precision && *precision <= kMaxWidth ? std::optional<std::size_t>(*precision) : std::nullopt;
}

std::optional<NumberStyle> ParseNumberStyle(std::string_view style) {
  if (style.empty()) return {};
  if (style.find_first_not_of("0#.,") == style.npos) {
    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view decimals = TrimStart(style.substr(whole.size()), ".");
    const auto zeros = [](std::string_view part) { return static_cast<std::size_t>(std::ranges::count(part, '0')); };
    // Zeros are digits that must appear, while the length of the decimal part caps the decimals:
    // 0.0# gives one whole digit, at least one decimal and at most two.
    return NumberStyle{zeros(whole), zeros(decimals), decimals.size(), Contains(whole, ",")};
  }
  const std::string letter = ToUpperAscii(style.substr(0, 1));
  const auto precision = PrecisionOf(style, letter == "D" ? 1 : 2);
  if (!precision) return {};
  if (letter == "D") return NumberStyle{.wholeDigits = std::max<std::size_t>(*precision, 1)};
  if (letter == "F" || letter == "N") return NumberStyle{1, *precision, *precision, letter == "N"};
  return {};
}

/// Lays out a plain decimal such as "-1234.50", which has no more decimals than the style allows.
std::string LayOut(std::string_view plain, const NumberStyle& style) {
  // A value that rounded to nothing loses its sign: -0.004 in style F2 arrives as "-0.00" and
  // leaves as "0.00".
  const bool isNegative = plain.starts_with('-') && !Trim(plain, "-0.").empty();
  plain = TrimStart(plain, "-0");
  std::string whole(plain.substr(0, plain.find('.')));
  std::string decimals(TrimEnd(TrimStart(plain.substr(whole.size()), "."), "0"));
  if (whole.size() < style.wholeDigits) whole.insert(0, style.wholeDigits - whole.size(), '0');
  if (decimals.size() < style.minDecimals) decimals.resize(style.minDecimals, '0');
  if (style.hasThousands) {
    // Works from the right, so an insertion never shifts the places still to come: 1234567 takes
    // commas at 4, then at 1.
    for (auto position = std::ssize(whole) - 3; position > 0; position -= 3) whole.insert(position, 1, ',');
  }
  return (isNegative ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

// The nudge makes an exact half round away from zero, as people expect, rather than to the even digit.
std::string Rounded(double value, std::size_t decimals) {
  const long double nudged = std::nextafter(static_cast<long double>(value), 2.0L * value);
  return fmt::format("{:.{}f}", std::trunc(value) == value ? value : nudged, decimals);
}

/// `inside` is the text between the braces.
std::optional<std::string> Fill(std::string_view inside, std::span<const FormatArg> args) {
  const std::string_view head = inside.substr(0, inside.find(':'));
  // Without a colon the start is capped at the end of the text, since substr throws beyond it.
  const std::string_view style = inside.substr(std::min(head.size() + 1, inside.size()));
  const std::size_t comma = head.find(',');
  const auto index = ParseUInt(head.substr(0, comma));
  const auto width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
  if (!index || *index >= args.size() || !width || *width < -kMaxWidth || *width > kMaxWidth) return {};
  const std::string text = args[*index].Write(style);
  if (*width == 0) return text;
  // A text longer than the width is kept whole. Width 5 puts two spaces before "abc", width -5
  // puts them after it.
  const std::string padding(std::max(0, std::abs(*width) - static_cast<int>(CharacterCount(text))), ' ');
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArg::Write(std::string_view style) const {
  if (_kind == Kind::Text) return _text;
  const auto layout = ParseNumberStyle(style);
  if (_kind == Kind::Float || _kind == Kind::Double) {
    if (layout && std::isfinite(_real)) return LayOut(Rounded(_real, layout->maxDecimals), *layout);
    return _kind == Kind::Float ? NumberText(static_cast<float>(_real)) : NumberText(_real);
  }
  const auto bits = static_cast<std::uint64_t>(_integer);
  if (style.starts_with('X') || style.starts_with('x')) {
    // Signed values of every size share one 64-bit field, so a negative one that fits 32 bits is
    // cut to them: -1 in style X gives FFFFFFFF, not sixteen digits.
    const bool isNegativeInt = _kind == Kind::Signed && _integer < 0 && _integer >= INT32_MIN;
    const std::string hex = fmt::format("{:0{}x}", isNegativeInt ? bits & UINT32_MAX : bits,
                                        std::max<std::size_t>(PrecisionOf(style, 1).value_or(1), 1));
    return style.front() == 'X' ? ToUpperAscii(hex) : hex;
  }
  // Unsigned values are stored as signed bits; reading them through `bits` restores those above
  // the signed maximum.
  const std::string plain = _kind == Kind::Signed ? NumberText(_integer) : NumberText(bits);
  return layout ? LayOut(plain, *layout) : plain;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string result;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const std::string_view rest = pattern.substr(i);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      ++i;
    } else if (rest.front() == '{') {
      const std::size_t close = rest.find('}');
      if (const auto text = close == rest.npos ? std::nullopt : Fill(rest.substr(1, close - 1), args)) {
        result += *text;
        // Moves to the closing brace, which the loop then steps over. Inserted text is never
        // scanned for placeholders.
        i += close;
        continue;
      }
    }
    // After a failed placeholder just its opening brace is copied and scanning resumes behind it,
    // so in "{a{0}" the inner {0} can still be filled.
    result += rest.front();
  }
  return result;
}

}  // namespace tessaly::base
