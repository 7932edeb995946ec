/*
 * Orders the adapters once, in the constructor, and then passes each call of the screen to them in
 * that order. `InitializeWidgets` has to come before the widgets are shown or subscribed, as it
 * makes them. Size changes of single widgets are merged into one event for the screen.
 */
#include "shell/windows/win/widgets/widgets_view_controller.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "ui/widgets/abstract_widget_controller.h"

namespace tessaly::shell {

WidgetsViewController::WidgetsViewController(WidgetAdapters adapters, WidgetPositioningData positioningData)
    : _adapters(std::move(adapters)), _positioningData(std::move(positioningData)) {
  // Equal priorities keep the order they were given in: 2, 1a, 1b becomes 1a, 1b, 2.
  std::ranges::stable_sort(_adapters, {}, [](const auto& adapter) { return adapter->AdapterData().Priority; });
}

void WidgetsViewController::InitializeWidgets() {
  int index = 0;
  for (const auto& adapter : _adapters) {
    adapter->Initialize(_positioningData);
    adapter->Container()->SetSiblingIndex(index++);
    // The spacer separates a widget from the next, so the last one's is switched off.
    adapter->EmptySpace()->SetActive(adapter != _adapters.back());
  }
  if (!_adapters.empty()) {
    base::Event<>& lastShown = _adapters.back()->Controller()->OnShow;
    // Dropping the old subscription first keeps it single when this runs again; otherwise the
    // event would be raised twice.
    lastShown.UnsubscribeAll(this);
    lastShown.Subscribe(this, [this] { OnAllWidgetsShown.Raise(); });
  }
  OnWidgetSizeChanged.Raise();
}

void WidgetsViewController::ShowWidgets() {
  for (const auto& adapter : _adapters) {
    adapter->Show();
    // `Show` ignores a widget already shown, and the subscription is replaced, not added to.
    adapter->WidgetSizeChanged.UnsubscribeAll(this);
    adapter->WidgetSizeChanged.Subscribe(this, [this] { OnWidgetSizeChanged.Raise(); });
  }
}

void WidgetsViewController::HideWidgets() {
  for (const auto& adapter : _adapters) {
    adapter->Hide();
    adapter->WidgetSizeChanged.UnsubscribeAll(this);
  }
}

void WidgetsViewController::SubscribeWidgets() {
  for (const auto& adapter : _adapters) adapter->Subscribe();
}

void WidgetsViewController::UnsubscribeWidgets() {
  for (const auto& adapter : _adapters) adapter->Unsubscribe();
}

void WidgetsViewController::OnOrientationChanged() {
  for (const auto& adapter : _adapters) {
    // An adapter not yet initialised has no widget and is skipped.
    if (const auto widget = adapter->Controller()) widget->OnOrientationChanged();
  }
}

}  // namespace tessaly::shell
