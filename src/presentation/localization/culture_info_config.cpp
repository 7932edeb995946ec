/*
 * Reads separators for groups of languages from a data asset and finds one by language code and
 * kind.
 */
#include "presentation/localization/culture_info_config.h"

#include <algorithm>

#include "base/strings.h"

namespace tessaly::presentation {

void SeparatorInfo::Describe(base::Fields& fields) {
  fields.Required("type", type);
  fields.Required("separator", separator);
}

void CultureInfoData::Describe(base::Fields& fields) {
  fields.Optional("languageCodes", languageCodes);
  fields.Optional("separators", separators);
}

std::string CultureInfoData::LanguageCode() const {
  return base::Join(languageCodes, ",");
}

void CultureInfoConfig::Describe(base::Fields& fields) {
  fields.Optional("culturesInfo", CulturesInfo);
}

std::string CultureInfoConfig::FindSeparator(std::string_view code, SeparatorType type) const {
  for (const CultureInfoData& culture : CulturesInfo) {
    // The comparison is exact, so case and spaces in the listed codes count.
    if (std::ranges::count(culture.languageCodes, code) == 0) continue;
    const auto found = std::ranges::find(culture.separators, type, &SeparatorInfo::type);
    // An entry that lists the code but lacks this separator does not end the search; a later entry
    // may still supply it.
    if (found != culture.separators.end()) return found->separator;
  }
  return {};
}

}  // namespace tessaly::presentation
