/*
 * Adapters that hand a widget the data kept since construction and change how it is shown. The
 * tournaments' widget stays clear until its animation shows it; an event's widget shows as usual,
 * then starts its own animation one frame later.
 */
#include "shell/windows/win/widgets/feature_widget_adapters.h"

#include <algorithm>

#include "core/extensions/delays.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "ui/widgets/abstract_widget_controller.h"

namespace tessaly::shell {
namespace {

constexpr float kMinTournamentsDelay = 0.3f;

}  // namespace

void WidgetProvider::Describe(base::Fields& fields) {
  fields.Required("tournamentsWidget", _tournamentsWidget);
}

base::Ref<ui::AbstractWidgetController> WidgetProvider::TournamentsWidget() const {
  return _tournamentsWidget.Get();
}

void TournamentsWidgetAdapter::PrepareForShowAnimation() {
  // The base class would show the widget here at full alpha; this one leaves `Show` to the
  // sequence.
  Controller()->Group()->SetAlpha(0);
}

void TournamentsWidgetAdapter::InitializeAdapterInternal(const WidgetAdapterData& /*data*/) {
  Controller()->Initialize(_widgetData);
}

engine::Tween TournamentsWidgetAdapter::AnimateAppearWidget(ui::AbstractWidgetController& widget, float delay,
                                                            float duration, base::Action onComplete) {
  // The steps below need time even when no delay is asked for. A delay of 0 becomes 0.3: the
  // widget is shown at 0.15, hidden and shown again at 0.225, and starts to arrive at 0.3.
  delay = std::max(delay, kMinTournamentsDelay);
  const engine::Sequence sequence(widget);
  sequence.TiedTo(this);
  // Shown twice while still clear, so that the second show starts from a settled layout.
  sequence.Wait(delay / 2).Call([this] { Show(); });
  sequence.Wait(delay / 4).Call([this] {
    Hide();
    Show();
  });
  return AppendArrival(sequence.Wait(delay / 4), widget, duration, std::move(onComplete));
}

void EventsWinScreenWidgetAdapter::Show() {
  // Read first, since the base call sets the flag. A repeated `Show` must not launch the animation
  // again.
  const bool wasShown = IsShown();
  WinScreenWidgetAdapterBase::Show();
  if (wasShown || !Controller()) return;
  // Routines of the widget end with it, so the call needs no guard.
  core::DelayFrames(
      *Controller(),
      [widget = Controller()] {
        if (widget) widget->LaunchAnimation(nullptr);
      },
      1);
}

void EventsWinScreenWidgetAdapter::InitializeAdapterInternal(const WidgetAdapterData& /*data*/) {
  Controller()->Initialize(_widgetData);
}

}  // namespace tessaly::shell
