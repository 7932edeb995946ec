#include "base/plural_category.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>

#include <limits>
#include <memory>

namespace tessaly::base {
namespace {

/// The rules take a 32-bit number. A whole number's category depends only on its size, which the rules compare with
/// numbers under a million, and on what it leaves over after tens, hundreds, thousands and millions: so a count too
/// large for the rules is asked as the number over a million that leaves what it leaves.
std::int32_t AsTheRulesTakeIt(std::int64_t count) {
  constexpr std::uint64_t kMillion = 1'000'000;
  const std::uint64_t size = count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
  if (size <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
    return static_cast<std::int32_t>(size);
  }
  return static_cast<std::int32_t>(kMillion + size % kMillion);
}

}  // namespace

std::string PluralCategory(std::string_view language, std::int64_t count) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::PluralRules> rules(
      icu::PluralRules::forLocale(icu::Locale(std::string(language).c_str()), status));
  if (U_FAILURE(status) || !rules) return "other";
  std::string category;
  rules->select(AsTheRulesTakeIt(count)).toUTF8String(category);
  return category.empty() ? "other" : category;
}

}  // namespace tessaly::base
