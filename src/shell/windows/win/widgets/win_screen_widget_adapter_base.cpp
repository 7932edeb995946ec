/*
 * Carries a widget from its template to the screen and away again. `Initialize` builds it, `Show`
 * starts a routine that compares its height frame by frame and reports changes, and `Hide` stops
 * that routine. For the entrance, `GetAppearAnimation` sets the timing and calls
 * `AnimateAppearWidget`, which a derived class may replace while still ending with
 * `AppendArrival`.
 */
#include "shell/windows/win/widgets/win_screen_widget_adapter_base.h"

#include <cmath>

#include "core/utils/routine_manager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/layout/layout_element.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "ui/widgets/abstract_widget_controller.h"

namespace tessaly::shell {
namespace {

constexpr float kHeightAnimationDistance = 40;
constexpr float kWidgetShowDuration = 0.5f;
/// The share of the duration after which the ease has covered most of the way.
constexpr float kEaseHalf = 0.25f;
// Height differences up to this size count as none, so tiny shifts of the layout raise no event.
constexpr float kSizeThreshold = 0.1f;

}  // namespace

WinScreenWidgetAdapterBase::WinScreenWidgetAdapterBase(base::Ref<ui::AbstractWidgetController> widgetTemplate,
                                                       WidgetAdapterData data)
    : _widgetTemplate(std::move(widgetTemplate)), _data(data) {}

base::Ref<ui::AbstractWidgetController> WinScreenWidgetAdapterBase::Initialize(
    const WidgetPositioningData& positioningData) {
  // A second call returns the same widget, and the derived class does not fill it again.
  if (_widgetControllerInstance) return _widgetControllerInstance;
  _container = &engine::Instantiate(*positioningData.ContainerTemplate, positioningData.Root);
  _widgetControllerInstance = &engine::Instantiate(*_widgetTemplate, _container);
  // Made after the widget in the same container, so it comes below it.
  _emptySpace = &engine::Instantiate(*positioningData.EmptySpaceTemplate, _container);
  // The column gives the widget its width; a widget that measures or breaks its texts does so for that width.
  engine::RebuildLayoutNow(*positioningData.Root);
  InitializeAdapterInternal(_data);
  return _widgetControllerInstance;
}

void WinScreenWidgetAdapterBase::UnInitialize() {
  if (!_container) return;
  // The widget and the spacer were built inside the container and go with it, so all three
  // references are cleared.
  _container->Destroy();
  _container = _emptySpace = nullptr;
  _widgetControllerInstance = nullptr;
  _sizeCheck.Stop();
  _isShown = false;
}

void WinScreenWidgetAdapterBase::Subscribe() {
  _widgetControllerInstance->Subscribe();
}

void WinScreenWidgetAdapterBase::Unsubscribe() {
  // Unlike `Subscribe`, this may be called when there is no widget, for instance after
  // `UnInitialize`.
  if (_widgetControllerInstance) _widgetControllerInstance->Unsubscribe();
}

void WinScreenWidgetAdapterBase::Show() {
  // The flag lets only the first of several calls through, so there is never a second size check
  // running beside the first.
  if (std::exchange(_isShown, true)) return;
  _widgetControllerInstance->Show();
  _sizeCheck = core::RoutineManager::StartCor(CheckSize());
}

void WinScreenWidgetAdapterBase::Hide() {
  if (!std::exchange(_isShown, false)) return;
  _sizeCheck.Stop();
  if (_widgetControllerInstance) _widgetControllerInstance->Hide();
}

engine::Routine WinScreenWidgetAdapterBase::CheckSize() {
  for (bool isFirstPass = true;; isFirstPass = false) {
    // The height is read at the end of the frame, once that frame's layout is done.
    co_await engine::EndOfFrame();
    if (!_widgetControllerInstance || !_widgetControllerInstance->ContentParent()) co_return;
    const float height = _widgetControllerInstance->ContentParent()->Size().y;
    // The first height is only remembered. If it is 120, nothing is raised; 120.05 is ignored, and
    // 150 raises the event. After a hide and a new show the old height is kept, so a change in
    // between is reported.
    if (isFirstPass && _cachedHeight < kSizeThreshold) _cachedHeight = height;
    // The cached height stays as it was here, so small steps add up until together they pass the
    // threshold.
    if (std::abs(height - _cachedHeight) <= kSizeThreshold) continue;
    _cachedHeight = height;
    WidgetSizeChanged.Raise();
  }
}

void WinScreenWidgetAdapterBase::PrepareForShowAnimation() {
  Show();
  _widgetControllerInstance->Group()->SetAlpha(1);
}

engine::Tween WinScreenWidgetAdapterBase::GetAppearAnimation(float delay, float& nextWidgetAppearDelay,
                                                             base::Action onCompleted) {
  // The next widget may begin after 0.5 * 0.25 = 0.125 seconds, while this one is still settling.
  nextWidgetAppearDelay = kWidgetShowDuration * kEaseHalf;
  // Fades still running on the group are brought to their end first, so they don't compete with
  // the new one.
  engine::Tweens::KillAll(_widgetControllerInstance->Group(), /*complete=*/true);
  return AnimateAppearWidget(*_widgetControllerInstance, delay, kWidgetShowDuration, std::move(onCompleted));
}

engine::Tween WinScreenWidgetAdapterBase::AnimateAppearWidget(ui::AbstractWidgetController& widget, float delay,
                                                              float duration, base::Action onComplete) {
  const engine::Sequence sequence(widget);
  // With no delay the arrival starts at once.
  if (delay > 0) sequence.Wait(delay);
  return AppendArrival(sequence, widget, duration, std::move(onComplete));
}

engine::Tween WinScreenWidgetAdapterBase::AppendArrival(const engine::Sequence& sequence,
                                                        ui::AbstractWidgetController& widget, float duration,
                                                        base::Action onComplete) {
  engine::Node& node = widget.GetNode();
  // Read while the sequence is being built, not when it plays, so the widget must already be in
  // its place. From y = -100 it starts at -60 and sinks back.
  const engine::Vec2 place = node.AnchoredPosition();
  const engine::Vec2 above = place + engine::Vec2{0, kHeightAnimationDistance};
  const auto move = [&node](engine::Vec2 position) { node.SetAnchoredPosition(position); };
  return sequence.Append(engine::Tweens::Value(node, above, place, duration, move).Eased(engine::Ease::OutExpo))
      .Join(engine::Tweens::Fade(widget.Group(), 1, duration)
                .Eased(engine::Ease::OutExpo)
                .OnComplete(std::move(onComplete)));
}

}  // namespace tessaly::shell
