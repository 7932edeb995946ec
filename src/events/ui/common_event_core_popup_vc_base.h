#pragma once

#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::events {

/// The base of the framework's three popups (finish, reward, tutorial): the one-shot switch of their animation, and
/// whether the window went through a real close rather than being covered by another popup.
///
/// The UI sub-controller's one-shot switch (`SubControllerUi::IsAnimatedOpen`) decides, when the windows manager
/// initialises the window, whether it shows and hides with its animation (`CommonEventCorePopupVcAnimation` in the
/// popups' templates); without the framework's root it animates.
class CommonEventCorePopupVcBase : public ui::AbstractWindowViewController {
 public:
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
};

}  // namespace tessaly::events
