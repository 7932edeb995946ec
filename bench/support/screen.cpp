/*
 * Connects the application's painter to a window and times its frames. Attach presents from the
 * painter's Drawn event, which FramesUntilShown also counts to learn when frames were really
 * drawn. FloorRace alternates two GL contexts on one thread, so each must be made current before
 * its frame.
 */
#include "support/screen.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "base/errors.h"
#include "engine/rendering/painter.h"
#include "engine/scene/application.h"
#include "engine/scene/redraw.h"

namespace tessaly::bench {

using engine::Painter;
using engine::System;

void PlanWithoutDrawing() {
  System<Painter>().SetScreenArea(engine::Rect::FromCorners({}, kWindowSize));
}

Screen::Screen() : _window("bench", kWindowSize) {
  // Without this, presenting could wait for the display's refresh and hide the cost of a frame.
  SDL_GL_SetSwapInterval(0);
}

void Screen::Attach() {
  Painter& painter = System<Painter>();
  painter.SetRenderer(engine::MakeGlRenderer(_window.KeepsPixels()));
  painter.SetScreenArea(engine::Rect::FromCorners({}, _window.PixelSize()));
  painter.Drawn.Subscribe([this](const engine::DrawingPlan&) {
    _window.Present();
    glFinish();
  });
}

void Screen::DrawFramesAhead(const std::function<void()>& runFrame) {
  for (int frame = 0; frame < 8; ++frame) {
    engine::RequestRedraw();
    runFrame();
  }
}

Samples Screen::FramesUntilShown(const std::function<void()>& runFrame, int atLeast) {
  constexpr int kMostFrames = 1200;
  constexpr int kShownFrames = 3;
  int shownCount = 0;
  Painter& painter = System<Painter>();
  const base::EventToken counting = painter.Drawn.Subscribe([&](const engine::DrawingPlan&) { ++shownCount; });
  Samples times;
  // A frame that draws nothing adds a time but no count, so both conditions must be met, within
  // kMostFrames.
  while (static_cast<int>(times.Size()) < atLeast || shownCount < kShownFrames) {
    if (static_cast<int>(times.Size()) == kMostFrames) break;
    times.Add(WallTimeOf(runFrame));
  }
  // The handler refers to local variables, so it must go before the function returns or throws.
  painter.Drawn.Unsubscribe(counting);
  if (shownCount < kShownFrames) throw base::Error("the screen was not shown");
  return times;
}

FloorRace::FloorRace() {
  // The members initialise in declaration order: the application's surface is recorded before the
  // floor makes its own context current. This first frame is not timed.
  _floor.DrawFrame();
  _applicationSurface.MakeCurrent();
}

void FloorRace::Lap(const std::function<void()>& frame) {
  _floorSurface.MakeCurrent();
  floorTimes.Add(WallTimeOf([&] { _floor.DrawFrame(); }));
  // Switching contexts stays outside both timed calls, and the application's is left current after
  // the lap.
  _applicationSurface.MakeCurrent();
  frameTimes.Add(WallTimeOf(frame));
}

FloorRace::Surface FloorRace::Surface::Current() {
  return {SDL_GL_GetCurrentWindow(), SDL_GL_GetCurrentContext()};
}

void FloorRace::Surface::MakeCurrent() const {
  SDL_GL_MakeCurrent(window, context);
}

}  // namespace tessaly::bench
