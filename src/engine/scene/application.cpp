#include "engine/scene/application.h"

#include "base/errors.h"
#include "base/memory.h"
#include "base/tasks.h"
#include "engine/device/player_settings.h"
#include "engine/http/http_request.h"
#include "engine/input/input.h"
#include "engine/layout/layout_controller.h"
#include "engine/rendering/painter.h"
#include "engine/scene/clock.h"
#include "engine/scene/log.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_runner.h"

namespace tessaly::engine {
namespace {

std::atomic<Application*> current = nullptr;

/// Drawn frames in a row after which the first frame with nothing to draw gives freed memory back: what a screen's
/// opening, a match's start or an animation freed. So does a frame in which the renderer let go of pictures.
constexpr int kBusyFramesBeforeGivingBack = 10;

/// Workers may be waiting for the main thread, so its queue is served meanwhile.
void FinishPendingWrites() {
  base::WaitForAllTasks(MainThread::RunQueued);
  PlayerSettings::Save();
}

}  // namespace

Application::Application(std::unique_ptr<Clock> clock) : _clock(std::move(clock)) {
  if (current) throw base::InvalidOperationError("There is an application already");
  current = this;
  MainThread::Adopt();
  // Made first, so that it outlasts every system that holds nodes or assets.
  System<World>();
}

Application::~Application() {
  Quit();
  System<World>().DestroyEverything();
  FinishPendingWrites();
  MainThread::DropQueued();
  while (!_systemDeleters.empty()) {
    const auto deleteSystem = std::move(_systemDeleters.back());
    _systemDeleters.pop_back();
    deleteSystem();
  }
  MainThread::DropQueued();
  current = nullptr;
}

Application& Application::Current() {
  if (!current) throw base::InvalidOperationError("No application is running");
  return *current;
}

bool Application::Exists() {
  return current != nullptr;
}

void Application::Frame() {
  World& world = System<World>();
  RoutineScheduler& routines = System<RoutineScheduler>();
  Time::BeginFrame();

  // Native messages, HTTP completions and other work from outside.
  Http::DeliverCompletions();
  MainThread::RunQueued();
  PlayerSettings::SaveIfDue();

  // Input.
  System<Input>().Dispatch();

  // Behaviour.
  world.RunStarts();
  world.RunUpdates();
  routines.RunFrameWaits();
  System<TweenRunner>().Tick();

  world.RunLateUpdates();

  // Layout.
  RebuildDirtyLayouts();

  // Drawing.
  bool isDrawn = false;
  bool hasLetGoOfPictures = false;
  RunLogged([&] {
    Painter& painter = System<Painter>();
    isDrawn = painter.DrawFrame();
    hasLetGoOfPictures = painter.LetGoOfUnusedPictures();
  });

  // The frame's end.
  routines.RunEndOfFrameWaits();
  world.Collect();
  if (isDrawn) ++_busyFrames;
  const bool hasBusySpellEnded = !isDrawn && std::exchange(_busyFrames, 0) >= kBusyFramesBeforeGivingBack;
  if (hasBusySpellEnded || hasLetGoOfPictures) base::GiveBackFreedMemory();
  RunLogged([] { System<Scenes>().LoadPending(); });
}

void Application::SetFocused(bool isFocused) {
  if (std::exchange(_isFocused, isFocused) == isFocused) return;
  RunLogged([&] { FocusChanged.Raise(isFocused); });
  System<World>().AnnounceFocus(isFocused);
  if (!isFocused) PlayerSettings::Save();
}

void Application::SetPaused(bool isPaused) {
  if (std::exchange(_isPaused, isPaused) == isPaused) return;
  RunLogged([&] { PauseChanged.Raise(isPaused); });
  System<World>().AnnouncePause(isPaused);
  if (isPaused) PlayerSettings::Save();
}

void Application::Quit() {
  if (std::exchange(_hasQuit, true)) return;
  RunLogged([this] { Quitting.Raise(); });
  MainThread::RunQueued();
  System<World>().AnnounceQuit();
  RunLogged([this] { ShuttingDown.Raise(); });
  FinishPendingWrites();
}

}  // namespace tessaly::engine
