#pragma once

#include "base/event.h"
#include "engine/tween/ease.h"
#include "ui/me_window/me_window_element.h"
#include "ui/tab_bar/tab_bar_button_type.h"

namespace tessaly::ui {

class MeWindowController;
class TabBarController;
class ToastController;

/// The host of the Me window, which knows what its controls are for.
class IMeWindowAppStateSender {
 public:
  /// The host raises it when the availability or the texts of its elements have changed.
  base::Event<> RequestUpdate;

  virtual ~IMeWindowAppStateSender() = default;

  /// Asked once at each opening.
  virtual MeWindowElementsSettings GetElementsSettings(MeWindowController& controller) = 0;
  virtual void OnTabBarClick(TabBarButtonType type) = 0;
  virtual void OnClickSound() = 0;
  /// The player wants to leave the window.
  virtual void OnBack() = 0;
};

struct MeWindowLayoutSettings {
  /// The list's share of a tablet's width.
  float TabletPortraitScreenPartControls = 0.413f;
  float TabletLandscapeScreenPartControls = 0.313f;
  float PhonesDefaultPaddingContent = 16;
  float TabletPortraitDefaultPaddingContent = 16;
  float TabletLandscapeDefaultPaddingContent = 56;
  bool OverrideSorting = false;
  int SortingOrder = 0;
  bool IsFadeAnimation = true;
  float FadeAnimationDuration = 0.2f;
  engine::Ease FadeAnimationEase = engine::Ease::InOutQuad;
};

/// What the Me window is opened with. Both templates may be empty.
struct MeWindowSettings {
  std::shared_ptr<IMeWindowAppStateSender> AppStateSender;
  base::Ref<TabBarController> TabBarTemplate;
  base::Ref<ToastController> ToastTemplate;
  std::vector<TabBarButtonType> TabBarButtons;
  /// Whether the content that was open is still open at the next show.
  bool ShouldReopenContent = false;
  MeWindowLayoutSettings LayoutSettings{};
  std::string ScreenId{};
};

}  // namespace tessaly::ui
