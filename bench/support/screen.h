#pragma once

#include "desktop/window/window.h"
#include "support/floor.h"
#include "support/timing.h"

namespace tessaly::bench {

/// Makes the running application plan its frames as for the bench's window, and stop short of GL.
void PlanWithoutDrawing();

/// A real window for an application to draw into. It must outlive the application.
class Screen {
 public:
  Screen();

  /// From now on the running application draws here, and each frame waits until it is on the display.
  void Attach();

 private:
  desktop::Window _window;
};

/// Times an application's frames in turn with the floor's, so that whatever else the machine is doing slows both alike.
/// Make it after the application's `Screen`.
class FloorRace {
 public:
  FloorRace();

  /// One frame of the floor, then `frame`.
  void Lap(const std::function<void()>& frame);

  Samples floorTimes;
  Samples frameTimes;

 private:
  /// A window and its context.
  struct Surface {
    static Surface Current();
    void MakeCurrent() const;

    SDL_Window* window;
    void* context;
  };

  Surface _applicationSurface = Surface::Current();
  Floor _floor;
  Surface _floorSurface = Surface::Current();
};

}  // namespace tessaly::bench
