#pragma once

#include "engine/drawing/graphic.h"
#include "presentation/themes/themed_single_base.h"
#include "ui/screen/device_specific_component.h"
#include "ui/widgets/abstract_widget_controller.h"
#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::ui {
class DeviceSpecificGridLayoutSettings;
class IColorProvider;
class ZorButton;
}  // namespace tessaly::ui

// A window that is swiped in and out, and its parts: the smallest subclasses of bases that the library leaves open.

namespace tessaly::showcase {

/// Colours the graphic on its node.
class SampleThemedTint final : public presentation::ThemedSingleBase<engine::Graphic> {
  void OnApply() override;
};

/// Lays the grid on its node out for the device.
class SampleGrid final : public ui::DeviceSpecificComponent {
 public:
  void Describe(base::Fields& fields) override;

 private:
  void OnAwake() override;
  void OnOrientationChanged(ui::ZorScreenOrientation /*orientation*/) override { OnAwake(); }

  base::Ref<ui::DeviceSpecificGridLayoutSettings> _value;
};

/// A card that fades in, with a title in the colour of its icon.
class SampleWidget final : public ui::AbstractWidgetController {
 public:
  void Describe(base::Fields& fields) override;

  base::Ref<engine::CanvasGroup> Group() const override { return _group; }
  base::Ref<engine::Node> ContentParent() const override { return &GetNode(); }
  void Subscribe() override {}
  void Unsubscribe() override {}
  void Show() override;
  void Hide() override { OnHide.Raise(); }
  void LaunchAnimation(base::Action onComplete) override;

 private:
  base::Ref<engine::CanvasGroup> _group;
  base::Ref<ui::IColorProvider> _accent;
  base::Ref<engine::Graphic> _title;
};

class SampleWeek final : public ui::AbstractWindowViewController {
 public:
  static constexpr float kSwipeSeconds = 0.35f;

  void Describe(base::Fields& fields) override;
  std::string ScreenId() const override { return "sample_week"; }

 private:
  void OnInit() override;
  void AfterShow() override;
  void AfterHide() override { _widget->Hide(); }
  void OnSubscribe() override { _manager->SetOnEscape(base::Guard(this, &SampleWeek::Leave)); }
  void Leave();

  base::Ref<ui::ZorButton> _back;
  base::Ref<ui::AbstractWidgetController> _widget;
};

}  // namespace tessaly::showcase
