/*
 * Joins the engine to an SDL window and paces its frames. The constructor configures the device,
 * mounts the content and connects the painter to the window; after that each round of the loop
 * drains the SDL events, runs a frame unless paused, and sleeps until the next start. Window
 * events change the focus, the pause or the screen's fit, and input is translated through the fit
 * of that moment. A scene's loading sets a flag that the next sleep uses up.
 */
#include "desktop/host.h"

#include <SDL.h>

#include <thread>
#include <utility>

#include "desktop/launch/launch_error.h"
#include "desktop/window/input_translation.h"
#include "desktop/window/window_device_host.h"
#include "engine/assets/resources.h"
#include "engine/device/device.h"
#include "engine/device/shared_random.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/texture.h"
#include "engine/input/input.h"
#include "engine/rendering/painter.h"
#include "engine/scene/redraw.h"
#include "engine/scene/scenes.h"

namespace tessaly::desktop {
namespace {

using namespace engine;

/// A point on a monitor is seen from further away than one on a phone. Monitors with less room get a smaller window.
constexpr float kWindowUnitsPerPoint = 2;

std::unique_ptr<Clock> MakeClock(const Options& options) {
  return options.now ? std::make_unique<SystemClock>(*options.now) : std::make_unique<SystemClock>();
}

// The window must exist already, as the device's host refers to it. An absent language leaves the
// setup's own default in place, and an absent seed leaves the shared random numbers alone.
void ConfigureDevice(const Options& options, Window& window) {
  DeviceSetup setup{.profile = options.device, .dataFolder = options.dataFolder};
  if (options.language) setup.languages = {*options.language};
  setup.host = std::make_shared<WindowDeviceHost>(window);
  Device::Configure(std::move(setup));
  if (options.seed) SeedSharedRandom(*options.seed);
}

// Runs after the device is configured, since the message names the device's content folder. The
// LaunchError replaces the file error with what the user can do.
void MountContent() {
  try {
    Resources::Mount();
  } catch (const base::IoError&) {
    throw LaunchError("the content in " + Device::ContentFolder().string() +
                      " is missing or damaged; run ./play to build it");
  }
}

// The sprite comes from the mounted content, so this cannot run before `MountContent`.
Picture LoadIcon() {
  const Texture& texture = *Resources::Require<Sprite>("desktop/icon").GetTexture();
  return {texture.Width(), texture.Height(), {texture.Data().begin(), texture.Data().end()}};
}

}  // namespace

// The members are made in the order of their declaration: a folder in use throws at the lock,
// before a window opens. The window gets at most 2 units for each point, so a device of scale 3 is
// shown at 2 and one of scale 1 stays at 1.
Host::Host(const std::string& title, const Options& options)
    : _lock(options.dataFolder),
      _window(title, options.device.points * std::min(options.device.scale, kWindowUnitsPerPoint)),
      _application(MakeClock(options)) {
  ConfigureDevice(options, _window);
  MountContent();
  _window.SetIcon(LoadIcon());

  Painter& painter = System<Painter>();
  painter.SetRenderer(MakeGlRenderer(_window.KeepsPixels()));
  // Both events belong to the application, which this host outlives.
  painter.Drawn.Subscribe([this](const DrawingPlan&) { _window.Present(); });
  Device::ScreenChanged().Subscribe([this] { System<Painter>().SetScreenArea(CurrentFit().Area()); });
  System<Scenes>().Loaded.Subscribe([this](const std::string&) { _isSceneNew = true; });
  // The first fit, since no window event has been handled yet.
  FitScreen();
}

void Host::Run() {
  while (!_application.HasQuit()) {
    // Events may quit or pause the application, so both are asked again before the frame.
    HandleEvents();
    // As on a phone, no frame runs while the application is paused.
    if (!_application.HasQuit() && !_application.IsPaused()) _application.Frame();
    SleepUntilNextFrame();
  }
}

void Host::HandleEvents() {
  // Quitting ends the loop at once, and the events still queued are not handled.
  for (SDL_Event event; !_application.HasQuit() && SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) _application.Quit();
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
    // The fit is worked out anew for each event, so input that follows a resize in the queue is
    // placed by the new size.
    if (auto input = TranslateInput(event, CurrentFit())) System<Input>().Post(std::move(*input));
  }
}

void Host::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return _application.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return _application.SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      return _application.SetPaused(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return _application.SetPaused(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return FitScreen();
    case SDL_WINDOWEVENT_EXPOSED:
      return RequestRedraw();
  }
}

void Host::FitScreen() {
  const Vec2 size = _window.Size();
  // A square window counts as portrait.
  Device::Rotate(size.x > size.y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait);
  // Set here as well as on `ScreenChanged`, because a resize that keeps the orientation still
  // changes the fit.
  System<Painter>().SetScreenArea(CurrentFit().Area());
}

ScreenFit Host::CurrentFit() const {
  return {Device::ScreenSize(), _window.Size(), _window.PixelSize()};
}

void Host::SleepUntilNextFrame() {
  constexpr int kPausedRate = 10;
  // While paused, the loop wakes about every 100 ms just to look at events. The lower bound of 1
  // keeps `NextFrameStart` from dividing by zero.
  const int rate = _application.IsPaused() ? kPausedRate : std::max(_application.TargetFrameRate(), 1);
  // The exchange clears the flag, so one loading lets only one frame skip the wait.
  _nextFrame = NextFrameStart(_nextFrame, std::chrono::steady_clock::now(), rate, std::exchange(_isSceneNew, false));
  std::this_thread::sleep_until(_nextFrame);
}

std::chrono::steady_clock::time_point NextFrameStart(std::chrono::steady_clock::time_point planned,
                                                     std::chrono::steady_clock::time_point now, int rate,
                                                     bool isSceneNew) {
  if (isSceneNew) return now;
  // At 60 frames a second the step is 16,666,666 ns. A frame planned at 100 ms with the clock at
  // 105 ms is followed by one at about 116.7 ms; with the clock at 130 ms the next starts at 130
  // ms, and later ones count from there.
  return std::max(planned + std::chrono::nanoseconds(std::nano::den / rate), now);
}

}  // namespace tessaly::desktop
