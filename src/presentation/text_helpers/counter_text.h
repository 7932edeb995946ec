#pragma once

#include <string>
#include <string_view>

namespace tessaly::presentation {

class ILocalizationController;

/// An amount as a counter shows it: below 1,000 as it is, then in thousands or millions with one decimal digit, cut
/// and never rounded (1,999 is 1.9K, 1,000,999 is 1M).
struct CounterValue {
  int number = 0;
  /// 0 to 9; 0 is not written.
  int decimalDigit = 0;
  enum class Unit { None, Thousands, Millions } unit = Unit::None;

  bool operator==(const CounterValue&) const = default;
};

CounterValue SplitCounter(int amount);

/// The translated texts of a counter, which the feature names: `mask` has {0} for the sign, {1} for the number and {2}
/// for the unit, such as "{0}{1}{2}". The units are given as a label shows them.
struct CounterTexts {
  std::string mask;
  std::string thousands, millions;
};

/// The mask filled with "+" (or nothing), the number with `decimalSeparator` before its decimal digit, and the unit.
std::string WriteCounter(int amount, bool withPlus, const CounterTexts& texts, std::string_view decimalSeparator);
/// With the decimal separator of the controller's language.
std::string WriteCounter(int amount, bool withPlus, const CounterTexts& texts, const ILocalizationController& language);

}  // namespace tessaly::presentation
