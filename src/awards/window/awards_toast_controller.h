#pragma once

#include <set>

#include "awards/data/award_enums.h"
#include "ui/popups/toast_controller.h"

namespace tessaly::awards {

class AwardsManager;

/// Tells the player, once for each showing of the window, that a picture of the kind in view did not come.
class AwardsToastController final : public base::Object {
 public:
  static constexpr float kShownSeconds = 5;

  AwardsToastController(AwardsManager& awardManager, base::Ref<ui::ToastController> toastController);

  /// The kinds whose failures count.
  void SetAwardType(AwardType type) { _awardTypes = {type}; }
  void AddAwardType(AwardType type) { _awardTypes.insert(type); }
  void RemoveAwardType(AwardType type) { _awardTypes.erase(type); }

  void OnShowScreen();
  /// A failure between the show and this call appears now.
  void Subscribe();
  void Unsubscribe();
  void OnHideScreen(bool animated);
  void OnUnloadScreen();

 private:
  void StopListening();
  void OnAwardLoadFail(AwardType type, std::uint32_t awardId);
  void ShowToastInternal();
  void OnToastClick();

  base::Ref<AwardsManager> _awardManager;
  base::Ref<ui::ToastController> _toastController;
  std::set<AwardType> _awardTypes;
  engine::Tween _tween;
  bool _isSubscribed = false;
  bool _isRequested = false;
  ui::ToastControllerSettings _toastSettings;
};

}  // namespace tessaly::awards
