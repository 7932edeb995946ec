#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/ref.h"
#include "engine/input/input_event.h"

namespace tessaly::engine {

class PointerRouter;

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  /// Screen pixels from the bottom-left corner.
  Vec2 position;
  TouchPhase phase;
};

/// Queues what the user does, and hands it to the scene early in the next frame. Reached as `System<Input>()`.
class Input : public base::Object {
 public:
  Input();
  ~Input() override;

  void Post(InputEvent event);

  /// The pressed mouse, from the frame of the press through the frame of the release.
  std::optional<Touch> FirstTouch() const { return _touch; }
  int TouchCount() const { return _touch ? 1 : 0; }
  /// Where the pointer was last seen, pressed or not.
  Vec2 PointerPosition() const;
  /// Whether the back key, Escape, went down in this frame. The holder of the keyboard focus takes the key instead.
  bool WasBackPressed() const { return _wasBackPressed; }

  /// How many pixels a pressed pointer moves before it drags.
  int DragThreshold() const;
  void SetDragThreshold(int pixels);
  /// A mouse never makes a second touch, so the switch is only remembered.
  bool IsMultiTouchEnabled() const { return _isMultiTouchEnabled; }
  void SetMultiTouchEnabled(bool isEnabled) { _isMultiTouchEnabled = isEnabled; }
  /// While off, the pointer reaches no handler. Switching off ends a press without a click.
  bool IsPointerEnabled() const { return _isPointerEnabled; }
  void SetPointerEnabled(bool isEnabled);

  /// The component that gets keys and text. It loses the focus at a press outside its node.
  base::Ref<IKeyboardHandler> Focus() const { return _focus; }
  void SetFocus(base::Ref<IKeyboardHandler> handler);

  /// For the frame loop.
  void Dispatch();

 private:
  void Handle(const PointerMoved& event);
  void Handle(const PointerPressed& event);
  void Handle(const PointerReleased& event);
  void Handle(const PointerLeft& event);
  void Handle(const WheelTurned& event);
  void Handle(const KeyPressed& event);
  void Handle(const TextTyped& event);
  void OnFocusChanged(bool isFocused);
  void CancelPressIfDue();

  std::vector<InputEvent> _queue;
  std::unique_ptr<PointerRouter> _router;
  std::optional<Touch> _touch;
  base::Ref<IKeyboardHandler> _focus;
  bool _wasBackPressed = false;
  bool _isMultiTouchEnabled = true;
  bool _isPointerEnabled = true;
  /// Put off until between events, since a handler may be the one that asks.
  bool _mustCancelPress = false;
};

}  // namespace tessaly::engine
