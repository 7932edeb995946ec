/*
 * Sets out the calls that a widget answers, and keeps its animation settings behind virtual
 * accessors. The canvas group, the content parent, subscribing, showing and hiding are left to the
 * subclass. The other hooks have defaults, so a widget without data or animation can leave them
 * alone.
 */
#pragma once

#include <any>
#include <cstdint>

#include "base/guard.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class CanvasGroup;
}  // namespace tessaly::engine

namespace tessaly::ui {

/// Whether a widget's animation plays alone, or together with those of the other widgets.
enum class WidgetAnimationType : std::uint8_t { Isolated, Shared };
TESSALY_ENUM_NAMES(WidgetAnimationType, Isolated, Shared)

/// The base of the widgets that features put on a result screen.
class AbstractWidgetController : public engine::Component {
 public:
  base::Event<> OnShow;
  base::Event<> OnHide;

  virtual base::Ref<engine::CanvasGroup> Group() const = 0;
  virtual base::Ref<engine::Node> ContentParent() const = 0;

  // The method hides the enum of the same name inside the class, so the type has to be written
  // with `ui::` here.
  virtual ui::WidgetAnimationType WidgetAnimationType() const { return _animationType; }
  virtual void SetWidgetAnimationType(ui::WidgetAnimationType type) { _animationType = type; }
  virtual bool HasAnimation() const { return _hasAnimation; }
  virtual void SetHasAnimation(bool hasAnimation) { _hasAnimation = hasAnimation; }
  virtual bool IsNeedFocusForAnimation() const { return _isNeedFocusForAnimation; }
  virtual void SetIsNeedFocusForAnimation(bool isNeeded) { _isNeedFocusForAnimation = isNeeded; }

  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void OnOrientationChanged() {}
  virtual void Init() {}
  // Ignores the data. An override that still wants `Init` to run has to call it.
  virtual void Initialize(const std::any& /*data*/) { Init(); }
  // Completes within the call, so a caller waiting for the callback is not held up by a widget
  // without an animation. An override takes over the duty to call `onComplete`, which may be
  // empty.
  virtual void LaunchAnimation(base::Action onComplete) {
    if (onComplete) onComplete();
  }
  virtual int GetWidgetStateOnShow() const { return 1; }

 private:
  ui::WidgetAnimationType _animationType = ui::WidgetAnimationType::Isolated;
  bool _hasAnimation = false;
  bool _isNeedFocusForAnimation = false;
};

}  // namespace tessaly::ui
