#pragma once

#include <any>

#include "engine/assets/lazy.h"
#include "engine/scene/asset.h"
#include "shell/windows/win/widgets/win_screen_widget_adapter_base.h"

namespace tessaly::shell {

/// Names the template of the tournaments' widget, which is loaded only when a result screen first needs it.
class WidgetProvider final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;
  base::Ref<ui::AbstractWidgetController> TournamentsWidget() const;

 private:
  engine::Lazy<ui::AbstractWidgetController> _tournamentsWidget;
};

/// The widget gets the adapter's data.
class TournamentsWidgetAdapter final : public WinScreenWidgetAdapterBase {
 public:
  /// The widget is initialised with `widgetData`, its provider's.
  TournamentsWidgetAdapter(base::Ref<ui::AbstractWidgetController> widgetTemplate, WidgetAdapterData data,
                           std::any widgetData)
      : WinScreenWidgetAdapterBase(std::move(widgetTemplate), data), _widgetData(std::move(widgetData)) {}

  /// Only makes it clear: the animation shows it.
  void PrepareForShowAnimation() override;

 private:
  void InitializeAdapterInternal(const WidgetAdapterData& data) override;
  engine::Tween AnimateAppearWidget(ui::AbstractWidgetController& widget, float delay, float duration,
                                    base::Action onComplete) override;

  std::any _widgetData;
};

/// The widget of one running event, which gets that event's data. A frame after it shows, once its layout has
/// settled, the widget plays its animation, if it has one.
class EventsWinScreenWidgetAdapter final : public WinScreenWidgetAdapterBase {
 public:
  EventsWinScreenWidgetAdapter(base::Ref<ui::AbstractWidgetController> widgetTemplate, WidgetAdapterData data,
                               std::any widgetData)
      : WinScreenWidgetAdapterBase(std::move(widgetTemplate), data), _widgetData(std::move(widgetData)) {}

  void Show() override;

 private:
  void InitializeAdapterInternal(const WidgetAdapterData& data) override;

  std::any _widgetData;
};

}  // namespace tessaly::shell
