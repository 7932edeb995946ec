/*
 * Turns an amount into counter text: SplitCounter picks the unit and the digits, then WriteCounter
 * fills the translated mask with them. The overload that takes a language only looks up its
 * decimal separator.
 */
#include "presentation/text_helpers/counter_text.h"

#include "base/format.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::presentation {

CounterValue SplitCounter(int amount) {
  using enum CounterValue::Unit;
  if (amount < 1'000) return {amount, 0, None};
  if (amount < 1'000'000) return {amount / 1'000, amount % 1'000 / 100, Thousands};
  // Integer division cuts the rest: 1,250,000 gives 1, and 250,000 / 100,000 gives the digit 2.
  return {amount / 1'000'000, amount % 1'000'000 / 100'000, Millions};
}

std::string WriteCounter(int amount, bool withPlus, const CounterTexts& texts, std::string_view decimalSeparator) {
  using enum CounterValue::Unit;
  const CounterValue value = SplitCounter(amount);
  std::string number = base::Format("{0}", value.number);
  // A zero digit drops the separator too, so 5,000 is written as 5 and its unit.
  if (value.decimalDigit != 0) number += std::string(decimalSeparator) + base::Format("{0}", value.decimalDigit);
  const std::string& unit = value.unit == Thousands ? texts.thousands : value.unit == Millions ? texts.millions : "";
  return base::Format(texts.mask, withPlus ? "+" : "", number, unit);
}

std::string WriteCounter(int amount, bool withPlus, const CounterTexts& texts,
                         const ILocalizationController& language) {
  return WriteCounter(amount, withPlus, texts, language.NumberFormatter().DecimalSeparator());
}

}  // namespace tessaly::presentation
