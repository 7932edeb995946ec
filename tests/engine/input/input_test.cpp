/*
 * Drives presses, drags, taps and the back key through the input system and checks who hears them
 * and in what order. Recorders on three nested nodes, a list holding a row holding an icon, append
 * the node's name and the event to one shared log, so an expected sequence is a single string.
 * Tests with several gestures empty that log between them.
 */
#include "engine/input/input.h"

#include "engine/input/pointer_handlers.h"
#include "support/engine/canvas_test.h"

namespace tessaly::engine {
namespace {

using namespace test;

class Recorder : public Component {
 public:
  std::string* log = nullptr;

 protected:
  // `log` is dereferenced unchecked, so a recorder has to be added through Record, which sets it,
  // before an event arrives.
  void Note(const std::string& what) { *log += GetNode().Name() + "." + what + " "; }
};

class Tappable : public Recorder, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  std::function<void()> onDown = [] {};

  void OnPointerDown(const PointerEvent&) override {
    Note("down");
    // Comes after the note, since it may throw or destroy this very node and the log must show the
    // press by then.
    onDown();
  }
  void OnPointerUp(const PointerEvent&) override { Note("up"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

class Draggable : public Recorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Vec2 travel;

  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent& event) override {
    Note("drag");
    travel = event.position - event.pressPosition;
  }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

class PointerInput : public CanvasTest {
 protected:
  template <class T>
  T& Record(Node& node) {
    T& recorder = node.AddComponent<T>();
    recorder.log = &log;
    return recorder;
  }
  std::string TakeLog() { return std::exchange(log, ""); }

  std::string log;
  Input& input = System<Input>();
  Node& list = AddTarget("list", root, {400, 400});
  Node& row = AddTarget("row", list);
  Node& icon = AddTarget("icon", row);
};

TEST_F(PointerInput, EventsBubbleToTheNearestEnabledHandlersAndReachThemAll) {
  Record<Tappable>(list);
  Record<Tappable>(row);
  Record<Tappable>(row);
  Record<Tappable>(icon).SetEnabled(false);
  Tap(icon);
  // The icon's handler is disabled, so the event climbs to the row, where both handlers hear it.
  // It stops there: the list stays silent.
  EXPECT_EQ(log, "row.down row.down row.up row.up row.click row.click ");
}

TEST_F(PointerInput, ADragStartsAtTheThresholdAndCancelsTheClickButNotTheRelease) {
  Record<Tappable>(row);
  const auto& draggable = Record<Draggable>(list);
  input.SetDragThreshold(20);
  DragBy(icon, {19, 0});
  EXPECT_EQ(TakeLog(), "row.down row.up row.click ");

  // Four moves of 8 units: 8 and 16 stay under 20, 24 begins the drag and 32 carries it on, hence
  // two drag notes.
  DragBy(icon, {0, 32}, 4);
  EXPECT_EQ(TakeLog(), "row.down list.begin list.drag list.drag row.up list.end ");
  EXPECT_NEAR(draggable.travel.y, 32, 0.01);
}

TEST_F(PointerInput, AGestureStaysWithWhatWasPressedThoughItIsMovedAndCovered) {
  Record<Tappable>(row);
  Record<Draggable>(row);
  Press(icon);
  row.SetParent(&root, Keep::World);
  // The cover would log its own name if the pointer's new position chose the receiver.
  Record<Tappable>(AddTarget("cover", root, {900, 900}));
  MovePointer(At({200, 0}));
  Release();
  EXPECT_EQ(log, "row.down row.begin row.drag row.up row.end ");
}

TEST_F(PointerInput, AHandlerMayThrowOrDestroyItsNode) {
  ExpectError("spilt");
  Record<Tappable>(row).onDown = [] { throw std::runtime_error("spilt"); };
  // The second handler still runs after the first one threw. With the row gone, no drag or release
  // follows.
  Record<Tappable>(row).onDown = [this] { row.DestroyNow(); };
  Record<Draggable>(row);
  Drag(At({}), At({100, 0}));
  EXPECT_EQ(log, "row.down row.down ");
}

TEST_F(PointerInput, LosingFocusOrSwitchingOffEndsAPressWithoutAClick) {
  Tappable& tappable = Record<Tappable>(row);
  Press(icon);
  App().SetFocused(false);
  // Losing focus has already sent the up, so this late release must add nothing.
  Release();
  EXPECT_EQ(TakeLog(), "row.down row.up ");

  tappable.onDown = [this] { input.SetPointerEnabled(false); };
  Tap(icon);
  // The first tap switches the pointer off during its own press and so ends with an up. This
  // second one must go unheard.
  Tap(icon);
  EXPECT_EQ(TakeLog(), "row.down row.up ");
}

TEST_F(PointerInput, TheTouchAndTheBackKeyAreReadableInTheirFrames) {
  Press(Vec2{10, 20});
  EXPECT_EQ(input.FirstTouch()->phase, TouchPhase::Began);
  MovePointer({30, 40});
  EXPECT_EQ(input.FirstTouch()->position, (Vec2{30, 40}));
  Release();
  EXPECT_EQ(input.FirstTouch()->phase, TouchPhase::Ended);
  PressBack();
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_TRUE(input.WasBackPressed());
  RunFrames();
  EXPECT_FALSE(input.WasBackPressed());
}

}  // namespace
}  // namespace tessaly::engine
