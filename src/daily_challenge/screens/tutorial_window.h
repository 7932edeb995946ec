/*
 * Declares the tutorial's slide list and the window that pages through it. Opening only stores the
 * settings and the sound controller; the slides are built from them later, when the window is
 * shown. Slides are held twice, by id for reuse between shows and in a plain list for paging by
 * index, and the current index drives both the strip's position and the button's text.
 */
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/ordered_map.h"
#include "daily_challenge/daily_challenge_windows.h"
#include "engine/scene/asset.h"
#include "engine/tween/tween.h"
#include "ui/windows/abstract_window_view_controller.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::engine {
class Button;
class Node;
}  // namespace tessaly::engine
namespace tessaly::presentation {
class LocalizedLabelField;
}
namespace tessaly::ui {
class DragListener;
}

namespace tessaly::daily_challenge {

class DailyChallengeSoundController;

/// One slide of the tutorial; `Id` is unique in its list.
struct TutorialPage {
  int Id = 0;
  base::Ref<engine::Node> Page;

  void Describe(base::Fields& fields);
};

/// The tutorial's slides, in order.
class DailyChallengeTutorialPages final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;

  std::vector<TutorialPage> Pages;
};

/// A few slides on the daily challenge, paged by a drag or one button that reads continue, and OK on the last.
class DailyChallengeTutorialWindow final : public ui::AbstractWindowViewController,
                                           public ui::IOpen<DailyChallengeTutorialSettings> {
 public:
  static constexpr const char* kNextTutorialPageLocalizationKey = "dc_tutorial_continue";
  static constexpr const char* kLastTutorialPageLocalizationKey = "dc_tutorial_ok";
  // Margin on each side of the header and the button, so a root 400 wide leaves them 352.
  static constexpr float kHeaderLeftRightOffset = 24;

  void Describe(base::Fields& fields) override;
  std::string ScreenId() const override { return "dc_tutorial"; }
  void Open(DailyChallengeTutorialSettings settings) override {
    _settings = std::move(settings);
    // Settings without services leave the controller of an earlier opening in place; with none at
    // all the window pages silently.
    if (_settings.Services) _soundController = _settings.Services->soundController;
  }

  void OnActiveButtonPressed();
  void OnBackButtonPressed();
  void OnDragStarted();
  void OnDragEnded();
  void MoveToNextSlide();
  void MoveToPreviousSlide();
  void ReturnToCurrentSlide();

  int CurrentSlideIndex() const { return _currentSlideIndex; }
  int SlidesCount() const { return _slidesCount; }

 protected:
  void ShowLogic(base::Action onComplete) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  // The move's completion callback writes to this window, so the move must not outlive it.
  void OnObjectDestroyed() override { _pageMove.Kill(); }

 private:
  void UpdateActiveButtonLocalizeKey(int targetIndex);
  void MoveContentToSlideIndex(int targetIndex, bool animated);
  engine::Routine SetPagesXSize();

  base::Ref<engine::Button> _activeButton;
  base::Ref<presentation::LocalizedLabelField> _activeButtonLabel;
  base::Ref<engine::Node> _slidesContent;
  base::Ref<ui::DragListener> _dragListener;
  base::Ref<engine::Node> _activeDot;
  // Grows when a show needs more dots than the asset lists, and does not shrink afterwards.
  std::vector<base::Ref<engine::Node>> _inactiveDots;
  base::Ref<engine::Node> _rootContent;
  base::Ref<engine::Node> _header;
  base::Ref<engine::Node> _buttonRect;

  DailyChallengeTutorialSettings _settings;
  base::OrderedMap<int, base::Ref<engine::Node>> _slideById;
  // The nodes of the map above, refilled at each show; an index here is what the current index
  // refers to.
  std::vector<base::Ref<engine::Node>> _slides;
  std::shared_ptr<DailyChallengeSoundController> _soundController;
  // Stays between 0 and the slide count minus one, or at 0 when there are no slides.
  int _currentSlideIndex = 0;
  int _slidesCount = 0;
  // Whether the latest drag began while the strip was still moving; set at each drag start.
  bool _isAborted = false;
  engine::Tween _pageMove;
  engine::Vec2 _dragStart{};
};

}  // namespace tessaly::daily_challenge
