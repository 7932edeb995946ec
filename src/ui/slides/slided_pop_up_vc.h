#pragma once

#include <concepts>
#include <optional>

#include "base/ordered_map.h"
#include "ui/slides/slided_pages.h"
#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::engine {
class Button;
}

namespace tessaly::ui {

class DragListener;
class PageSnap;

/// The part of `SlidedPopUpVc` that does not depend on the class of its settings.
class SlidedPopUpBase : public AbstractWindowViewController {
 public:
  void Describe(base::Fields& fields) override;

  /// Jumps to a page. The button, drags and the back key still count from the page that was current.
  void Snap(int targetSlideIndex);

 protected:
  virtual void ClosePopUp() { _manager->Back(); }
  virtual void OnOpen() {}
  virtual void RequestButtonSound() = 0;
  /// Page `stepNumber` is now shown, after `fromPage`. Both count from 1.
  virtual void SendOnBoardingStep(int stepNumber, int fromPage) = 0;

  void OnCreate() override;
  void ShowLogic(base::Action onComplete) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnObjectDestroyed() override;

 private:
  /// Empty without settings.
  virtual base::Ref<SlidedPages> WantedPages() const = 0;

  void PlacePages(const SlidedPages& wanted);
  void MarkSlide(int index);
  int SlidesCount() const { return static_cast<int>(_activePages.size()); }

  void OnActiveButtonPressed();
  void OnBackButtonPressed();
  void OnMoved(int index, bool animated);
  void OnPageSwiped(int /*index*/) { RequestButtonSound(); }

  base::Ref<engine::Button> _activeButton;
  base::Ref<engine::Node> _activeButtonNextText;
  base::Ref<engine::Node> _activeButtonOkText;
  /// Moves the row of pages, measured one by one, and its dots.
  base::Ref<PageSnap> _pageSnap;
  base::Ref<DragListener> _dragListener;

  /// By id, in display order.
  base::OrderedMap<int, base::Ref<engine::Node>> _activePages;
  /// Where the row last moved to; `Snap` leaves it.
  int _shownSlideIndex = 0;
};

/// A pop-up with a row of pages, turned by its button, by drags and by the back key. The button closes it on the last
/// page. "ui/popups/_slided" is a template to start from.
template <std::derived_from<PagesSettings> T>
class SlidedPopUpVc : public SlidedPopUpBase, public IOpen<T> {
 public:
  void Open(T value) override {
    _uiScreenSettings = std::move(value);
    OnOpen();
  }
  virtual bool IsSettingsValid() const { return _uiScreenSettings.has_value(); }
  /// Empty once the window has left the screen.
  const std::optional<T>& Settings() const { return _uiScreenSettings; }

 protected:
  void AfterHide() override {
    // Under another pop-up it is still shown, and takes input again without being opened anew.
    if (!IsShown()) _uiScreenSettings.reset();
  }

 private:
  base::Ref<SlidedPages> WantedPages() const final { return _uiScreenSettings ? _uiScreenSettings->Pages : nullptr; }

  std::optional<T> _uiScreenSettings;
};

}  // namespace tessaly::ui
