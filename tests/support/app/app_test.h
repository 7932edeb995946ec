#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/di/project_context.h"
#include "desktop/launch/plugin_options.h"
#include "support/engine/engine_test.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/net/test_network.h"
#include "support/platform/analytics_events.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::test {

/// The whole application, started as `tessaly` starts it, on the manual clock and with the stand-in servers in the same
/// process. The data folder is empty until the first launch. Disk work ends within the frame that began it.
class AppTest : public EngineTest {
 public:
  AppTest() = default;

  /// What the command line would give; read at each launch.
  desktop::PluginOptions Options;

  TestBackend& Backend() { return _backend; }

  /// Asks for the boot scene, and runs no frame.
  void Launch();
  /// Launches, and runs until the first window after the splash takes input.
  void Boot();
  /// Before the first launch: boots to the menu of a player who has won every level below `level`, seen every tutorial
  /// and has no match to continue.
  void BootToMenu(int level = 2);
  /// The rest of `BootToMenu`, for a test that has something to do between `Launch` and the end of the splash.
  void AwaitMenuAt(int level);

  /// Quits, and boots again on the same data folder.
  void Relaunch();
  /// The same, but nothing that the application would write on its way out reaches the disk.
  void KillAndRelaunch();
  /// Its first half: as `Restart`, with nothing written on the way out.
  void Kill();

  /// What the device reports as its free bytes from now until the next launch, as a full disk would.
  static void SetFreeSpace(std::int64_t bytes);

  /// Before a launch: replaces the data folder by a copy of `folder`.
  void UseDataFrom(const base::Path& folder);
  /// Copies the data folder as it is now.
  void CopyDataTo(const base::Path& folder);

  /// Throws when nothing is bound.
  template <class T>
  static T& Service() {
    const auto service = core::ProjectContext::TryGetInstance<T>();
    if (!service) throw base::InvalidOperationError(base::TypeName(typeid(T)) + " is not bound");
    return *service;
  }
  /// Those of the Menu or the Game scene.
  static ui::IWindowsManager& Windows() { return Service<ui::IWindowsManager>(); }

  /// The screen id of the top window if that takes input, else empty.
  static std::string ActiveScreen();
  /// The top window if that takes input, or else a feature's own window that takes input, as over the menu, where its
  /// windows manager covers the application's.
  static ui::WindowRef TopWindow();
  /// The screen id of that window, or empty.
  static std::string TopScreen();
  /// Runs until that is the active screen.
  void AwaitScreen(std::string_view screenId, double limit = 10,
                   std::source_location where = std::source_location::current());

 protected:
  /// With the stand-in servers' data kept in `backendFolder`, across the processes of one installation.
  explicit AppTest(const std::filesystem::path& backendFolder) : _backend(backendFolder) {}

 private:
  TestBackend _backend;
};

}  // namespace tessaly::test
