#pragma once

#include "engine/scene/component.h"

namespace tessaly::engine {
class Image;
}

namespace tessaly::liveops {

class LiveOpsController;
class LiveOpsAwardView;

/// The body of the finish popup: the event's icon, or the medals won.
class LiveOpsFinishLayoutBase : public engine::Component {
 public:
  virtual void Show(LiveOpsController& controller);
  virtual void Hide();
};

/// The event's icon, coloured with the event's two colours.
class LiveOpsFinishLayoutEventIcon final : public LiveOpsFinishLayoutBase {
 public:
  void Describe(base::Fields& fields) override;
  void Show(LiveOpsController& controller) override;

 private:
  bool _needSetBundleColors = true;
  base::Ref<engine::Image> _gradientBack;
  base::Ref<engine::Image> _gradientFront;
};

}  // namespace tessaly::liveops
