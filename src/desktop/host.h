#pragma once

#include <chrono>
#include <string>

#include "desktop/launch/data_folder_lock.h"
#include "desktop/launch/options.h"
#include "desktop/window/screen_fit.h"
#include "desktop/window/window.h"
#include "engine/scene/application.h"

struct SDL_WindowEvent;

namespace tessaly::desktop {

/// The engine in a desktop window: it holds the data folder, the window and the application, and runs the frames.
/// Register the component types, make a host, load a scene and call `Run`.
class Host {
 public:
  /// Also mounts the built-in content. Throws `LaunchError`.
  Host(const std::string& title, const Options& options);

  /// Returns once the application has quit: by itself, with its window, or at SIGINT or SIGTERM.
  void Run();

 private:
  void HandleEvents();
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void FitScreen();
  ScreenFit CurrentFit() const;
  void SleepUntilNextFrame();

  DataFolderLock _lock;
  Window _window;
  engine::Application _application;
  std::chrono::steady_clock::time_point _nextFrame;
  bool _isSceneNew = false;
};

/// When the frame after the one planned for `planned` starts, at `rate` frames a second, the clock reading `now`. A
/// late frame is not made up for by hurrying the next ones. The first frame of a new scene starts its windows and their
/// entrances, which count their time from that frame's start: it runs at once rather than at the next tick.
std::chrono::steady_clock::time_point NextFrameStart(std::chrono::steady_clock::time_point planned,
                                                     std::chrono::steady_clock::time_point now, int rate,
                                                     bool isSceneNew);

}  // namespace tessaly::desktop
