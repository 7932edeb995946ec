#pragma once

#include <string>
#include <utility>

#include "base/guard.h"
#include "base/ref.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class Component;
class Node;
}  // namespace tessaly::engine
namespace tessaly::presentation {
class LocalizationControllerBase;
}
namespace tessaly::ui {
class ToastController;
}

namespace tessaly::daily_challenge {

/// The notice that a cup could not be loaded, as the calendar and the cup window show it: made at the first show,
/// placed just below the top, taking input once in, and closed by its button or after five seconds.
class DailyToast {
 public:
  static constexpr float kSecondsShown = 5;

  /// The title and the line, by the device's reachability, translated and shaped.
  static std::pair<std::string, std::string> Texts(const presentation::LocalizationControllerBase& texts,
                                                   const char* description, const char* offlineDescription);

  /// `owner` ends the timer with it; `onCloseClick` runs when the player closes it.
  void Show(engine::Component& owner, engine::Node& parent, const ui::ToastController& original,
            std::pair<std::string, std::string> texts, base::Action onCloseClick);
  /// Animated; `onHidden` once it is out.
  void Close(base::Action onHidden = {});
  /// At once, with no animation.
  void HideNow();
  void SetTexts(std::pair<std::string, std::string> texts);
  void OnOrientationChanged();
  void OnUnload();

  bool IsShown() const;
  bool IsHiding() const { return _toastHideAnimationInProgress; }

 private:
  base::Ref<engine::Component> _owner;
  base::Ref<ui::ToastController> _instance;
  engine::Tween _hideToastTween;
  bool _toastHideAnimationInProgress = false;
};

}  // namespace tessaly::daily_challenge
