/*
 * Builds the slide strip when the window is shown, then pages it by button, back key or drag.
 * Showing matches the held slides against the requested list, sets the dots and places the strip;
 * a routine sets the real widths at the end of the frame and places it again. Paging changes the
 * current index and passes it to one method that updates dot, button text and strip together. A
 * drag first stops a running move, and its end compares the strip's position with where the drag
 * began.
 */
#include "daily_challenge/screens/tutorial_window.h"

#include <algorithm>

#include "daily_challenge/daily_challenge_settings.h"
#include "daily_challenge/daily_challenge_sound_controller.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "presentation/labels/localized_label_field.h"
#include "ui/slides/drag_listener.h"

namespace tessaly::daily_challenge {

using namespace engine;

void TutorialPage::Describe(base::Fields& fields) {
  fields.Required("id", Id);
  fields.Required("page", Page);
}

void DailyChallengeTutorialPages::Describe(base::Fields& fields) {
  fields.Required("pages", Pages);
}

void DailyChallengeTutorialWindow::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("activeButton", _activeButton);
  fields.Required("activeButtonLabel", _activeButtonLabel);
  fields.Required("slidesContent", _slidesContent);
  fields.Required("dragListener", _dragListener);
  fields.Required("activeDot", _activeDot);
  fields.Required("inactiveDots", _inactiveDots);
  fields.Required("rootContent", _rootContent);
  fields.Required("header", _header);
  fields.Required("buttonRect", _buttonRect);
}

// Slides from an earlier show are reused by id. With 1 and 2 held and a list of 2 and 3, slide 2
// stays, 3 is instantiated and 1 is destroyed. The base class's show runs only after slides, dots
// and strip are in place.
void DailyChallengeTutorialWindow::ShowLogic(base::Action onComplete) {
  std::vector<int> shown;
  for (const auto& [id, slide] : _slideById) shown.push_back(id);
  // When the asset is null or of another type no id is matched, so every slide held from before is
  // removed below.
  const auto* pages = dynamic_cast<const DailyChallengeTutorialPages*>(_settings.Pages.Get());
  if (pages) {
    for (const TutorialPage& page : pages->Pages) {
      if (const auto kept = std::find(shown.begin(), shown.end(), page.Id); kept != shown.end()) {
        shown.erase(kept);
      } else if (page.Page) {
        _slideById[page.Id] = &Instantiate(*page.Page, _slidesContent);
      }
    }
  }
  // What is left in the list are ids that the new pages lack. It is a copy of the keys, so erasing
  // from the map does not disturb this loop.
  for (const int id : shown) {
    if (const auto slide = _slideById.at(id)) slide->Destroy();
    _slideById.erase(id);
  }
  _slides.clear();
  for (const auto& [id, slide] : _slideById) _slides.push_back(slide);
  _slidesCount = static_cast<int>(_slides.size());

  Node* dotsRow = _activeDot->Parent();
  if (dotsRow) dotsRow->SetActive(_slidesCount > 1);
  // The active dot stands for one slide, so four slides need three inactive dots. Missing ones are
  // cloned from the first, which the asset must therefore supply once there are two slides;
  // surplus ones are hidden further down and kept for a later show.
  for (int i = 0; i < _slidesCount - 1; ++i) {
    if (i >= static_cast<int>(_inactiveDots.size()))
      _inactiveDots.push_back(&Instantiate(*_inactiveDots.front(), dotsRow));
    _inactiveDots[static_cast<std::size_t>(i)]->SetActive(true);
  }
  for (int i = std::max(0, _slidesCount - 1); i < static_cast<int>(_inactiveDots.size()); ++i)
    _inactiveDots[static_cast<std::size_t>(i)]->SetActive(false);

  // A requested page 7 of three slides becomes index 2. The inner max keeps the upper bound at 0
  // when there are no slides, since clamp needs its bounds in order.
  _currentSlideIndex = std::clamp(_settings.CurrentPage, 0, std::max(0, _slidesCount - 1));
  MoveContentToSlideIndex(_currentSlideIndex, false);
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
  StartRoutine(SetPagesXSize());
}

Routine DailyChallengeTutorialWindow::SetPagesXSize() {
  co_await EndOfFrame();
  const float width = _rootContent->Size().x;
  for (const auto& slide : _slides)
    if (slide) slide->SetSize(Axis::Horizontal, width);
  _header->SetSize(Axis::Horizontal, width - 2 * kHeaderLeftRightOffset);
  _buttonRect->SetSize(Axis::Horizontal, width - 2 * kHeaderLeftRightOffset);
  // The strip's offset is the sum of slide widths, which have just changed, so the earlier
  // placement no longer fits.
  MoveContentToSlideIndex(_currentSlideIndex, false);
}

