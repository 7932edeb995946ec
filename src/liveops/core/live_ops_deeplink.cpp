/*
 * Reads live-ops targets and parameters from a link that the kit's parser has split. `Parse` tells
 * only that the text is a deep link; `IsLiveOpsLink` must be asked separately whether it concerns
 * this module.
 */
#include "liveops/core/live_ops_deeplink.h"

#include "base/numbers.h"

namespace tessaly::liveops {

std::optional<LiveOpsDeeplink> LiveOpsDeeplink::Parse(std::string_view text) {
  std::optional<core::DeepLink> link = core::DeepLink::Parse(text);
  if (!link) return std::nullopt;
  return LiveOpsDeeplink(std::move(*link));
}

bool LiveOpsDeeplink::IsLiveOpsLink() const {
  return _link.Target() == _liveOpsTarget || _link.Target() == _universalLiveopsTarget;
}

bool LiveOpsDeeplink::IsParameter(std::string_view key, std::string& value) const {
  const auto found = _link.Parameter(key);
  if (!found) return false;
  // Written only on success, so the typed readers below set their own defaults before they call
  // this.
  value = *found;
  return true;
}

bool LiveOpsDeeplink::IsEventTypeParameter(LiveOpsDeeplinkType& type) const {
  type = LiveOpsDeeplinkType::any;
  std::string text;
  if (!IsParameter(_eventTypeParameter, text)) return false;
  if (const auto named = base::ParseEnum<LiveOpsDeeplinkType>(text, true)) {
    type = *named;
    return true;
  }
  const auto number = base::ParseInt(text);
  // Keeps the cast within the declared values: 2 becomes `universal`, while 3 answers false and
  // leaves `any`.
  if (!number || *number < 0 || *number > 2) return false;
  type = static_cast<LiveOpsDeeplinkType>(*number);
  return true;
}

bool LiveOpsDeeplink::IsEventIdParameter(std::int32_t& id) const {
  id = 0;
  std::string text;
  if (!IsParameter(_eventIdParameter, text)) return false;
  const auto number = base::ParseInt(text);
  if (!number) return false;
  id = *number;
  return true;
}

}  // namespace tessaly::liveops
