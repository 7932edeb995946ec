#pragma once

#include <functional>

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
  /// Draws a few frames of whatever shows, as the game does behind its splash long before a screen opens: the renderer
  /// has the driver make its code in the frames after its first.
  static void DrawFramesAhead(const std::function<void()>& runFrame);
  /// The wall time of each frame from now until the screen shows, a frame at least `atLeast` times: a frame may show
  /// the one before while pictures come in. Throws when it never shows.
  static Samples FramesUntilShown(const std::function<void()>& runFrame, int atLeast = 60);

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
