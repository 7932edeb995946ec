#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace tessaly::presentation {

class ILocalizationFileProvider;

/// Writes numbers as English does, except for the separators that the current language replaces.
class CultureNumberFormatter {
 public:
  /// Takes the separators of the provider's current language.
  void Configure(const ILocalizationFileProvider& provider);

  /// "N0" groups the digits, and "N2" also gives two decimals. Any other pattern gives the plain number.
  template <std::integral T>
  std::string FormatNumber(T number, std::string_view pattern) const {
    return FormatDigits(std::to_string(number), pattern);
  }
  std::string FormatNumber(double number, std::string_view pattern) const;
  const std::string& DecimalSeparator() const { return _decimalSeparator; }

 private:
  std::string FormatDigits(std::string_view plain, std::string_view pattern) const;

  std::string _groupSeparator = ",";
  std::string _decimalSeparator = ".";
};

}  // namespace tessaly::presentation
