#pragma once

#include <string>

#include "ui/windows/abstract_window_controller.h"
#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::engine {
class Button;
class Canvas;
}  // namespace tessaly::engine

namespace tessaly::ui {

/// Blocks the screen until it is closed or the player goes back. It is opened with what to run when it hides, whatever
/// hid it. Its template, for a catalog's `viewControllers`, is "ui/popups/loading_screen".
class LoadingScreen final : public AbstractWindowViewController, public IOpen<base::Action> {
 public:
  /// Closes the loading screen of `windows`, reopening the window beneath, wherever it stands: on top or under a popup,
  /// and still on its way in. An answer can come at any moment after the screen was asked for, while its opening still
  /// runs and `Back` is refused, so whoever waited behind it closes it by this and not by going back. False when none
  /// is open.
  static bool Close(IWindowsManager& windows);

  void Describe(base::Fields& fields) override;

  void Open(base::Action value) override { _screenClosed = std::move(value); }
  std::string ScreenId() const override { return "loading_screen"; }

 private:
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void HideLogic(base::Action onComplete) override;
  void OnBackButtonPressed();

  base::Ref<engine::Button> _backButton;
  base::Action _screenClosed;
};

struct ZorLoadingScreenData {
  base::Action OnBackButtonClick{};
  base::Action OnClose{};
  bool OverrideSorting = false;
  int SortingOrder = 0;
  std::string ScreenId = "zor_loading_screen";
  /// When off, going back only runs `OnBackButtonClick`.
  bool NeedBackInvokeOnBackButtonClick = true;
};

class ZorLoadingScreenView final : public AbstractWindowView {
 public:
  void Describe(base::Fields& fields) override;

  engine::Canvas& Canvas() const;
  engine::Button& BackButton() const;

 private:
  void OnUnsubscribe() override;

  base::Ref<engine::Button> _backButton;
  base::Ref<engine::Canvas> _canvas;
};

/// A loading screen whose caller decides what going back does. Its view is "ui/popups/loading_view".
class ZorLoadingScreenController final : public AbstractWindowController<ZorLoadingScreenView>,
                                         public IOpen<ZorLoadingScreenData> {
 public:
  void Open(ZorLoadingScreenData value) override;
  std::string ScreenId() const override { return _data.ScreenId; }

 private:
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnHide(bool playAnimation, base::Action onComplete) override;
  void OnBackButtonPressed();

  ZorLoadingScreenData _data;
};

}  // namespace tessaly::ui
