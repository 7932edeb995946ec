/*
 * Turns the text of a test group into the number behind an enumeration member, for the typed
 * lookups of the header.
 */
#include "platform/config/ab_controller.h"

#include "base/numbers.h"

namespace tessaly::platform {

std::optional<std::int64_t> detail::ParseGroup(const std::optional<std::string>& group, const base::EnumTable& names) {
  if (!group) return std::nullopt;
  // A number comes first and is returned as it stands, so "2" gives 2 without a look at the names.
  if (const std::optional<int> number = base::ParseInt(*group)) return number;
  return names.ValueOf(*group, false);
}

}  // namespace tessaly::platform
