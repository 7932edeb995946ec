/*
 * Changes player settings and looks at the file they are saved to, across delays, loss of focus,
 * restarts and failing writes. StoredAfter drives most of it: it lets time pass, waits for
 * background work and returns the file's text.
 */
#include "engine/device/player_settings.h"

#include "base/tasks.h"
#include "engine/device/device.h"
#include "engine/scene/main_thread.h"
#include "support/base/file_faults.h"
#include "support/engine/engine_test.h"

namespace tessaly::engine {
namespace {

struct PlayerSettingsTest : test::EngineTest {
  const base::Path file = Device::DataFolder() / "settings.json";

  std::string StoredAfter(double seconds) {
    RunSeconds(seconds);
    // The save may still be running in a task when the frames are done, so the file is read only
    // after waiting.
    base::WaitForAllTasks();
    return base::FileExists(file) ? base::ReadTextFile(file) : "";
  }
};

TEST_F(PlayerSettingsTest, AreSavedSoonAfterAChangeAndOnFocusLoss) {
  PlayerSettings::Set("a", "1");
  EXPECT_EQ(StoredAfter(1), R"({"a":"1"})");

  const test::FileFaults writes;
  // The value is the same as before, so nothing may be written. The guard injects no fault here
  // and just counts.
  PlayerSettings::Set("a", "1");
  StoredAfter(1);
  EXPECT_EQ(writes.Count(), 0);

  PlayerSettings::Remove("a");
  App().SetFocused(false);
  // No time passes, so the loss of focus itself must have started the save.
  EXPECT_EQ(StoredAfter(0), "{}");
}

TEST_F(PlayerSettingsTest, QuittingWaitsForWorkThatNeedsTheMainThread) {
  App().ShuttingDown.Subscribe([] {
    base::RunTask([] {
      // The task blocks until the main thread runs its post. If quitting waited for tasks without
      // serving posts, neither side could go on.
      const base::TaskSource<> answer;
      MainThread::Post([answer] { answer.SetResult(); });
      answer.GetTask().Wait();
      PlayerSettings::Set("late", "é\n\"");
    });
  });
  Restart();
  EXPECT_EQ(PlayerSettings::Get("late"), "é\n\"");
}

TEST_F(PlayerSettingsTest, AFailedSaveIsTriedAgain) {
  test::FileFaults faults;
  faults.FailFrom(1);
  ExpectError("settings.json");
  PlayerSettings::Set("a", "1");
  // The write failed, so there is no file and the helper returns an empty text.
  EXPECT_EQ(StoredAfter(1), "");
  faults.Heal();
  // Nothing is set again: the retry has to come by itself within the 6 s.
  EXPECT_EQ(StoredAfter(6), R"({"a":"1"})");
}

TEST_F(PlayerSettingsTest, ADamagedFileIsSetAside) {
  base::WriteFile(file, R"({"a":)");
  Restart();
  EXPECT_EQ(PlayerSettings::Get("a", "none"), "none");
  // The unreadable text is kept under a new name, so a later save cannot overwrite it.
  EXPECT_EQ(base::ReadTextFile(file.string() + ".damaged"), R"({"a":)");
}

}  // namespace
}  // namespace tessaly::engine
