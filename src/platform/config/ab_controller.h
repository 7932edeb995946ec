#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "base/event.h"
#include "base/ordered_map.h"

namespace tessaly::platform {

namespace detail {

std::optional<std::int64_t> ParseGroup(const std::optional<std::string>& group, const base::EnumTable& names);

/// The member of `E` that `group` gives by name or by number.
template <base::NamedEnum E>
std::optional<E> GroupAs(const std::optional<std::string>& group) {
  const std::optional<std::int64_t> value = ParseGroup(group, EnumTableOf(E{}));
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace detail

/// The player's group in each A/B test. Asking for a group before the service is initialised throws
/// `ZorInitializationException`.
class IZorAbController {
 public:
  /// Test and group.
  base::Event<const std::string&, const std::string&> GroupUpdated;
  base::Event<const std::vector<std::string>&> ActualGroupsUpdated;

  virtual ~IZorAbController() = default;

  /// The groups that are not empty, in the order of their tests.
  virtual std::vector<std::string> ActualGroups() const = 0;
  virtual base::OrderedMap<std::string, std::string> TestsAndGroups() const = 0;
  virtual std::optional<std::string> TryGetGroup(std::string_view testName) const = 0;

  /// For the test that has the name of the enumeration.
  template <base::NamedEnum E>
  std::optional<E> TryGetGroup() const {
    return detail::GroupAs<E>(TryGetGroup(base::TypeName(typeid(E))));
  }
};

/// All that a feature needs of the A/B tests.
class IZorAbProvider {
 public:
  virtual ~IZorAbProvider() = default;

  virtual std::optional<std::string> GetGroup(std::string_view testName) const = 0;

  /// For the test that has the name of the enumeration; the zero value when there is no such group.
  template <base::NamedEnum E>
  E GetGroup() const {
    return detail::GroupAs<E>(GetGroup(base::TypeName(typeid(E)))).value_or(E{});
  }
};

}  // namespace tessaly::platform
