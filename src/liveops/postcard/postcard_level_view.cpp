/*
 * Shows one level as a tile whose look follows the level's state, difficulty and selection.
 * Initialize copies the level, settles the icon's resting scale and creates the progress ring if
 * one is needed; Select later pulses around that scale and swaps the colours. Resize sets the
 * tile's scale, which CellScale reads back, so the cell has to be sized before CellScale means
 * anything.
 */
#include "liveops/postcard/postcard_level_view.h"

#include <cmath>

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "liveops/postcard/postcard_level_view_settings.h"
#include "ui/progress/rounded_progress_bar.h"

namespace tessaly::liveops {

void PostcardLevelView::Describe(base::Fields& fields) {
  fields.Required("viewSettings", _viewSettings);
  fields.Required("levelAllGO", _levelAllGO);
  fields.Optional("border", _border);
  fields.Required("backgroundImage", _backgroundImage);
  fields.Required("icon", _icon);
  fields.Required("button", _button);
  fields.Optional("progressBar", _progressBarTemplate);
  fields.Optional("progressBarParent", _progressBarParent);
}

void PostcardLevelView::Initialize(const LiveOpsLevel& level, PostcardStageView& parent,
                                   std::function<void(PostcardLevelView&)> onClick) {
  _level = level;
  _parent = &parent;
  _onLevelClick = std::move(onClick);
  _isNewLevel = true;
  _button->Clicked.UnsubscribeAll(this);
  _button->Clicked.Subscribe(this, &PostcardLevelView::OnClick);

  const auto show = [this](bool shown) {
    _levelAllGO->SetActive(shown);
    if (_border) _border->SetActive(shown);
  };
  switch (level.State) {
    case LiveOpsLevelState::Unlocked:
    case LiveOpsLevelState::Played:
      show(true);
      _button->SetInteractable(true);
      // Progress is a float, so anything within a millionth of 0 counts as not started. Such a
      // level stays new and gets no ring.
      if (std::abs(level.Progress) <= 1e-6f) {
        _targetScale = _viewSettings->IconUnlockedScale;
      } else {
        _targetScale = _viewSettings->IconInProgressScale;
        _isNewLevel = false;
        // Both ring fields are optional; without them a level in progress still gets its smaller
        // icon, and ProgressBarPart returns null.
        if (_progressBarTemplate && _progressBarParent) {
          _progressBar = &engine::Instantiate(*_progressBarTemplate, _progressBarParent);
          _progressBar->GetNode().SetActive(true);
          _progressBar->GetNode().SetScale({1, 1});
          _progressBar->SetProgress(level.Progress);
        }
      }
      break;
    case LiveOpsLevelState::Complete:
      show(false);
      // A won level leaves early: its tile is hidden, so it needs neither icon scale nor colours.
      return;
    case LiveOpsLevelState::Locked:
      show(true);
      _button->SetInteractable(false);
      _targetScale = _viewSettings->IconUnlockedScale;
      break;
  }
  _icon->GetNode().SetScale(_targetScale);
  // Colouring comes last because SetViewSettings also paints the ring, which has to exist by then.
  ApplyViewSettings(level);
}

void PostcardLevelView::ApplyViewSettings(const LiveOpsLevel& level) {
  SetViewSettings(level.Difficulty);
}

void PostcardLevelView::SetViewSettings(std::int32_t difficulty) {
  const PostcardLevelViewDifficultySetting colors = _viewSettings->ColorsOf(difficulty);
  _backgroundImage->SetColor(colors.BackgroundColor);
  _icon->SetColor(colors.MainColor);
  if (_progressBar) _progressBar->SetColors(colors.ProgressBackgroundColor, colors.MainColor);
}

void PostcardLevelView::Select(bool selected) {
  // The old pulse is stopped and the icon put back to its resting scale first. Otherwise a
  // deselected icon would stay at whatever size the pulse had reached, and a second selection
  // would start from there.
  _selection.Kill();
  engine::Node& icon = _icon->GetNode();
  icon.SetScale(_targetScale);
  if (!selected) {
    SetViewSettings(_level.Difficulty);
    return;
  }
  SetViewSettings(_viewSettings->SelectedItemDifficult);
  // The pulse runs between the resting scale and a fraction of it: with the default settings, an
  // icon in progress goes from 0.7 to 0.7 × 0.8 = 0.56 and back, until Select or OnDestroy kills
  // the tween.
  _selection = engine::Tweens::Scale(icon, _targetScale * _viewSettings->SelectedAnimationScale,
                                     _viewSettings->SelectedAnimationDuration)
                   .Eased(engine::Ease::InOutCubic)
                   .Looped(engine::Tween::kForever, engine::LoopMode::BackAndForth)
                   .Unscaled();
}

void PostcardLevelView::Resize(float cellWidth, float cellHeight) {
  // A cell 120 units wide gives 120 × 0.0125 = 1.5. The border is scaled separately by the same
  // amount so that it keeps fitting the tile.
  _levelAllGO->SetScale({cellWidth * _relativeSize, cellHeight * _relativeSize});
  if (_border) _border->SetScale({cellWidth * _relativeSize, cellHeight * _relativeSize});
}

base::Ref<engine::Node> PostcardLevelView::LockerRt() const {
  return &_icon->GetNode();
}

base::Ref<engine::Node> PostcardLevelView::ProgressBarPart() const {
  return _progressBar ? base::Ref<engine::Node>(&_progressBar->GetNode()) : nullptr;
}

float PostcardLevelView::CellScale() const {
  return _levelAllGO->Scale().y;
}

void PostcardLevelView::OnClick() {
  if (!_onLevelClick) return;
  // Called through a copy, so the function survives if the callback initializes this view again.
  const auto callback = _onLevelClick;
  callback(*this);
}

}  // namespace tessaly::liveops
