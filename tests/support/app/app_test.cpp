/*
 * Starts, ends and restarts the whole application for a test, and carries its data folder from one
 * run to the next. Launch only asks for the start; Boot and AwaitMenuAt then run frames until a
 * window takes input. A window counts as taking input once it is subscribed, and the screen
 * queries answer with an empty id until then, which the waits rely on.
 */
#include "support/app/app_test.h"

#include <filesystem>

#include "base/tasks.h"
#include "desktop/start_game.h"
#include "engine/assets/resources.h"
#include "engine/device/device.h"
#include "engine/native/native_classes.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/scenes.h"
#include "game/saving/game_profile_manager.h"
#include "shell/constants.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::test {
namespace {

void CopyFolder(const base::Path& from, const base::Path& to) {
  // A recursive copy fails on files that already exist and would keep strays, so the target goes
  // first; `remove_all` accepts a target that is missing. `from` must therefore lie outside `to`.
  std::filesystem::remove_all(to);
  std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

// Level 12 asks for a level id of 11, and for 11 attempts, finishes and completions. The id is
// only raised, so a profile that is already further keeps its own, while the three counts are
// overwritten.
void AdvanceTo(int level, game::GameProfileManager& profile) {
  while (profile.DefaultModeLevelId() < level - 1) profile.IncrementDefaultModeLevelId();
  profile.SetLevelsAttempts(game::GameMode::Default, level - 1);
  profile.SetLevelsFinished(game::GameMode::Default, level - 1);
  profile.SetLevelsCompleted(game::GameMode::Default, level - 1);
  profile.SetIsDefaultTutorialCompleted(true);
  profile.SetIsDefaultConstantCapturedTutorialCompleted(true);
  profile.SetIsRoundsTutorialCompleted(true);
  profile.SetIsNeutralTilesTutorialCompleted(true);
  profile.SetExtraPointsAnimationShown(true);
}

}  // namespace

void AppTest::Launch() {
  engine::Resources::Mount();
  ConnectTo(_backend);
  desktop::StartGame(Options);
}

void AppTest::Boot() {
  Launch();
  RunUntil([] { return !TopScreen().empty(); });
}

void AppTest::BootToMenu(int level) {
  Launch();
  AwaitMenuAt(level);
}

void AppTest::AwaitMenuAt(int level) {
  RunUntil([] { return core::ProjectContext::TryGetInstance<game::GameProfileManager>() != nullptr; });
  // `Service` throws while the manager is unbound, hence the wait before it.
  AdvanceTo(level, Service<game::GameProfileManager>());
  AwaitScreen(shell::Constants::ScreenId::MainScreen);
}

void AppTest::Relaunch() {
  Restart();
  Boot();
}

// The copy is taken before `Restart`, so whatever is written on the way out lands in the folder
// that `UseDataFrom` then replaces. `atDeath` has to last until that second copy is done.
void AppTest::Kill() {
  const TempFolder atDeath;
  CopyDataTo(atDeath / "data");
  Restart();
  UseDataFrom(atDeath / "data");
}

void AppTest::KillAndRelaunch() {
  Kill();
  Boot();
}

void AppTest::SetFreeSpace(std::int64_t bytes) {
  engine::NativeClass("com.zorvane.stability.engine.StabilityPlugin")->Define("GetAvailableDiskMemoryBytes", [bytes] {
    return bytes;
  });
}

void AppTest::UseDataFrom(const base::Path& folder) {
  CopyFolder(folder, engine::Device::DataFolder());
}

void AppTest::CopyDataTo(const base::Path& folder) {
  // Files that change under a copy would make it fail.
  base::WaitForAllTasks(engine::MainThread::RunQueued);
  CopyFolder(engine::Device::DataFolder(), folder);
}

std::string AppTest::ActiveScreen() {
  const auto windows = core::ProjectContext::TryGetInstance<ui::IWindowsManager>();
  const ui::WindowRef top = windows ? windows->GetTop() : nullptr;
  return top && top->IsSubscribed() ? top->ScreenId() : std::string();
}

ui::WindowRef AppTest::TopWindow() {
  const auto application = core::ProjectContext::TryGetInstance<ui::IWindowsManager>();
  if (!application) return nullptr;
  if (const ui::WindowRef top = application->GetTop(); top && top->IsSubscribed()) return top;
  for (const auto& windows : engine::SceneRoot().GetComponentsInChildren<ui::WindowsManager>()) {
    // Both sides are brought to the same interface type, so that the comparison tells whether this
    // is the manager already asked above.
    if (static_cast<ui::IWindowsManager*>(windows.Get()) == application.Get()) continue;
    const ui::WindowRef top = windows->GetNode().IsActiveInHierarchy() ? windows->GetTop() : nullptr;
    if (top && top->IsSubscribed()) return top;
  }
  return nullptr;
}

std::string AppTest::TopScreen() {
  const ui::WindowRef top = TopWindow();
  return top ? top->ScreenId() : std::string();
}

void AppTest::AwaitScreen(std::string_view screenId, double limit, std::source_location where) {
  RunUntil([screenId] { return ActiveScreen() == screenId; }, limit, where);
}

}  // namespace tessaly::test
