/*
 * Gathers window events in a queue and plays them out once a frame in `Dispatch`. Pointer events
 * update the polled `_touch` and go on to the `PointerRouter`; keys and text go to the holder of
 * the focus. Cancelling a press is only requested by a flag, which `Dispatch` checks before the
 * first event and after each one.
 */
#include "engine/input/input.h"

#include "engine/input/pointer_router.h"
#include "engine/input/raycast.h"
#include "engine/scene/application.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"

namespace tessaly::engine {

Input::Input() : _router(std::make_unique<PointerRouter>()) {
  Application::Current().FocusChanged.Subscribe(this, &Input::OnFocusChanged);
}

Input::~Input() = default;

void Input::Post(InputEvent event) {
  // A mouse can report many times a frame, and each move costs a hit test.
  const auto isMove = [](const InputEvent& candidate) { return std::holds_alternative<PointerMoved>(candidate); };
  // Only a move at the very end is replaced, so order around other events is kept: move, press,
  // move, move becomes move, press, move.
  if (isMove(event) && !_queue.empty() && isMove(_queue.back())) _queue.pop_back();
  _queue.push_back(std::move(event));
}

Vec2 Input::PointerPosition() const {
  return _touch ? _touch->position : _router->Position();
}

int Input::DragThreshold() const {
  return _router->DragThreshold();
}

void Input::SetDragThreshold(int pixels) {
  _router->SetDragThreshold(pixels);
}

void Input::SetPointerEnabled(bool isEnabled) {
  _isPointerEnabled = isEnabled;
  if (!isEnabled) _mustCancelPress = true;
}

void Input::SetFocus(base::Ref<IKeyboardHandler> handler) {
  // The new focus is in place before the old holder is told, so its handler sees the current
  // state. Setting the same holder again tells nobody.
  const auto previous = std::exchange(_focus, handler);
  if (previous && previous != handler) previous->OnFocusLost();
}

void Input::Dispatch() {
  _wasBackPressed = false;
  // An ended touch has been visible for one frame by now. One still held rests until an event of
  // this frame changes it.
  if (_touch && _touch->phase == TouchPhase::Ended) _touch.reset();
  if (_touch) _touch->phase = TouchPhase::Stationary;

  CancelPressIfDue();
  // The queue is emptied first, so events that handlers post wait for the next `Dispatch` and do
  // not disturb this loop.
  for (const InputEvent& event : std::exchange(_queue, {})) {
    RunLogged([&] { std::visit([this](const auto& kind) { Handle(kind); }, event); });
    CancelPressIfDue();
  }
}

void Input::Handle(const PointerMoved& event) {
  if (_touch && _touch->phase != TouchPhase::Ended) {
    // A move in the frame of the press keeps `Began`, or code that polls once a frame would miss
    // the press.
    _touch = {event.position, _touch->phase == TouchPhase::Began ? TouchPhase::Began : TouchPhase::Moved};
  }
  if (_isPointerEnabled) _router->Move(event.position);
}

void Input::Handle(const PointerPressed& event) {
  // Recorded even while the pointer is disabled; only the router is kept from it.
  _touch = {event.position, TouchPhase::Began};
  if (!_isPointerEnabled) return;
  if (const auto focused = _focus.As<Component>()) {
    const auto hit = Raycast(event.position);
    // A press on nothing drops the focus too. This comes before the router's `Press`, so a handler
    // that takes the focus there keeps it.
    if (!hit || !hit->IsInside(focused->GetNode())) SetFocus(nullptr);
  }
  _router->Press(event.position);
}

void Input::Handle(const PointerReleased& event) {
  // Without a touch, as after the window lost focus, a release does not create one.
  if (_touch) _touch = {event.position, TouchPhase::Ended};
  if (_isPointerEnabled) _router->Release(event.position);
}

void Input::Handle(const PointerLeft& /*event*/) {
  // Passed on even while the pointer is disabled.
  _router->Leave();
}

void Input::Handle(const WheelTurned& event) {
  if (_isPointerEnabled) _router->Scroll(event.position, event.delta);
}

void Input::Handle(const KeyPressed& event) {
  if (!_focus) {
    // Or-ed in, so another key later in the same frame does not erase an Escape.
    _wasBackPressed |= event.key == Key::Escape;
  } else if (event.key == Key::Escape) {
    // Here Escape only gives up the focus and is not reported as the back key.
    SetFocus(nullptr);
  } else {
    _focus->OnKey(event.key, event.isShiftHeld);
  }
}

void Input::Handle(const TextTyped& event) {
  if (_focus) _focus->OnText(event.text);
}

void Input::OnFocusChanged(bool isFocused) {
  if (isFocused) return;
  // The release will go to another window.
  _touch.reset();
  _mustCancelPress = true;
}

void Input::CancelPressIfDue() {
  // The flag is cleared before the call, so a request made by a handler during `Cancel` survives
  // until the next check.
  if (std::exchange(_mustCancelPress, false)) _router->Cancel();
}

}  // namespace tessaly::engine
