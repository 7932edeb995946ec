#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/themes/themed_color_property_list.h"

namespace tessaly::engine {
class Image;
}  // namespace tessaly::engine

namespace tessaly::ui {

/// An on/off switch, which flips when it is pressed. Its handle is anchored to the centre of the track and authored
/// away from it: that far to the right is on, and as far to the left is off.
class ZorToggle : public engine::Component,
                  public engine::IPointerDownHandler,
                  public presentation::IColorPropertyListener {
 public:
  void Describe(base::Fields& fields) override;

  bool State() const { return _state; }
  /// Slides to the state. Neither this nor `SetStartValue` tells the subscriber.
  void SetState(bool state);
  /// Jumps to the state.
  void SetStartValue(bool state);

  /// Replaces the one subscriber. `onClick` is a lambda or a method of `owner`, and takes the new state.
  template <class Owner, class Callback>
  void Subscribe(Owner* owner, Callback onClick) {
    Unsubscribe();
    _onClick.Subscribe(owner, std::move(onClick));
  }
  void Unsubscribe() { _onClick.Clear(); }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnColorPropertiesChanged() override { SetStartValue(_state); }

 private:
  static constexpr float kTime = 0.2f;

  engine::Color BackColor() const { return _state ? _enableBackColor : _disableBackColor; }
  float HandleX();

  engine::Color _disableBackColor;
  engine::Color _enableBackColor;
  base::Ref<engine::Image> _back;
  base::Ref<engine::Image> _handle;

  base::Event<bool> _onClick;
  engine::Tween _slide;
  std::optional<float> _handleOffset;
  bool _state = false;
};

}  // namespace tessaly::ui
