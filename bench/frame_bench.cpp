/*
 * Measures the engine on a scene of 36 lettered tiles, driven by a clock that moves only when
 * RunFrame advances it. TileScene builds the tiles, and its subscription to the painter records
 * how many plans were drawn and the draw calls of the latest. The measurements cover the CPU of
 * moving tiles, their drawn frames beside a bare program, and whether still tiles cause any
 * drawing at all.
 */
#include "engine/assets/resources.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/drawing/image.h"
#include "engine/rendering/painter.h"
#include "engine/scene/application.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "support/measurement.h"
#include "support/screen.h"

namespace tessaly::bench {
namespace {

using namespace engine;

constexpr std::chrono::nanoseconds kFrameTime(std::nano::den / 60);

/// An application that shows 36 tiles, each with a letter and, unless still, a running tween.
class TileScene {
 public:
  // The bundles are mounted first because AddTile requires its sprite from them.
  explicit TileScene(bool isMoving) {
    Resources::Mount();
    Resources::Mount(Resources::kShowcaseBundle);
    Node& canvas = Node::Create("canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>().SetReferenceResolution({375, 667});
    for (int index = 0; index < 36; ++index) {
      Node& tile = AddTile(canvas, index);
      // Durations run from 0.5 s for tile 0 to 0.85 s for tile 35, so the tiles drift out of step
      // instead of all turning round in the same frame.
      if (isMoving) Tweens::Scale(tile, 0.9f, 0.5f + index / 100.0f).Looped(Tween::kForever, LoopMode::BackAndForth);
    }
    System<Painter>().Drawn.Subscribe([this](const DrawingPlan& plan) {
      ++drawnCount;
      drawCallCount = plan.DrawCallCount();
    });
  }

  /// Lays the scene out and fills the caches, as the first second of a real run does.
  void WarmUp() {
    for (int frame = 0; frame < 60; ++frame) RunFrame();
    // The first frames draw even a still scene, so they must not count towards the figure that
    // StillTiles reports.
    drawnCount = 0;
  }

  // The clock moves a sixtieth of a second however long the frame really takes, so frames can run
  // back to back.
  void RunFrame() {
    _clock->Advance(kFrameTime);
    _application.Frame();
  }

  /// The CPU that a frame takes on average.
  double TimeFrames() {
    constexpr int kFrames = 3000;
    WarmUp();
    return CpuTimeOf([this] {
             for (int frame = 0; frame < kFrames; ++frame) RunFrame();
           }) /
           kFrames;
  }

  int drawnCount = 0;
  int drawCallCount = 0;

 private:
  static Node& AddTile(Node& canvas, int index) {
    Node& tile = Node::Create("tile", &canvas);
    tile.SetSize({56, 60});
    // Centres the grid on the anchor: index 0 lands at (-150, -160) and index 35 at (150, 160).
    // The row needs the integer division of index / 6.
    tile.SetAnchoredPosition(Vec2{index % 6 - 2.5f, index / 6 - 2.5f} * Vec2{60, 64});
    Image& face = tile.AddComponent<Image>();
    face.SetSprite(&Resources::Require<Sprite>("showcase/range/sprites/tile"));
    face.SetSliced(true);
    Node& letter = Node::Create("letter", &tile);
    letter.Stretch();
    Label& label = letter.AddComponent<Label>();
    label.SetFontSize(30);
    label.SetText(std::string(1, 'A' + index % 26));
    return tile;
  }

  // The application owns the clock through its unique_ptr, and this pointer only borrows it. It
  // must stay declared before _application, whose initializer reads it.
  ManualClock* _clock = new ManualClock({});
  Application _application{std::unique_ptr<Clock>(_clock)};
};

MEASUREMENT(MovingTilesBeforeGl) {
  TileScene scene(true);
  Report("36 moving tiles, undrawn: times faster than real time", Count(kFrameMs / scene.TimeFrames()),
         AtLeast(Count(100)));
  PlanWithoutDrawing();
  Report("36 moving tiles: CPU a frame before GL", Ms(scene.TimeFrames()), AtMost(Ms(1)));
  Report("36 moving tiles: draw calls", Count(scene.drawCallCount), AtMost(Count(5)));
}

MEASUREMENT(MovingTilesOnScreen) {
  Screen screen;
  FloorRace race;
  TileScene scene(true);
  screen.Attach();
  scene.WarmUp();
  for (int frame = 0; frame < 300; ++frame) race.Lap([&] { scene.RunFrame(); });
  Report("36 moving tiles: a frame, drawn and shown", Ms(race.frameTimes.Median()),
         AtMostTimes(2, "the bare program", Ms(race.floorTimes.Median())));
}

MEASUREMENT(StillTiles) {
  TileScene scene(false);
  PlanWithoutDrawing();
  // The time is dropped; the call is made for its 3000 frames after the warm-up, of which a single
  // drawn one breaks the limit.
  scene.TimeFrames();
  Report("36 still tiles: frames drawn", Count(scene.drawnCount), AtMost(Count(0)));
}

}  // namespace
}  // namespace tessaly::bench
