/*
 * Normalises the parts of a language and compares them at several degrees of strictness. The
 * comparisons are exact, so both sides should have gone through `FixValues` first. An absent code
 * matches nothing.
 */
#include "presentation/localization/localization_language.h"

#include "base/strings.h"

namespace tessaly::presentation {

void LocalizationLanguage::Describe(base::Fields& fields) {
  fields.Required("code", Code);
  fields.Optional("country", Country);
  fields.Optional("script", Script);
}

void LocalizationLanguage::FixValues() {
  for (std::string* part : {&Code, &Country, &Script}) *part = base::ToLowerAscii(*part);
}

// `error` is overwritten either way, and is left empty on success.
bool LocalizationLanguage::IsValid(std::string& error) const {
  error = Code.empty() ? "Code is null or empty" : "";
  return error.empty();
}

bool LocalizationLanguage::IsMatchCode(const LocalizationLanguage& other) const {
  return !Code.empty() && Code == other.Code;
}

bool LocalizationLanguage::IsMatchCodeAndScript(const LocalizationLanguage& other) const {
  // Two absent scripts do not count as a match.
  return IsMatchCode(other) && !Script.empty() && Script == other.Script;
}

bool LocalizationLanguage::IsMatchCodeAndCountry(const LocalizationLanguage& other) const {
  return IsMatchCode(other) && !Country.empty() && Country == other.Country;
}

bool LocalizationLanguage::IsMatchOnlyOneCode(const LocalizationLanguage& other) const {
  // Not symmetric: a bare "zh" matches "zh" with country "tw", but not the other way round.
  return IsMatchCode(other) && Country.empty() && Script.empty();
}

}  // namespace tessaly::presentation
