#pragma once

#include <concepts>
#include <optional>

#include "base/ordered_map.h"
#include "engine/tween/tween.h"
#include "ui/slides/slided_pages.h"
#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::engine {
class Button;
}

namespace tessaly::ui {

class DragListener;
class Paginator;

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

  void ShowLogic(base::Action onComplete) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnObjectDestroyed() override { _scrollAnimation.Kill(); }

 private:
  static constexpr float kScrollSeconds = 0.33f;

  /// Empty without settings.
  virtual base::Ref<SlidedPages> WantedPages() const = 0;

  void PlacePages(const SlidedPages& wanted);
  void MarkSlide(int index);
  int SlidesCount() const { return static_cast<int>(_activePages.size()); }
  engine::Vec2 PositionOf(int slideIndex) const;

  void OnActiveButtonPressed();
  void OnBackButtonPressed() { MoveToPreviousSlide(); }
  void OnDragStarted();
  void OnDragEnded();
  void MoveToNextSlide() { TurnTo(_currentSlideIndex + 1); }
  void MoveToPreviousSlide() { TurnTo(_currentSlideIndex - 1); }
  void TurnTo(int slideIndex);
  void ReturnToCurrentSlide() { MoveContentToSlideIndex(_currentSlideIndex, _currentSlideIndex); }
  void MoveContentToSlideIndex(int targetSlideIndex, int from);

  base::Ref<engine::Button> _activeButton;
  base::Ref<engine::Node> _activeButtonNextText;
  base::Ref<engine::Node> _activeButtonOkText;
  base::Ref<engine::Node> _slidesContentLayoutRectTransform;
  base::Ref<DragListener> _dragListener;
  base::Ref<Paginator> _paginator;

  /// By id, in display order.
  base::OrderedMap<int, base::Ref<engine::Node>> _activePages;
  int _currentSlideIndex = 0;
  /// A drag stopped a scroll between two pages.
  bool _isAborted = false;
  engine::Tween _scrollAnimation;
  engine::Vec2 _slideContentStartPosition;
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
