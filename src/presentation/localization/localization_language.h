#pragma once

#include <string>

#include "base/fields.h"

namespace tessaly::presentation {

/// A language of a text file or of the device. An empty part is an absent one, and comparisons mind the case.
struct LocalizationLanguage {
  std::string Code = {};
  std::string Country = {};
  std::string Script = {};

  void Describe(base::Fields& fields);

  /// Lower-cases all three parts.
  void FixValues();
  /// The parts without separators: "zhhans".
  std::string ToString() const { return Code + Country + Script; }
  bool IsValid(std::string& error) const;

  bool IsMatchCode(const LocalizationLanguage& other) const;
  bool IsMatchCodeAndScript(const LocalizationLanguage& other) const;
  bool IsMatchCodeAndCountry(const LocalizationLanguage& other) const;
  /// The codes match, and this language says nothing more.
  bool IsMatchOnlyOneCode(const LocalizationLanguage& other) const;

  bool operator==(const LocalizationLanguage&) const = default;
};

}  // namespace tessaly::presentation
