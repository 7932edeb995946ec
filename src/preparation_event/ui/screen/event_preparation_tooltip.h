#pragma once

#include <string>

#include "base/ref.h"
#include "engine/canvas/canvas_group.h"
#include "engine/layout/fitters.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/text/text_graphic.h"
#include "engine/tween/tween.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::preparation_event {

/// The event screen's small speech bubble: it rises over a point, stays inside its parent with its arrow off the
/// sides, and hides itself 3 s later. Its anchors sit at the lower left corner of the parent.
class EventPreparationTooltip final : public engine::Component {
 public:
  static constexpr float kShowSeconds = 0.3f;
  static constexpr float kStaySeconds = 3;
  static constexpr float kRise = 8;

  void Describe(base::Fields& fields) override;

  bool IsShown() const { return _isShown; }
  /// `position` is in world units, and `additionalOffset` in the parent's.
  void ShowTooltip(const presentation::OutsideText& text, engine::Vec2 position, engine::Vec2 additionalOffset);
  void HideTooltip();

 protected:
  void OnCreate() override;
  void OnDestroy() override { _sequence.Kill(); }

 private:
  base::Ref<engine::Node> _parentRect;
  base::Ref<engine::Node> _contentRect;
  base::Ref<engine::ContentSizeFitter> _contentSizeFitter;
  base::Ref<engine::CanvasGroup> _tooltipFadeGroup;
  base::Ref<engine::TextGraphic> _text;
  engine::Vec2 _positionOffset;
  float _offsetFromParentSide = 16;
  float _arrowOffset = 12;
  float _maxWidth = 260;

  engine::Tween _sequence;
  bool _isShown = false;
};

}  // namespace tessaly::preparation_event
