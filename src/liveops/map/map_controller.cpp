#include "liveops/map/map_controller.h"

#include "core/screen/screen_utils.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/scroll_view.h"
#include "liveops/map/map_elements.h"
#include "liveops/map/map_stage_bridge.h"
#include "liveops/map/map_visual_settings.h"

namespace tessaly::liveops {

void MapController::Describe(base::Fields& fields) {
  fields.Required("scrollRect", _scrollRect);
  fields.Required("holder", _holder);
  fields.Required("visualSettings", _visualSettings);
  fields.Optional("scrollAnimationDuration", _scrollAnimationDuration);
}

void MapController::OnDestroy() {
  Clear();
}

void MapController::CreateMap(const MapBuildSettings& settings, MapLevel::ClickCallback onClick) {
  if (!std::exchange(_isSubscribed, true)) _scrollRect->ValueChanged.Subscribe(this, &MapController::OnScrolled);
  Clear();
  _map = BuildLiveOpsMap(settings, *_visualSettings, *_holder, onClick, core::ScreenUtils::IsTablet(),
                         core::ScreenUtils::IsLandscape());
  const MapScrollSpace space = Space();
  for (const auto& bridge : _map.Bridges) bridge->ApplyScrollRectValues(space.Viewport, space.Content);
}

void MapController::Clear() {
  EndUnlock();
  for (const auto& level : _map.Levels) {
    if (level) level->CloseLogic();
  }
  for (const auto& bridge : _map.Bridges) {
    if (bridge) bridge->CloseLogic();
  }
  for (const auto& object : _map.Objects) {
    if (object) object->Destroy();
  }
  _map = {};
}

void MapController::EndUnlock() {
  _animationSequence.Kill();
  _bridge = nullptr;
  _onAnimationUnlockDone = nullptr;
  if (std::exchange(_isAnimationPlaying, false) && _scrollRect) _scrollRect->SetEnabled(true);
}

void MapController::SetLevelState(std::int32_t levelIndex, MapLevelState state, bool animated, base::Action callback) {
  if (levelIndex < 0 || levelIndex >= LevelsCount()) {
    if (callback) callback();
    return;
  }
  _map.Levels[std::size_t(levelIndex)]->SetState(state, animated, std::move(callback));
}

base::Ref<MapStageBridge> MapController::GetBridgeByIndex(std::int32_t index) const {
  return IsUnlockAnimation(index) ? _map.Bridges[std::size_t(index)] : nullptr;
}

MapScrollSpace MapController::Space() const {
  const auto viewport = _scrollRect->Viewport();
  return {_holder->Size().y, viewport ? viewport->Size().y : _scrollRect->GetNode().Size().y};
}

std::vector<MapBridgeSpan> MapController::BridgeSpans() const {
  std::vector<MapBridgeSpan> spans;
  for (const auto& bridge : _map.Bridges) {
    spans.push_back({bridge->GetNode().AnchoredPosition().y, bridge->GetNode().Size().y});
  }
  return spans;
}

float MapController::ScrollPosition() const {
  return _scrollRect->NormalizedPosition(engine::Axis::Vertical);
}

void MapController::ScrollTo(float position, bool animated, float seconds, engine::Ease ease, base::Action done) {
  if (!animated) {
    _scrollRect->SetNormalizedPosition(engine::Axis::Vertical, position);
    SetBridgesPercent(position, false);
    return;
  }
  engine::ScrollView& scroll = *_scrollRect;
  _animationSequence = engine::Tweens::Value(this, ScrollPosition(), position, seconds,
                                             [this, &scroll](float value) {
                                               scroll.SetNormalizedPosition(engine::Axis::Vertical, value);
                                               SetBridgesPercent(value, true);
                                             })
                           .Eased(ease)
                           .Unscaled()
                           .OnComplete(this, [done] {
                             if (done) done();
                           });
}

void MapController::GoToLevel(std::int32_t levelIndex, std::int32_t stage, bool animated, base::Action done) {
  if (levelIndex < 0 || levelIndex >= LevelsCount()) {
    if (animated && done) done();
    return;
  }
  const MapLevel& level = *_map.Levels[std::size_t(levelIndex)];
  const engine::Node& node = level.Node()->GetNode();
  const engine::Node& slot = *level.GetNode().Parent();
  const float levelY = node.AnchoredPosition().y + slot.AnchoredPosition().y + node.Size().y * slot.AnchorMin().y;
  const float position =
      MapLevelScrollPosition(levelY, stage, BridgeSpans(), Space(), _visualSettings->BridgeVerticalOffset2);
  ScrollTo(position, animated, 0.3f, engine::Ease::OutQuad, std::move(done));
}

void MapController::GoToBridge(std::int32_t index) {
  const float position = MapBridgeScrollPosition(index, BridgeSpans(), Space(), _visualSettings->BridgeVerticalOffset2);
  ScrollTo(position, false, 0, engine::Ease::Linear, nullptr);
}

bool MapController::RunUnlockAnimation(std::int32_t bridgeIndex, base::Action done) {
  if (_isAnimationPlaying || !IsUnlockAnimation(bridgeIndex)) return false;
  _isAnimationPlaying = true;
  _scrollRect->StopMovement();
  _scrollRect->SetEnabled(false);
  _onAnimationUnlockDone = std::move(done);
  _bridge = _map.Bridges[std::size_t(bridgeIndex)];
  if (_bridge->IsUnlocked()) {
    // An unlocked lock plays no step to wait for: scroll to the bridge at once.
    OnBridgeState(StageBridgeAnimationState::LockerUnlock);
    return true;
  }
  _bridge->SetState(true, true, base::Guard(this, &MapController::OnBridgeState));
  return true;
}

void MapController::OnBridgeState(StageBridgeAnimationState state) {
  if (state != StageBridgeAnimationState::LockerUnlock || !_bridge) return;
  const engine::Node& node = _bridge->GetNode();
  const float position = MapUnlockScrollPosition({node.AnchoredPosition().y, node.Size().y}, Space(),
                                                 _visualSettings->BridgeVerticalOffset);
  ScrollTo(position, true, _scrollAnimationDuration, engine::Ease::InOutCubic, base::Guard(this, [this] {
             const base::Action done = std::exchange(_onAnimationUnlockDone, nullptr);
             _bridge = nullptr;
             _isAnimationPlaying = false;
             _scrollRect->SetEnabled(true);
             if (done) done();
           }));
}

void MapController::SetBridgesPercent(float position, bool animated) {
  for (const auto& bridge : _map.Bridges) {
    if (bridge) bridge->SetPercent(position, animated);
  }
}

void MapController::OnScrolled(engine::Vec2 position) {
  SetBridgesPercent(position.y, true);
}

}  // namespace tessaly::liveops
