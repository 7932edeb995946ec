#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "preparation_event/rules/widget_progress.h"
#include "preparation_event/ui/widgets/event_preparation_widget_base.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::engine {
class HorizontalLayoutGroup;
class Image;
}  // namespace tessaly::engine

namespace tessaly::preparation_event {

class EventPreparationWidgetProgress;

/// The default win-screen widget: the bar towards the next gift of the level chain and the button to the event.
/// After a level that advanced the event, `LaunchAnimation` fills the bar by one level and, when that ended a
/// reward, flies the gift to the button, shows the badge, and starts the bar over for the next reward, or shows the
/// completed label once the chain is done.
class EventPreparationWidget final : public EventPreparationWidgetBase {
 public:
  void Describe(base::Fields& fields) override;

  void LaunchAnimation(base::Action onComplete) override;
  const WidgetProgress& Progress() const { return _data; }

 protected:
  void OnInitialized() override;
  void OnShown() override;
  void OnHidden() override { StopAnimation(); }
  void OnClick() override;
  void OnDestroy() override;

 private:
  presentation::OutsideText GetProgressText(int points, int target) const;
  void ShowCompleted(bool isCompleted);
  void StopAnimation();
  void AppendGiftFlight(const engine::Sequence& sequence, engine::Node& copy);
  void AppendCompletion(const engine::Sequence& sequence);
  void AppendNextReward(const engine::Sequence& sequence);

  base::Ref<engine::Node> _giftBoxAnimationTarget;
  base::Ref<engine::Node> _actionButtonRect;
  base::Ref<engine::Node> _badge;
  base::Ref<engine::Image> _giftBox;
  base::Ref<engine::CanvasGroup> _checkbox;
  base::Ref<EventPreparationWidgetProgress> _progress;
  base::Ref<engine::CanvasGroup> _completed;
  base::Ref<engine::TextGraphic> _buttonText;
  base::Ref<engine::Node> _buttonTextTransform;
  base::Ref<engine::HorizontalLayoutGroup> _buttonHorizontalLayoutGroup;
  float _maxButtonTextWidth = 120;
  float _maxButtonTextHeight = 40;

  engine::Tween _sequence;
  base::Ref<engine::Node> _giftCopy;
  WidgetProgress _data;
};

}  // namespace tessaly::preparation_event
