#pragma once

#include "base/ref.h"
#include "engine/scene/asset.h"

namespace tessaly::engine {
class Node;
}
namespace tessaly::liveops {
class LiveOpsController;
}
namespace tessaly::ui {
class WindowsManager;
}

namespace tessaly::shell {

/// What the live-ops feature is made of in this project; set on the project context, it switches the feature on.
class LiveOpsFeatureConfig final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;

  const base::Ref<ui::WindowsManager>& WindowsManagerTemplate() const { return _liveOpsWindowsManagerTemplate; }
  const base::Ref<liveops::LiveOpsController>& ControllerTemplate() const { return _liveOpsControllerTemplate; }
  const base::Ref<engine::Node>& Banner() const { return _liveOpsBanner; }
  int BannersOrderPriority() const { return _bannersOrderPriority; }

 private:
  base::Ref<ui::WindowsManager> _liveOpsWindowsManagerTemplate;
  base::Ref<liveops::LiveOpsController> _liveOpsControllerTemplate;
  base::Ref<engine::Node> _liveOpsBanner;
  int _bannersOrderPriority = 0;
};

}  // namespace tessaly::shell
