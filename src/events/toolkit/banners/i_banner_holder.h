#pragma once

#include <cstdint>
#include <functional>

#include "base/guard.h"
#include "base/ref.h"

namespace tessaly::engine {
class Node;
}

namespace tessaly::events {

/// The slot a banner view lives in: the shell's carousel slot, or `SimpleBannerHolder`.
class IBannerHolder {
 public:
  virtual ~IBannerHolder() = default;

  /// The node banner views are placed under.
  virtual base::Ref<engine::Node> ContentParent() const = 0;
  virtual void DoAnimationShow(bool isFirstShow, base::Action onDone) = 0;
  virtual void DoAnimationHide(base::Action onDone) = 0;
  /// Removes the holder, and with it the banner view inside it.
  virtual void DoDestroy() = 0;
};

/// The shell's factory of holders, for (event type, event id, start date).
using GetBannerHolderDelegate =
    std::function<base::Ref<IBannerHolder>(std::uint32_t eventType, std::uint32_t eventId, std::uint32_t startDate)>;

}  // namespace tessaly::events
