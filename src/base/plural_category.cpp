#include "base/plural_category.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>

#include <memory>

namespace tessaly::base {

std::string PluralCategory(std::string_view language, std::int64_t count) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::PluralRules> rules(
      icu::PluralRules::forLocale(icu::Locale(std::string(language).c_str()), status));
  if (U_FAILURE(status) || !rules) return "other";
  std::string category;
  rules->select(static_cast<std::int32_t>(count)).toUTF8String(category);
  return category.empty() ? "other" : category;
}

}  // namespace tessaly::base
