#pragma once

#include "engine/scene/component.h"

namespace tessaly::platform {

class IAdsManager;

/// Marks the rectangle that the banner may take.
class BannerRectHandler final : public engine::Component {
 public:
  void Apply(IAdsManager& adsManager) const;
};

}  // namespace tessaly::platform
