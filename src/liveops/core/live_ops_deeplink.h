#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "core/links/deep_link.h"

namespace tessaly::liveops {

/// Which events a link with "eventtype" may open.
enum class LiveOpsDeeplinkType { any = 0, themed = 1, universal = 2 };
TESSALY_ENUM_NAMES(LiveOpsDeeplinkType, any, themed, universal)

/// A live-ops link, such as "tessaly://liveops?eventid=12", read by the kit's parser.
class LiveOpsDeeplink {
 public:
  static constexpr std::string_view _liveOpsTarget = "liveops";
  static constexpr std::string_view _universalLiveopsTarget = "universal";
  static constexpr std::string_view _eventTypeParameter = "eventtype";
  static constexpr std::string_view _eventIdParameter = "eventid";

  static bool IsValid(std::string_view text) { return core::DeepLink::IsDeepLink(text); }
  /// Nothing for text that is no deep link.
  static std::optional<LiveOpsDeeplink> Parse(std::string_view text);

  bool IsLiveOpsLink() const;
  /// False without that parameter.
  bool IsParameter(std::string_view key, std::string& value) const;
  /// By name in any case or by number; false, with `any`, when absent or unreadable.
  bool IsEventTypeParameter(LiveOpsDeeplinkType& type) const;
  /// A decimal int32; false, with 0, when absent or unreadable.
  bool IsEventIdParameter(std::int32_t& id) const;
  std::string ToString() const { return _link.ToString(); }

 private:
  explicit LiveOpsDeeplink(core::DeepLink link) : _link(std::move(link)) {}

  core::DeepLink _link;
};

}  // namespace tessaly::liveops
