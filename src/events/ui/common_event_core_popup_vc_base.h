#pragma once

#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::events {

class SubControllerUi;

/// The base of the framework's three popups (finish, reward, tutorial): the one-shot switch of their animation, and
/// whether the window went through a real close rather than being covered by another popup.
///
/// The UI sub-controller's one-shot switch (`SubControllerUi::IsAnimatedOpen`) decides, at the first opening after the
/// windows manager made the window, whether it shows and hides with its animation (`CommonEventCorePopupVcAnimation`
/// in the popups' templates) from then on; opened otherwise than by the sub-controller it animates.
class CommonEventCorePopupVcBase : public ui::AbstractWindowViewController {
 public:
  /// The UI sub-controller calls this as it opens the popup, before the popup's data. Only a window just made reads
  /// the switch: a window that the manager reuses keeps what it took.
  void TakeAnimationSwitch(SubControllerUi& ui);

  /// The last hide was a real close. Cleared at every opening: the manager reuses the window, and a covering of the
  /// reopened popup must not be taken for its close.
  bool IsRealHide() const { return _isRealHide; }

 protected:
  void InitShowHideAnimations() override;
  void HideLogic(base::Action onComplete) override;
  /// Called by `Open` of each popup.
  void MarkOpened() { _isRealHide = false; }

 private:
  bool _isRealHide = false;
  bool _isJustMade = false;
};

}  // namespace tessaly::events
