/*
 * Writes numbers with the separators of one language. Whole and fractional numbers alike first
 * become plain digits with "." as the point; a shared step then splits them there, groups the
 * whole part and joins the two with the configured separators.
 */
#include "presentation/localization/culture_number_formatter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "base/numbers.h"
#include "presentation/localization/providers/localization_providers.h"

namespace tessaly::presentation {
namespace {

constexpr int kMaxDecimals = 15;

/// Nothing for a pattern that does not group.
std::optional<int> DecimalsOf(std::string_view pattern) {
  if (!pattern.starts_with('N')) return std::nullopt;
  // A count that does not parse becomes 2, and "N20" is held to 15.
  return std::clamp(base::ParseInt(pattern.substr(1)).value_or(2), 0, kMaxDecimals);
}

}  // namespace

void CultureNumberFormatter::Configure(const ILocalizationFileProvider& provider) {
  *this = {};
  const auto replace = [&](std::string& separator, SeparatorType type) {
    // An empty answer keeps the English separator that the reset above restored, not that of the
    // previous language.
    if (std::string own = provider.GetSeparator(type); !own.empty()) separator = std::move(own);
  };
  replace(_groupSeparator, SeparatorType::NumberGroupSeparator);
  replace(_decimalSeparator, SeparatorType::NumberDecimalSeparator);
}

std::string CultureNumberFormatter::FormatNumber(double number, std::string_view pattern) const {
  if (!std::isfinite(number)) return base::NumberText(number);
  const std::optional<int> decimals = DecimalsOf(pattern);
  if (!decimals) return FormatDigits(base::NumberText(number), pattern);
  // Left to itself, printing would round 2.5 down to the even number.
  if (*decimals == 0) number = std::round(number);
  // Enough for the longest case: a sign, 309 whole digits, the point and 15 decimals.
  std::array<char, 400> digits;
  const char* end = std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed, *decimals).ptr;
  return FormatDigits({digits.data(), end}, pattern);
}

std::string CultureNumberFormatter::FormatDigits(std::string_view plain, std::string_view pattern) const {
  const std::size_t point = std::min(plain.find('.'), plain.size());
  std::string whole(plain.substr(0, point));
  // Without a point, the start stays at the end of the text; one further, `substr` would throw.
  std::string fraction(plain.substr(std::min(point + 1, plain.size())));
  if (const std::optional<int> decimals = DecimalsOf(pattern)) {
    const std::size_t firstDigit = whole.starts_with('-') ? 1 : 0;
    // Works from the right, so positions still to be used do not shift: "-1234567" becomes
    // "-1234,567", then "-1,234,567". The sign is not counted as a digit.
    for (std::size_t end = point; end > firstDigit + 3; end -= 3) whole.insert(end - 3, _groupSeparator);
    // Pads or cuts to the wanted length: 5 with "N2" gives "5.00", and "N0" leaves no fraction,
    // hence no separator.
    fraction.resize(*decimals, '0');
  }
  return fraction.empty() ? whole : whole + _decimalSeparator + fraction;
}

}  // namespace tessaly::presentation
