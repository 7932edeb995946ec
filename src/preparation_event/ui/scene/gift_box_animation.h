#pragma once

#include <string_view>
#include <vector>

#include "base/ref.h"
#include "engine/drawing/graphic.h"
#include "engine/effects/clip_player.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::preparation_event {

class EventPreparationComplexParticleSystem;

/// The flight of a levels-panel item's gift box into the field, where it bursts into particles. The screen's
/// animation lays a copy of this box over the item's own (`Reset`) and appends one of the two flights, which are
/// built from the positions of the box and the target at that moment, not started.
class EventPreparationGiftBoxAnimation final : public engine::Component {
 public:
  static constexpr std::string_view AnimationName1 = "EventPreparationGiftBox1";
  static constexpr std::string_view AnimationName2 = "EventPreparationGiftBox2";
  static constexpr float Duration89 = 89 / 60.0f;
  static constexpr float Duration36 = 0.6f;
  static constexpr float Duration28 = 28 / 60.0f;
  static constexpr float Duration21 = 0.35f;
  static constexpr float Duration9 = 0.15f;
  static constexpr float Duration5 = 5 / 60.0f;
  static constexpr float Distance63 = 63;
  /// The older flight's times are authored in units of this many seconds.
  static constexpr float Speed = 0.59f;

  void Describe(base::Fields& fields) override;

  /// Over `giftBox`, beside it, opaque and at scale 1. The box is drawn in a layer of its own, at the sorting order of
  /// the canvas around it: a clip that keeps the box's item inside the strip does not cut its flight short.
  void Reset(engine::Node& giftBox);
  /// `isVip` true is the current flight, which the default and the VIP animations both take; false the older one.
  engine::Sequence GetSequence(engine::Node& target, bool isVip,
                               const base::Ref<EventPreparationComplexParticleSystem>& ps);
  engine::Sequence GetSequence(engine::Node& target, const base::Ref<EventPreparationComplexParticleSystem>& ps);

 private:
  void LiftAboveClips();
  /// Puts the burst where the box is and plays it.
  void Burst(const base::Ref<EventPreparationComplexParticleSystem>& ps);

  base::Ref<engine::Node> _rect;
  std::vector<base::Ref<engine::Graphic>> _graphics;
  base::Ref<engine::ClipPlayer> _animation;
};

}  // namespace tessaly::preparation_event
