#pragma once

#include "base/event.h"
#include "base/ref.h"
#include "engine/drawing/material.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"

namespace tessaly::preparation_event {

class EventPreparationItem;

/// Builds the tweens with which one item appears, goes, or takes a hidden one's place; the caller joins them into
/// its sequence and plays it. `material` is a highlight template, copied with `shader`; `playEffect` runs at the
/// moment of the visual effect, where the caller starts particles. Each call builds a new tween; nothing is kept.
class EventPreparationItemAnimationBase {
 public:
  explicit EventPreparationItemAnimationBase(EventPreparationItem& item) : Item(&item) {}
  virtual ~EventPreparationItemAnimationBase() = default;

  virtual engine::Tween GetSimpleShowTween() = 0;
  virtual engine::Tween GetOldShowTween() = 0;
  virtual engine::Tween GetOldHideTween() = 0;
  virtual engine::Tween GetShowTween(const base::Ref<engine::Material>& material, const engine::Shader* shader,
                                     float delay, base::Action playEffect) = 0;
  virtual engine::Tween GetHideTween(float delay, base::Action playEffect) = 0;
  virtual engine::Tween GetReplaceTween(const base::Ref<engine::Material>& material, const engine::Shader* shader,
                                        float delay, base::Action playEffect) = 0;

  EventPreparationItem* Item;
};

/// A lighting item: plain fades of its colour, which start together whatever delay the caller staggers by.
class EventPreparationItemAnimationLighting final : public EventPreparationItemAnimationBase {
 public:
  using EventPreparationItemAnimationBase::EventPreparationItemAnimationBase;

  engine::Tween GetSimpleShowTween() override;
  engine::Tween GetOldShowTween() override;
  engine::Tween GetOldHideTween() override;
  engine::Tween GetShowTween(const base::Ref<engine::Material>& material, const engine::Shader* shader, float delay,
                             base::Action playEffect) override;
  engine::Tween GetHideTween(float delay, base::Action playEffect) override;
  engine::Tween GetReplaceTween(const base::Ref<engine::Material>& material, const engine::Shader* shader, float delay,
                                base::Action playEffect) override;

 private:
  engine::Tween Fade(float startAlpha, engine::Color to, float seconds, float delay, bool isEased);
};

/// An object: a highlighted pop with scale bounces, or in the older style a blink.
class EventPreparationItemAnimationObject final : public EventPreparationItemAnimationBase {
 public:
  using EventPreparationItemAnimationBase::EventPreparationItemAnimationBase;

  engine::Tween GetSimpleShowTween() override;
  engine::Tween GetOldShowTween() override;
  engine::Tween GetOldHideTween() override;
  engine::Tween GetShowTween(const base::Ref<engine::Material>& material, const engine::Shader* shader, float delay,
                             base::Action playEffect) override;
  engine::Tween GetHideTween(float delay, base::Action playEffect) override;
  engine::Tween GetReplaceTween(const base::Ref<engine::Material>& material, const engine::Shader* shader, float delay,
                                base::Action playEffect) override;

 private:
  engine::Tween Blink(bool isShowing);
  /// After `delay`: the highlight on, and the item fading in while it grows.
  engine::Sequence PopIn(const base::Ref<engine::Material>& highlight, float delay);
  /// The material the item had before, back at the end.
  void GiveBack(engine::Sequence& sequence, const base::Ref<engine::Material>& before,
                const base::Ref<engine::Material>& highlight);
  /// The highlight copy, or null without a template.
  static base::Ref<engine::Material> Highlight(const base::Ref<engine::Material>& material,
                                               const engine::Shader* shader);

  const engine::Color _overlayColor = engine::Color32{207, 207, 207, 255}.ToColor();
  const engine::Color _fadeColor = engine::Color32{204, 204, 204, 204}.ToColor();
};

}  // namespace tessaly::preparation_event
