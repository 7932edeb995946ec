/*
 * Gives the offer popup its show and hide movements behind the two window interfaces, with one
 * flag choosing between the centred and the bottom pair.
 */
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui/design/panel_motion.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::engine {
class CanvasGroup;
}

namespace tessaly::prompts {

/// Pops the offer popup up in the middle of the screen, or bounces it in at the bottom, on real time.
class RewardedPopupAnimation final : public engine::Component, public ui::IShowAnimation, public ui::IHideAnimation {
 public:
  void Describe(base::Fields& fields) override;

  // Both PlayShow and PlayHide read the flag, so it must be set before the show and stay the same
  // until the hide.
  void SetIsBottomPopup(bool isBottomPopup) { _isBottomPopup = isBottomPopup; }

  // `showLogic` runs before the movement starts, `onComplete` after it.
  void PlayShow(base::Action showLogic, base::Action onComplete) override;
  // Both actions run after the movement, `hideLogic` first.
  void PlayHide(base::Action hideLogic, base::Action onComplete) override;

 private:
  engine::Tween ShowCentered();
  engine::Tween ShowAtBottom();
  engine::Tween HideCentered();
  engine::Tween HideAtBottom();
  ui::PoppingPanel Centred() const;
  void Anchor(engine::Vec2 anchor, float y);
  float SunkenY() const;

  base::Ref<engine::CanvasGroup> _background;
  base::Ref<engine::CanvasGroup> _content;
  base::Ref<engine::Node> _contentRt;
  // Used only to measure the safe area.
  base::Ref<engine::Node> _fullRt;
  float _bottomOffsetForBottomContent = 4;
  bool _isBottomPopup = false;
  // The movement under way. Starting another kills it.
  engine::Tween _sequence;
};

}  // namespace tessaly::prompts
