/*
 * Holds the built map and moves its scroll. CreateMap clears the old map and takes over the
 * builder's lists, in which later calls find levels and bridges by index. An unlock goes from
 * RunUnlockAnimation through the bridge's steps to OnBridgeState, which starts the scroll, and
 * ends in OnUnlockScrolled, with the scroll view disabled meanwhile. _normalizedScrollPosition
 * remembers the place across a rotation. _animationSequence serves both that scroll and the one in
 * GoToLevel, so EndUnlock stops either.
 */
#include "liveops/map/map_controller.h"

#include <utility>

#include "base/format.h"
#include "core/logging/z_debug.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/scroll_view.h"
#include "liveops/map/map_background_controller.h"
#include "liveops/map/map_elements.h"
#include "liveops/map/map_visual_settings.h"
#include "ui/progress/rounded_progress_bar.h"

namespace tessaly::liveops {

using BridgeState = MapStageBridge::StageBridgeAnimationState;

void MapController::Describe(base::Fields& fields) {
  fields.Optional("scrollAnimationDuration", _scrollAnimationDuration);
  fields.Optional("scrollAnimationEase", _scrollAnimationEase);
  fields.Required("visualSettings", _visualSettings);
  fields.Required("holder", _holder);
  fields.Required("background", _background);
  fields.Required("scrollRect", _scrollRect);
}

void MapController::CreateMap(const MapBuildSettings& settings, MapLevel::ClickCallback onClick, bool tablet,
                              bool landscape) {
  // The exchange returns the old flag, so the scroll view is subscribed to once, on the first map,
  // however many are built.
  if (!std::exchange(_isSubscribed, true)) _scrollRect->ValueChanged.Subscribe(this, &MapController::OnScrolled);
  Clear();
  BuiltMap map = _builder.Build(settings, *_visualSettings, *_background, *_holder, *_scrollRect, tablet, landscape,
                                std::move(onClick));
  _levels = std::move(map.Levels);
  _nodes = std::move(map.Nodes);
  _stageBridges = std::move(map.Bridges);
  _objects = std::move(map.Objects);
}

void MapController::Clear() {
  // Animations stop before anything is destroyed, since their callbacks use the bridges and
  // levels. A stopped rotation can no longer reset _isRotation, so that is done here.
  EndUnlock();
  _rotation.Stop();
  _isRotation = false;
  if (_objects.empty() && _levels.empty()) return;
  for (const auto& bridge : _stageBridges) {
    if (bridge) bridge->CloseLogic();
  }
  for (const auto& level : _levels) {
    if (level) level->CloseLogic();
  }
  for (const auto& object : _objects) {
    if (object) object->Destroy();
  }
  _levels.clear();
  _nodes.clear();
  _stageBridges.clear();
  _objects.clear();
}

// Drops the waiting callback uncalled, and enables the scroll view again if an unlock had disabled
// it.
void MapController::EndUnlock() {
  _animationSequence.Kill();
  _bridge = nullptr;
  _onAnimationUnlockDone = nullptr;
  if (std::exchange(_isAnimationPlaying, false) && _scrollRect) _scrollRect->SetEnabled(true);
}

void MapController::SetLevelState(std::int32_t levelIndex, MapLevelStateType state, bool animated,
                                  base::Action callback) {
  // A bad index still calls back, so a chain of animations waiting on this level goes on.
  if (levelIndex < 0 || levelIndex >= LevelsCount()) {
    if (callback) callback();
    return;
  }
  _levels[std::size_t(levelIndex)]->SetState(state, animated, std::move(callback));
}

void MapController::SetLevelProgress(std::int32_t levelIndex, float progress, MapLevelStateType state) {
  if (state != MapLevelStateType::Current || levelIndex < 0 || levelIndex >= LevelsCount()) return;
  ui::RoundedProgressBar& bar = _builder.CreateProgressBar(*_levels[std::size_t(levelIndex)]);
  bar.Init();
  bar.GetNode().SetActive(progress > 0);
  // The level shows its own number inside the ring.
  bar.SetProgress(progress, std::string());
}

base::Ref<MapStageBridge> MapController::GetBridgeByIndex(std::int32_t index) const {
  return IsUnlockAnimation(index) ? _stageBridges[std::size_t(index)] : nullptr;
}

MapScrollSpace MapController::Space() const {
  const auto viewport = _scrollRect->Viewport();
  return {_holder->Size().y, viewport ? viewport->Size().y : _scrollRect->GetNode().Size().y};
}

// The spans keep the order of the bridges, so a stage number serves as an index: each holds the
// bridge's y and its height.
std::vector<MapBridgeSpan> MapController::BridgeSpans() const {
  std::vector<MapBridgeSpan> spans;
  for (const auto& bridge : _stageBridges) {
    spans.push_back({bridge->GetNode().AnchoredPosition().y, bridge->GetNode().Size().y});
  }
  return spans;
}

float MapController::GetBridgeY(std::int32_t stage) const {
  return MapBridgeY(stage, BridgeSpans(), Space().Content, _visualSettings->BridgeVerticalOffset2);
}

float MapController::ScrollPosition() const {
  return _scrollRect->NormalizedPosition(engine::Axis::Vertical);
}

void MapController::SetScrollPosition(float position) {
  _scrollRect->SetNormalizedPosition(engine::Axis::Vertical, position);
  // Read back and stored here because OnScrolled records nothing during a rotation; otherwise
  // FinishRotation would undo a move made meanwhile.
  _normalizedScrollPosition = _scrollRect->NormalizedPosition();
}

void MapController::GoToLevel(std::int32_t levelIndex, std::int32_t stage, bool animated, base::Action done) {
  if (levelIndex < 0 || levelIndex >= LevelsCount()) {
    // Only an animated call reports back: the instant path never calls done, whether the index is
    // good or not.
    if (animated && done) done();
    return;
  }
  const MapLevel& level = *_levels[std::size_t(levelIndex)];
  const engine::Node& node = level.Parent()->GetNode();
  const engine::Node& slot = *level.GetNode().Parent();
  // The slot is anchored at a fraction of the node's height: a node at y 1000 and 400 high, with a
  // slot anchored at 0.25 and offset by 10, gives 1000 + 10 + 100 = 1110.
  const float levelY = node.AnchoredPosition().y + slot.AnchoredPosition().y + node.Size().y * slot.AnchorMin().y;
  const float position =
      MapLevelScrollPosition(levelY, stage, BridgeSpans(), Space(), _visualSettings->BridgeVerticalOffset2);
  if (!animated) {
    SetScrollPosition(position);
    SetBridgesPercent(position, false);
    return;
  }
  const engine::Vec2 target{_scrollRect->NormalizedPosition().x, position};
  _animationSequence = engine::Tweens::Scroll(*_scrollRect, target, 0.3f).Unscaled().OnComplete(this, [done] {
    if (done) done();
  });
}

void MapController::GoToBridge(std::int32_t index) {
  SetScrollPosition(MapBridgeScrollPosition(index, BridgeSpans(), Space(), _visualSettings->BridgeVerticalOffset2));
}

bool MapController::RunUnlockAnimation(std::int32_t bridgeIndex, base::Action done) {
  // False means that nothing started and done was dropped, so the caller has to go on by itself.
  // True means that done runs when the scroll ends, unless Clear comes first.
  if (_isAnimationPlaying || !IsUnlockAnimation(bridgeIndex)) return false;
  _isAnimationPlaying = true;
  _scrollRect->StopMovement();
  _scrollRect->SetEnabled(false);
  _onAnimationUnlockDone = std::move(done);
  _bridge = _stageBridges[std::size_t(bridgeIndex)];
  const engine::Node& node = _bridge->GetNode();
  _bridgePosTopY = node.AnchoredPosition().y + node.Size().y;
  if (_bridge->IsUnlocked()) {
    // An open lock plays no step to wait for; the map still scrolls up to the bridge, and the caller goes on.
    OnBridgeState(BridgeState::LockerUnlock);
    return true;
  }
  _bridge->SetState(true, true, base::Guard(this, &MapController::OnBridgeState));
  return true;
}

void MapController::OnBridgeState(BridgeState state) {
  // Other steps are passed over; the scroll waits for the lock to open. _bridge is null after
  // EndUnlock, so a late step does nothing.
  if (state != BridgeState::LockerUnlock || !_bridge) return;
  const MapScrollSpace space = Space();
  // Capped at 1, so a bridge near the top does not scroll past the end: 1.08 becomes 1.
  const float to = std::min(space.Normalized(_bridgePosTopY - _visualSettings->BridgeVerticalOffset), 1.0f);
  const float from = ScrollPosition();
  engine::ScrollView& scroll = *_scrollRect;
  // The clouds follow the same curve as the scroll, so that they part as the stage comes into view.
  _animationSequence = engine::Sequence(this)
                           .Append(engine::Tweens::ScrollY(scroll, to, _scrollAnimationDuration)
                                       .Eased(_scrollAnimationEase)
                                       .OnComplete(this, [this] { OnUnlockScrolled(); }))
                           .Join(engine::Tweens::Value(this, from, to, _scrollAnimationDuration,
                                                       [this](float value) { SetBridgesPercent(value, true); })
                                     .Eased(_scrollAnimationEase))
                           .Unscaled();
}

void MapController::OnUnlockScrolled() {
  // The unlock's state is cleared before done is called, so done can start the next scroll or
  // unlock without meeting this one.
  const base::Action done = std::exchange(_onAnimationUnlockDone, nullptr);
  _bridge = nullptr;
  _isAnimationPlaying = false;
  _scrollRect->SetEnabled(true);
  if (done) done();
}

void MapController::SetBridgesPercent(float position, bool animated) {
  for (const auto& bridge : _stageBridges) {
    if (bridge) bridge->SetPercent(position, animated);
  }
}

void MapController::OnScrolled(engine::Vec2 position) {
  // During a rotation the changing layout can shift the scroll by itself, and recording that would
  // lose the place to go back to. The bridges follow the scroll in both cases.
  if (!_isRotation) {
    _normalizedScrollPosition = position;
    core::ZDebug::Log(base::Format("[CheckScroll] {0:N}", position.y));
  }
  SetBridgesPercent(position.y, true);
}

void MapController::ApplyScrollRectValues() {
  const MapScrollSpace space = Space();
  for (const auto& bridge : _stageBridges) {
    if (bridge) bridge->ApplyScrollRectValues(space.Viewport, space.Content);
  }
}

// The remembered place is put back at once and again in FinishRotation. A second rotation within
// those frames stops the first routine, whose done then never runs; the new one takes over.
void MapController::OnRotate(ui::ZorScreenOrientation orientation, base::Action done) {
  _isRotation = true;
  ApplyScrollRectValues();
  for (const auto& node : _nodes) {
    if (node) node->OnOrientationChanged(orientation);
  }
  _scrollRect->SetNormalizedPosition(_normalizedScrollPosition);
  _rotation.Stop();
  _rotation = StartRoutine(FinishRotation(std::move(done)));
}

engine::Routine MapController::FinishRotation(base::Action done) {
  // The layout settles over the next frames; the remembered place is put back once it has.
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  // Cleared before the scroll is set, so that OnScrolled records positions again. The callback
  // comes last, so a scroll it makes is the one that stays.
  _isRotation = false;
  _scrollRect->SetNormalizedPosition(_normalizedScrollPosition);
  if (done) done();
}

}  // namespace tessaly::liveops
