/*
 * Shared groundwork for the panels of a result screen. A derived class must say how its widget is
 * filled and may change how it appears; building, showing, size watching and removal are done
 * here. `Initialize` comes first, since `Subscribe`, `Show` and the animations work on the widget
 * it makes.
 */
#pragma once

#include "engine/scene/routine.h"
#include "shell/windows/win/widgets/win_screen_widget_adapter.h"

namespace tessaly::shell {

/// Builds a widget in a container of its own, and watches its height for as long as it is shown.
class WinScreenWidgetAdapterBase : public base::Object, public IWinScreenWidgetAdapter {
 public:
  WinScreenWidgetAdapterBase(base::Ref<ui::AbstractWidgetController> widgetTemplate, WidgetAdapterData data);

  const WidgetAdapterData& AdapterData() const override { return _data; }
  base::Ref<ui::AbstractWidgetController> Controller() const override { return _widgetControllerInstance; }
  base::Ref<engine::Node> EmptySpace() const override { return _emptySpace; }
  base::Ref<engine::Node> Container() const override { return _container; }

  base::Ref<ui::AbstractWidgetController> Initialize(const WidgetPositioningData& positioningData) override;
  void UnInitialize() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void Show() override;
  void Hide() override;

  void PrepareForShowAnimation() override;
  // Lets a derived `Show` tell a first call from a repeated one.
  bool IsShown() const { return _isShown; }
  engine::Tween GetAppearAnimation(float delay, float& nextWidgetAppearDelay, base::Action onCompleted) override;

 protected:
  // Called once for each widget built, after the layout has given it its width.
  virtual void InitializeAdapterInternal(const WidgetAdapterData& data) = 0;
  // `delay` and `duration` are in seconds. An override must see that `onComplete` is run, which
  // `AppendArrival` does.
  virtual engine::Tween AnimateAppearWidget(ui::AbstractWidgetController& widget, float delay, float duration,
                                            base::Action onComplete);
  /// Ends `sequence` with the widget sinking into its place as it fades in.
  static engine::Tween AppendArrival(const engine::Sequence& sequence, ui::AbstractWidgetController& widget,
                                     float duration, base::Action onComplete);

 private:
  engine::Routine CheckSize();

  base::Ref<ui::AbstractWidgetController> _widgetTemplate;
  WidgetAdapterData _data;
  // Empty before `Initialize` and again after `UnInitialize`, like the two nodes below.
  base::Ref<ui::AbstractWidgetController> _widgetControllerInstance;
  base::Ref<engine::Node> _emptySpace;
  base::Ref<engine::Node> _container;
  engine::RoutineHandle _sizeCheck;
  // The height last reported or first measured; 0 means none yet.
  float _cachedHeight = 0;
  bool _isShown = false;
};

}  // namespace tessaly::shell