void DailyChallengeTutorialWindow::UpdateActiveButtonLocalizeKey(int targetIndex) {
  // With three slides only index 2 counts as last; a single slide, or none, gets the closing text
  // at once.
  const bool last = _slidesCount <= 1 || targetIndex + 1 == _slidesCount;
  _activeButtonLabel->SetKeyProperty(last ? kLastTutorialPageLocalizationKey : kNextTutorialPageLocalizationKey);
}

// Expects an index already within range and does not change the current one. The offset is minus
// the widths of the slides before the target: with slides 400 wide, index 2 puts the strip at
// -800.
void DailyChallengeTutorialWindow::MoveContentToSlideIndex(int targetIndex, bool animated) {
  _activeDot->SetSiblingIndex(targetIndex);
  UpdateActiveButtonLocalizeKey(targetIndex);
  float x = 0;
  for (int i = 0; i < targetIndex && i < static_cast<int>(_slides.size()); ++i)
    x -= _slides[static_cast<std::size_t>(i)]->Size().x;
  // The move starts from where the strip is now, so after a drag it continues from the released
  // position instead of jumping.
  const Vec2 start = _slidesContent->AnchoredPosition();
  const Vec2 target{x, 0};
  _pageMove.Kill();
  _pageMove = Tweens::Value(*_slidesContent, 0.f, 1.f, animated ? 0.33f : 0,
                            [strip = _slidesContent, start, target](float v) {
                              if (strip) strip->SetAnchoredPosition(start + (target - start) * std::clamp(v, 0.f, 1.f));
                            })
                  .Eased(Ease::OutQuad)
                  .Unscaled()
                  .OnComplete(this, [this] { _pageMove = {}; });
}

void DailyChallengeTutorialWindow::MoveToNextSlide() {
  if (_currentSlideIndex < _slidesCount - 1) {
    if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::Click);
    MoveContentToSlideIndex(++_currentSlideIndex, true);
  } else if (_isAborted) {
    MoveContentToSlideIndex(_currentSlideIndex, true);
  }
}

void DailyChallengeTutorialWindow::MoveToPreviousSlide() {
  if (_currentSlideIndex > 0) {
    if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::Click);
    MoveContentToSlideIndex(--_currentSlideIndex, true);
  } else if (_isAborted) {
    MoveContentToSlideIndex(_currentSlideIndex, true);
  }
}

void DailyChallengeTutorialWindow::ReturnToCurrentSlide() {
  MoveContentToSlideIndex(_currentSlideIndex, true);
}

void DailyChallengeTutorialWindow::OnActiveButtonPressed() {
  if (_currentSlideIndex < _slidesCount - 1) return MoveToNextSlide();
  if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::Click);
  if (_manager) _manager->Back();
}

void DailyChallengeTutorialWindow::OnBackButtonPressed() {
  if (_currentSlideIndex > 0) return MoveToPreviousSlide();
  if (_manager) _manager->Back();
}

void DailyChallengeTutorialWindow::OnDragStarted() {
  // Must be read before the kill, which ends the move and would lose the fact that one was
  // running.
  _isAborted = _pageMove.IsActive();
  _pageMove.Kill();
  _pageMove = {};
  _dragStart = _slidesContent->AnchoredPosition();
}

void DailyChallengeTutorialWindow::OnDragEnded() {
  // A strip dragged from -400 to -350 has moved by 50, to the right, which brings the previous
  // slide. There is no minimum distance: a nonzero shift in either direction asks for a page.
  const float moved = _slidesContent->AnchoredPosition().x - _dragStart.x;
  if (moved > 0) {
    MoveToPreviousSlide();
  } else if (moved < 0) {
    MoveToNextSlide();
  } else if (_isAborted) {
    ReturnToCurrentSlide();
  }
  _dragStart = {};
}

void DailyChallengeTutorialWindow::OnSubscribe() {
  _activeButton->Clicked.Subscribe(this, &DailyChallengeTutorialWindow::OnActiveButtonPressed);
  _dragListener->DragStarted.Subscribe(this, &DailyChallengeTutorialWindow::OnDragStarted);
  _dragListener->DragEnded.Subscribe(this, &DailyChallengeTutorialWindow::OnDragEnded);
  if (_manager) _manager->SetOnEscape(base::Guard(this, &DailyChallengeTutorialWindow::OnBackButtonPressed));
}

void DailyChallengeTutorialWindow::OnUnsubscribe() {
  _activeButton->Clicked.UnsubscribeAll(this);
  _dragListener->DragStarted.UnsubscribeAll(this);
  _dragListener->DragEnded.UnsubscribeAll(this);
  // The empty callback takes the back key away from this window when it stops listening.
  if (_manager) _manager->SetOnEscape({});
}

}  // namespace tessaly::daily_challenge
