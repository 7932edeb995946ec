#pragma once

#include <optional>

#include "base/event.h"
#include "base/ref.h"
#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "preparation_event/ui/screen/event_preparation_level_data.h"

namespace tessaly::preparation_event {

/// The animated changes of a levels-panel item between a few pairs of states: a locked reward opening, the current
/// one getting its text and gift, and the VIP icon growing in and settling into its frame. Other pairs have none.
class EventPreparationLevelItemTransition final : public engine::Component {
 public:
  static constexpr float DurationDefault = 0.4f;
  static constexpr float Duration12 = 0.2f;
  static constexpr float Duration6 = 0.1f;
  static constexpr float Duration5 = 0.083333336f;

  void Describe(base::Fields& fields) override;

  /// `updateView` redraws the item's state graphics; the end steps run also when the sequence is cut short.
  std::optional<engine::Sequence> GetSequence(EventPreparationLevelState lastState, EventPreparationLevelState state,
                                              base::Action updateView, base::Action onComplete);

 private:
  /// Up, down and back to 1, after what the sequence holds.
  void AppendBounce(engine::Sequence& sequence, engine::Node& first, engine::Node& second) const;

  engine::Vec2 _scaleUp = engine::Vec2::Uniform(1.05f);
  engine::Vec2 _scaleDown = engine::Vec2::Uniform(0.88f);
  base::Ref<engine::Node> _bigBackground;
  base::Ref<engine::Node> _smallBackground;
  base::Ref<engine::Node> _bigIcon;
  base::Ref<engine::Node> _smallIcon;
  base::Ref<engine::Node> _bigCrown;
  base::Ref<engine::Node> _smallCrown;
  base::Ref<engine::Node> _giftBox;
  base::Ref<engine::Image> _lockedGiftBox;
  base::Ref<engine::CanvasGroup> _progressGroup;
  base::Ref<engine::Node> _text;
};

}  // namespace tessaly::preparation_event
