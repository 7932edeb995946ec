/*
 * Turns one stage's levels into a locked, playable or complete card and runs that card's fades and
 * animations. Initialize picks the state once, and the later calls depend on it: Resize lays out
 * the grid only while playing, and SetupAnimation acts only on a complete card. The level it
 * answers tells the caller whether the cards after it may still become playable, so cards have to
 * be initialized in stage order. Dimming and the win animation run on separate tweens, so neither
 * stops the other.
 */
#include "liveops/postcard/postcard_stage_view.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/layout/grid_layout_group.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_settings.h"
#include "liveops/model/live_ops_event.h"
#include "liveops/postcard/live_ops_postcard_animation.h"
#include "liveops/postcard/postcard_level_view.h"
#include "liveops/postcard/postcard_stage_counter.h"

namespace tessaly::liveops {
namespace {

constexpr float kFadeSeconds = 0.33f;
constexpr float kDimmedAlpha = 0.2f;

}  // namespace

void PostcardStageView::Describe(base::Fields& fields) {
  fields.Required("winAnimationRoot", _winAnimationRoot);
  fields.Required("cardLockedGO", cardLockedGO);
  fields.Required("cardUnlockedGO", cardUnlockedGO);
  fields.Required("levelImage", levelImage);
  fields.Required("gridLayout", gridLayout);
  fields.Required("levelView", _levelViewTemplate);
  fields.Required("counter", _counter);
  fields.Required("canvasGroup", _canvasGroup);
  fields.Optional("postcardAnimation", _postcardAnimation);
  fields.Optional("missClickButton", _missClickButton);
}

// The controller may be null, in which case the picture stays as the template has it and the win
// animation later runs without a delay.
PostcardLevelView* PostcardStageView::Initialize(const base::Ref<LiveOpsController>& controller,
                                                 const std::vector<const LiveOpsLevel*>& stageLevels,
                                                 const LiveOpsEvent& event, std::int32_t stageNumber,
                                                 LevelClick onLevelClick, base::Action onMissClick,
                                                 bool alreadySelected, float cardSize) {
  gridLayoutRect = &gridLayout->GetNode();
  _liveOpsController = controller;
  _stage = stageNumber;
  _onMissClick = std::move(onMissClick);
  if (_missClickButton) {
    // Drops an earlier subscription of this card first, so that initializing it again does not
    // report one tap twice.
    _missClickButton->Clicked.UnsubscribeAll(this);
    _missClickButton->Clicked.Subscribe(this, &PostcardStageView::OnMissClick);
  }
  if (controller) {
    // Stages count from 0 but their pictures from 1, so stage 0 takes award 1.
    if (const auto picture = controller->GetCustomAward(stageNumber + 1)) levelImage->SetSprite(picture);
  }
  if (_postcardAnimation) _postcardAnimation->Initialize(controller, stageNumber);

  const auto solved = static_cast<std::int32_t>(
      std::ranges::count_if(stageLevels, [](const LiveOpsLevel* level) { return level->IsComplete(); }));
  const auto total = static_cast<std::int32_t>(stageLevels.size());
  const std::int32_t eventStage = event.Progress().EventStage;
  // The event's own stage is playable, and so is a later one while no earlier card has answered a
  // level. With the event at stage 1 of three, card 0 fails both tests. Card 1 is playable, and if
  // it answers a level, card 2 is not. If all levels of card 1 are complete, it answers none and
  // card 2 becomes playable too.
  if (stageNumber == eventStage || (!alreadySelected && eventStage < stageNumber)) {
    return ConfigurePlayable(stageLevels, solved, onLevelClick, cardSize);
  }
  // Reached only by cards that are not playable. A stage with no levels has 0 of 0 solved and so
  // counts as complete, while a past stage with a level still unsolved shows as locked.
  if (solved == total) {
    _state = StageState::Complete;
    _counter->Activate(total, total);
    cardUnlockedGO->SetActive(true);
    cardLockedGO->SetActive(false);
    gridLayoutRect->SetActive(false);
  } else {
    _state = StageState::Locked;
    _counter->SetActiveState(false);
    cardUnlockedGO->SetActive(false);
    cardLockedGO->SetActive(true);
  }
  return nullptr;
}

PostcardLevelView* PostcardStageView::ConfigurePlayable(const std::vector<const LiveOpsLevel*>& stageLevels,
                                                        std::int32_t solved, const LevelClick& onLevelClick,
                                                        float cardSize) {
  _state = StageState::Playing;
  _counter->Activate(solved, static_cast<std::int32_t>(stageLevels.size()));
  cardUnlockedGO->SetActive(true);
  cardLockedGO->SetActive(false);
  gridLayoutRect->SetActive(true);
  // The first incomplete level in the given order is selected. It stays null when all are
  // complete, which leaves the choice to the next card.
  PostcardLevelView* selection = nullptr;
  for (const LiveOpsLevel* level : stageLevels) {
    PostcardLevelView& view = engine::Instantiate(*_levelViewTemplate, gridLayoutRect);
    view.GetNode().SetActive(true);
    view.Initialize(*level, *this, onLevelClick);
    _levelViews.push_back(&view);
    if (!selection && !level->IsComplete()) selection = &view;
  }
  // Has to follow the loop, because the cell size is derived from the number of level views.
  ConfigureLevelsLayout(cardSize);
  return selection;
}

void PostcardStageView::ConfigureLevelsLayout(float cardSize) {
  const auto count = static_cast<float>(_levelViews.size());
  // Without levels the divisions by the side count below would divide by zero.
  if (count <= 0) return;
  // Not rounded: a stage of 5 levels gets cells of the width over √5, as its grid is meant for square counts.
  const float perSide = std::sqrt(count);
  const engine::Insets padding = gridLayout->Padding();
  // Both size deltas are added to the card's size as offsets, then the gaps between the cells are
  // taken off. For 9 levels on a card of 640 with deltas of -20 each and spacing 10, this gives
  // 640 - 40 - 20 = 580. With padding of 5 on each side, a cell is 570 / 3 = 190 wide.
  const float width = cardUnlockedGO->SizeDelta().x + cardSize + gridLayoutRect->SizeDelta().x -
                      (perSide - 1) * gridLayout->Spacing().x;
  const float cellWidth = (width - (padding.left + padding.right)) / perSide;
  // The height starts from the same width, as the card is square, and differs only by the vertical
  // padding.
  const float cellHeight = (width - (padding.top + padding.bottom)) / perSide;
  gridLayout->SetCellSize({cellWidth, cellHeight});
  for (const auto& view : _levelViews) {
    if (view) view->Resize(cellWidth, cellHeight);
  }
}

void PostcardStageView::Resize(float cardSize) {
  GetNode().SetSize({cardSize, cardSize});
  // Only a playing card has level views to fit; the other states need just the new node size.
  if (_state == StageState::Playing) ConfigureLevelsLayout(cardSize);
}

void PostcardStageView::SetUpAlpha(bool shown) {
  // Completing the old fade first puts the alpha at its end value, so the comparison below sees
  // where the card was heading and not a value halfway there.
  _tween.Complete();
  // Taps change at once, before the fade, so a dimmed card stops taking them even while it still
  // looks bright.
  _canvasGroup->SetBlocksRaycasts(shown);
  const float alpha = shown ? 1.0f : kDimmedAlpha;
  if (_canvasGroup->Alpha() == alpha) return;
  _tween = engine::Tweens::Fade(*_canvasGroup, alpha, kFadeSeconds).Unscaled();
}

void PostcardStageView::SetupAlphaToCounter(bool shown, bool animated) {
  _counter->SetupAlphaToCounter(shown, animated);
}

void PostcardStageView::SetupAnimation(bool shown) {
  if (_state != StageState::Complete) return;
  if (shown) {
    StartAnimation();
  } else {
    StopAnimation();
  }
}

void PostcardStageView::StartAnimation() {
  if (_postcardAnimation) _postcardAnimation->StartAnimation();
}

void PostcardStageView::StopAnimation() {
  if (_postcardAnimation) _postcardAnimation->StopAnimation();
}

void PostcardStageView::StartWinAnimation(base::Action finished) {
  // A new win animation replaces a running one, so two sequences never scale the same root
  // together.
  _winSequence.Kill();
  const float delay =
      _liveOpsController && _liveOpsController->Settings() ? _liveOpsController->Settings()->PostcardWinDelay() : 0.0f;
  engine::Sequence sequence(this);
  if (delay > 0) sequence.Wait(delay);
  // Shrinks to 0.4 in 0.33 seconds, then grows back to 1 in 0.5 with a slight overshoot, which
  // makes 0.83 seconds after the delay.
  sequence.Append(engine::Tweens::Scale(_winAnimationRoot, 0.4f, 0.33f).Eased(engine::Ease::OutQuad))
      .Append(engine::Tweens::Scale(_winAnimationRoot, 1.0f, 0.5f).Eased(engine::Ease::OutBack));
  // The sequence as a whole is linear so that the easing of each part keeps its own shape.
  _winSequence = sequence.Eased(engine::Ease::Linear)
                     .OnFixedStep()
                     .Unscaled()
                     .OnComplete(this,
                                 [this, finished = std::move(finished)] {
                                   // Cleared before the callback, so IsWinAnimationPlaying already
                                   // answers false to code that runs from it.
                                   _winSequence = {};
                                   if (finished) finished();
                                 })
                     .OnEnd(this, [this] { _winSequence = {}; });
}

void PostcardStageView::OnMissClick() {
  if (_onMissClick) _onMissClick();
}

void PostcardStageView::OnDestroy() {
  // The sequence's callbacks hold this card, so it and the fade are killed before the card goes.
  StopAnimation();
  _winSequence.Kill();
  _tween.Kill();
}

}  // namespace tessaly::liveops
