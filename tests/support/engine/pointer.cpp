/*
 * Turns gestures into input events, posted to the queue of the running application. Nearly all of
 * them go through `PostAndRun`, which runs frames before it returns, so one step of a gesture is
 * handled before the next is posted. Larger gestures are built from `Press`, `MovePointer` and
 * `Release`, and those aimed at a node use its centre on the screen.
 */
#include "support/engine/pointer.h"

#include "engine/canvas/screen_camera.h"
#include "engine/input/input.h"
#include "engine/math/scalar.h"
#include "engine/scene/application.h"
#include "engine/scene/node.h"
#include "support/engine/engine_test.h"

namespace tessaly::test {
namespace {

using engine::Vec2;

engine::Input& Input() {
  return engine::System<engine::Input>();
}

void PostAndRun(engine::InputEvent event) {
  Input().Post(std::move(event));
  EngineTest::Current().RunFrames();
}

}  // namespace

Vec2 ScreenCenter(const engine::Node& node) {
  return engine::ScreenCamera::LocalToScreen(node, node.LocalRect().Center());
}

void Press(Vec2 point) {
  PostAndRun(engine::PointerPressed{point});
}

void Press(const engine::Node& node) {
  Press(ScreenCenter(node));
}

void MovePointer(Vec2 point, int frames) {
  const Vec2 start = Input().PointerPosition();
  // The start is read once, so the steps stay even: from x 0 to x 100 in 4 frames the pointer is
  // at 25, 50, 75 and 100. With 0 frames nothing is posted.
  for (int step = 1; step <= frames; ++step) {
    PostAndRun(engine::PointerMoved{engine::Lerp(start, point, static_cast<float>(step) / frames)});
  }
}

void Release() {
  // Both events are queued before a frame runs, so no frame comes between lifting the finger and
  // its leaving.
  Input().Post(engine::PointerReleased{Input().PointerPosition()});
  PostAndRun(engine::PointerLeft{});
}

void Tap(Vec2 point) {
  Press(point);
  Release();
}

void Tap(const engine::Node& node) {
  Tap(ScreenCenter(node));
}

void Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  MovePointer(to, frames);
  Release();
}

void DragBy(const engine::Node& node, Vec2 pixels, int frames) {
  // Both ends are worked out before the press, so a node that moves along with the drag does not
  // shift the target.
  Drag(ScreenCenter(node), ScreenCenter(node) + pixels, frames);
}

void TurnWheel(const engine::Node& node, float notches) {
  PostAndRun(engine::WheelTurned{ScreenCenter(node), {0, notches}});
}

void Type(std::string text) {
  PostAndRun(engine::TextTyped{std::move(text)});
}

void PressKey(engine::Key key, bool isShiftHeld) {
  PostAndRun(engine::KeyPressed{key, isShiftHeld});
}

void PressBack() {
  PressKey(engine::Key::Escape);
}

}  // namespace tessaly::test
