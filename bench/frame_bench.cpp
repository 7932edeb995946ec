#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "desktop/window/window.h"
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
#include "floor.h"

namespace tessaly::bench {
namespace {

using namespace engine;
using Seconds = std::chrono::duration<double>;

/// What a phone's window comes to on a monitor of 1080 lines.
constexpr Vec2 kWindowSize{534, 950};
constexpr std::chrono::nanoseconds kFrameTime(std::nano::den / 60);

/// An application that shows 36 tiles, each with a letter and, unless still, a running tween.
class TileScene {
 public:
  explicit TileScene(bool isMoving) {
    Resources::Mount();
    Resources::Mount(Resources::kShowcaseBundle);
    Node& canvas = Node::Create("canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>().SetReferenceResolution({375, 667});
    for (int index = 0; index < 36; ++index) {
      Node& tile = AddTile(canvas, index);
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
    drawnCount = 0;
  }

  void RunFrame() {
    _clock->Advance(kFrameTime);
    _application.Frame();
  }

  int drawnCount = 0;
  int drawCallCount = 0;

 private:
  static Node& AddTile(Node& canvas, int index) {
    Node& tile = Node::Create("tile", &canvas);
    tile.SetSize({56, 60});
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

  ManualClock* _clock = new ManualClock({});
  Application _application{std::unique_ptr<Clock>(_clock)};
};

template <class Step>
Seconds TimeOf(Step step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::steady_clock::now() - start;
}

void FrameBeforeGl(benchmark::State& state) {
  TileScene scene(true);
  System<Painter>().SetScreenArea(Rect::FromCorners({}, kWindowSize));
  scene.WarmUp();
  for (auto _ : state) scene.RunFrame();
  state.counters["draw calls"] = scene.drawCallCount;
  state.SetLabel("at most 1 ms, in a handful of calls");
}
BENCHMARK(FrameBeforeGl);

void StillFrame(benchmark::State& state) {
  TileScene scene(false);
  System<Painter>().SetScreenArea(Rect::FromCorners({}, kWindowSize));
  scene.WarmUp();
  for (auto _ : state) scene.RunFrame();
  state.counters["frames drawn"] = scene.drawnCount;
  state.SetLabel("none drawn");
}
BENCHMARK(StillFrame);

void FrameWithoutDrawing(benchmark::State& state) {
  TileScene scene(true);
  scene.WarmUp();
  const Seconds total = TimeOf([&] {
    for (auto _ : state) scene.RunFrame();
  });
  state.counters["times real time"] = state.iterations() * kFrameTime / total;
  state.SetLabel("at least 100 times real time");
}
BENCHMARK(FrameWithoutDrawing);

/// The two take turns, so that whatever else the machine is doing slows both alike.
void WholeFrame(benchmark::State& state) {
  desktop::Window window("bench", kWindowSize);
  SDL_GL_SetSwapInterval(0);
  const std::pair ours(SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext());
  Floor floor(window.Size());
  const std::pair floors(SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext());
  floor.DrawFrame();

  SDL_GL_MakeCurrent(ours.first, ours.second);
  TileScene scene(true);
  System<Painter>().SetRenderer(MakeGlRenderer());
  System<Painter>().SetScreenArea(Rect::FromCorners({}, window.PixelSize()));
  System<Painter>().Drawn.Subscribe([&](const DrawingPlan&) {
    window.Present();
    glFinish();
  });
  scene.WarmUp();

  Seconds floorTotal{};
  Seconds total{};
  for (auto _ : state) {
    SDL_GL_MakeCurrent(floors.first, floors.second);
    floorTotal += TimeOf([&] { floor.DrawFrame(); });
    SDL_GL_MakeCurrent(ours.first, ours.second);
    const Seconds frame = TimeOf([&] { scene.RunFrame(); });
    state.SetIterationTime(frame.count());
    total += frame;
  }
  state.counters["floor ms"] = floorTotal.count() * 1000 / state.iterations();
  state.counters["times the floor"] = total / floorTotal;
  state.SetLabel("within twice the floor");
}
BENCHMARK(WholeFrame)->UseManualTime()->Iterations(600);

}  // namespace
}  // namespace tessaly::bench
