#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/event.h"
#include "base/guard.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "liveops/model/live_ops_level_progress.h"

namespace tessaly::engine {
class Button;
class CanvasGroup;
class GridLayoutGroup;
class Image;
}  // namespace tessaly::engine

namespace tessaly::liveops {

class LiveOpsController;
class LiveOpsEvent;
class LiveOpsPostcardAnimationBase;
class PostcardLevelView;
class PostcardStageCounter;

/// One stage of a postcard event as a square card: the grid of its levels over its postcard while it is played, the
/// whole postcard once it is complete, a lock before it is reached.
///
///     - PostcardStageView: {winAnimationRoot: win, cardLockedGO: win/locked, cardUnlockedGO: win/unlocked,
///                           levelImage: win/unlocked/picture, gridLayout: win/unlocked/grid, levelView: level,
///                           counter: counter, canvasGroup: .}
class PostcardStageView final : public engine::Component {
 public:
  enum class StageState { Locked = 0, Playing = 1, Complete = 2 };

  using LevelClick = std::function<void(PostcardLevelView&)>;

  void Describe(base::Fields& fields) override;

  /// Builds the card of stage `stageNumber` from its levels, in order. Answers the level to select when this card is
  /// the one to play, and none otherwise. `alreadySelected` says that an earlier card answered one.
  PostcardLevelView* Initialize(const base::Ref<LiveOpsController>& controller,
                                const std::vector<const LiveOpsLevel*>& stageLevels, const LiveOpsEvent& event,
                                std::int32_t stageNumber, LevelClick onLevelClick, base::Action onMissClick,
                                bool alreadySelected, float cardSize);

  /// Full opacity and taking taps when shown, dimmed otherwise.
  void SetUpAlpha(bool shown);
  void SetupAlphaToCounter(bool shown, bool animated);
  /// Plays a complete card's postcard animation while it is shown.
  void SetupAnimation(bool shown);
  /// The card shrinks and springs back on the fixed step; `finished` runs at its end.
  void StartWinAnimation(base::Action finished);
  bool IsWinAnimationPlaying() const { return _winSequence.IsActive(); }
  void StartAnimation();
  void StopAnimation();
  void Resize(float cardSize);
  void ConfigureLevelsLayout(float cardSize);

  StageState State() const { return _state; }
  std::int32_t Stage() const { return _stage; }
  const std::vector<base::Ref<PostcardLevelView>>& LevelViews() const { return _levelViews; }
  base::Ref<engine::Node> UnlockedFace() const { return cardUnlockedGO; }

 private:
  PostcardLevelView* ConfigurePlayable(const std::vector<const LiveOpsLevel*>& stageLevels, std::int32_t solved,
                                       const LevelClick& onLevelClick, float cardSize);
  void OnMissClick();
  void OnDisable() override { StopAnimation(); }
  void OnDestroy() override;

  base::Ref<engine::Node> _winAnimationRoot;
  base::Ref<engine::Node> cardLockedGO;
  base::Ref<engine::Node> cardUnlockedGO;
  base::Ref<engine::Image> levelImage;
  base::Ref<engine::GridLayoutGroup> gridLayout;
  base::Ref<engine::Node> gridLayoutRect;
  base::Ref<PostcardLevelView> _levelViewTemplate;
  base::Ref<PostcardStageCounter> _counter;
  base::Ref<engine::CanvasGroup> _canvasGroup;
  base::Ref<LiveOpsPostcardAnimationBase> _postcardAnimation;
  base::Ref<engine::Button> _missClickButton;

  base::Ref<LiveOpsController> _liveOpsController;
  base::Action _onMissClick;
  std::vector<base::Ref<PostcardLevelView>> _levelViews;
  StageState _state = StageState::Locked;
  std::int32_t _stage = 0;
  engine::Tween _tween;
  engine::Tween _winSequence;
};

}  // namespace tessaly::liveops
