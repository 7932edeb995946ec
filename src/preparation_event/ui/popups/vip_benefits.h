#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"
#include "engine/drawing/image.h"
#include "engine/scene/component.h"
#include "engine/text/text_graphic.h"
#include "engine/tween/tween.h"
#include "ui/effects/steady_rotation.h"
#include "ui/widgets/abstract_window_content.h"

namespace tessaly::events {
class CommonUiTimer;
}

namespace tessaly::preparation_event {

class EventPreparationController;
class PreparationEvent;

/// One thing that VIP mode gives, as the host window describes it.
struct EventPreparationVipBenefitData {
  std::uint32_t Type = 0;
  base::Ref<engine::Sprite> Sprite;
  std::string Description;
};

/// What a host window hands the VIP benefits content: the event, its benefits and where the window was opened from.
struct EventPreparationVipBenefitsContentData {
  /// The type controller of the run, whose processor knows the event.
  EventPreparationController* Controller = nullptr;
  std::uint32_t EventId = 0;
  std::vector<EventPreparationVipBenefitData> VipBenefitsData;
  std::string Placement;
};

/// One row of the benefits list, shown for the benefits of its type.
class EventPreparationVipBenefitBase : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  std::uint32_t Type() const { return _type; }
  engine::Image* Icon() const { return _icon.Get(); }
  virtual void SetData(const base::Ref<engine::Sprite>& sprite, const std::string& description) = 0;

 private:
  std::uint32_t _type = 0;
  base::Ref<engine::Image> _icon;
};

/// A row with a picture and a text.
class EventPreparationVipBenefit final : public EventPreparationVipBenefitBase {
 public:
  void Describe(base::Fields& fields) override;
  void SetData(const base::Ref<engine::Sprite>& sprite, const std::string& description) override;

 private:
  base::Ref<engine::TextGraphic> _description;
};

/// A row that shows the VIP extra time: still, as a whole, while the event runs, and counting down once it has
/// finished. Its description is the countdown's mask.
class EventPreparationVipBenefitWithTimer final : public EventPreparationVipBenefitBase {
 public:
  void Describe(base::Fields& fields) override;

  void Initialize(std::shared_ptr<PreparationEvent> event) { _event = std::move(event); }
  void SetData(const base::Ref<engine::Sprite>& sprite, const std::string& description) override;
  void StopTimer();

 private:
  base::Ref<events::CommonUiTimer> _timer;
  std::shared_ptr<PreparationEvent> _event;
};

/// What VIP mode gives, inside a host window, for an event that runs or has just ended without it.
class EventPreparationVipBenefitsContent final : public ui::AbstractWindowContent {
 public:
  void Describe(base::Fields& fields) override;

  void OnInit(const std::any& data) override;
  void OnSubscribe() override {}
  void OnUnsubscribe() override {}
  void ShowLogic() override;
  void HideLogic() override;
  void OnUnload() override {}
  void OnOrientationChanged() override {}

  bool IsInitialized() const { return _isInitialized; }

 private:
  std::vector<base::Ref<EventPreparationVipBenefitBase>> _benefits;
  std::shared_ptr<PreparationEvent> _event;
  std::optional<EventPreparationVipBenefitsContentData> _data;
  bool _isInitialized = false;
};

/// Breathes: scales to `scale` and back, forever, while enabled.
class EventPreparationVipBenefitParticlesScaling final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

 protected:
  void OnEnable() override;
  void OnDisable() override { _tween.Pause(); }
  void OnDestroy() override { _tween.Complete(); }

 private:
  float _scale = 1.1f;
  float _duration = 1;
  engine::Tween _tween;
};

/// Turns at a steady rate while enabled.
class EventPreparationVipBenefitRaysRotation final : public ui::SteadyRotation {
 public:
  EventPreparationVipBenefitRaysRotation() : SteadyRotation(20, Ending::Complete) {}
};

}  // namespace tessaly::preparation_event
