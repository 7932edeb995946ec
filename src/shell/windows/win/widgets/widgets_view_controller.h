#pragma once

#include "shell/windows/win/widgets/win_screen_widget_adapter.h"

namespace tessaly::shell {

/// Stacks the widgets of one result screen by priority, and drives them together.
class WidgetsViewController final : public base::Object {
 public:
  base::Event<> OnWidgetSizeChanged;
  /// The lowest widget has shown itself.
  base::Event<> OnAllWidgetsShown;

  WidgetsViewController(WidgetAdapters adapters, WidgetPositioningData positioningData);

  // These two run again whenever a popup over the screen has closed, and then change nothing.
  void InitializeWidgets();
  void ShowWidgets();

  void HideWidgets();
  void SubscribeWidgets();
  void UnsubscribeWidgets();
  void OnOrientationChanged();

 private:
  WidgetAdapters _adapters;
  WidgetPositioningData _positioningData;
};

}  // namespace tessaly::shell
