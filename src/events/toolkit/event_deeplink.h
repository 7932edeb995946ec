#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/links/deep_link.h"

namespace tessaly::events {

/// A deep link as event types read it, such as "tessaly://preparation?eventid=7": lower-cased, values included.
class EventDeeplink {
 public:
  static constexpr std::string_view kEventIdParameter = "eventid";

  explicit EventDeeplink(std::string_view link);

  const std::string& OriginalDeeplink() const { return _originalDeeplink; }
  bool IsValid() const { return _link.has_value(); }
  /// Empty for an invalid link.
  std::string UrlScheme() const { return _link ? _link->Scheme() : std::string(); }
  std::string Target() const { return _link ? _link->Target() : std::string(); }
  const std::optional<core::DeepLink::ParameterMap>& Parameters() const;

  /// The key is compared exactly, against the lower-cased link.
  bool IsParameter(std::string_view key, std::string& value) const;
  /// The "eventid" parameter as an unsigned 32-bit decimal number.
  bool IsEventIdParameter(std::uint32_t& value) const;

 private:
  std::string _originalDeeplink;
  std::optional<core::DeepLink> _link;
};

}  // namespace tessaly::events
