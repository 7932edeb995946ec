#pragma once

#include <functional>

#include "base/guard.h"

namespace tessaly::engine {
class Node;
}

namespace tessaly::prompts {

/// What the offer popup is opened with.
struct RewardedPopupVcSettings {
  base::Action CloseAction;
  base::Action BackAction;
  bool OverrideSorting = false;
  int SortingOrder = 0;
  bool IsTitleEnabled = true;
  base::Action ClickCrossAction;
  std::function<base::Ref<engine::Node>()> MaskTargetGetter;
};

/// How the host opens and closes the offer popup.
class IRewardedUiAdapter {
 public:
  virtual ~IRewardedUiAdapter() = default;

  virtual void OpenPopup(RewardedPopupVcSettings settings) = 0;
  virtual void PopupClose() = 0;
  virtual void PopupBack() = 0;
  virtual void PopupCrossClick() = 0;
  /// What a bottom popup leaves undimmed; may be empty.
  virtual base::Ref<engine::Node> GetMaskTarget() = 0;
};

}  // namespace tessaly::prompts
