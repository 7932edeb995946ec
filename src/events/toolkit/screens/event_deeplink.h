#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/links/deep_link.h"

namespace tessaly::events {

/// A deep link as event types read it: the kit's parser (lower-cased, the target cut at the first "?" after its
/// start), with the event id parameter. The public API hands one to every enabled type's deep-link feature.
class EventDeeplink {
 public:
  static constexpr std::string_view kEventIdParameter = "eventid";

  explicit EventDeeplink(std::string_view link);

  const std::string& OriginalDeeplink() const { return _original; }
  bool IsValid() const { return _link.has_value(); }
  /// Empty when invalid.
  std::string UrlScheme() const;
  std::string Target() const;
  /// None when invalid or without parameters.
  const std::optional<core::DeepLink::ParameterMap>& Parameters() const;

  /// The value of `key`, compared exactly with the lower-cased link's names; none without it.
  std::optional<std::string> IsParameter(std::string_view key) const;
  /// The "eventid" parameter as an unsigned 32-bit decimal number; none when it is missing or is no such number.
  std::optional<std::uint32_t> IsEventIdParameter() const;

 private:
  std::string _original;
  std::optional<core::DeepLink> _link;
};

}  // namespace tessaly::events
