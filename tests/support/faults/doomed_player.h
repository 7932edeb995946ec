#pragma once

#include <fstream>

#include "base/enum_names.h"
#include "base/random.h"
#include "support/faults/fault_test.h"

namespace tessaly::test {

/// When a process is killed. Each but the first counts disk operations, on whichever thread they happen.
enum class KillMoment {
  /// By another thread, a little after that many frames.
  AnyTime,
  BeforeDiskOperation,
  /// With half of the bytes in the file.
  InsideWrite,
  /// Counted from when a match's result is recorded.
  MatchEnd,
  /// Before a write, rename or removal of a feature's package: its download, the move into place, the copy into a
  /// cache. A life that sees too few dies at the end of its time.
  DuringPackage,
  /// As `InsideWrite`, in a save of a feature: its own records and the player's settings, which hold the daily
  /// challenge's and the live-ops events' progress. A life that sees too few dies at the end of its time.
  InsideFeatureSave,
  /// It only says what it found, and quits.
  Never,
};
TESSALY_ENUM_NAMES(KillMoment, AnyTime, BeforeDiskOperation, InsideWrite, MatchEnd, DuringPackage, InsideFeatureSave,
                   Never)

/// One life of the process that the kill proof kills: it launches the game on `folder`/data and plays until SIGKILL.
///
/// It tells what happens in `folder`/journal, a line each: "saved STANDING" when that is what the game holds and every
/// save has ended, the first being what the launch found; "hints N" and "awards N" just before such a change is saved;
/// "liveops N" and "daily N" just before a feature is told of that many won levels or solved days, and "settled
/// STANDING" once the player's settings, where those are kept, have been written since; "package" and "feature-save"
/// just before a kill in a package's operation or after a feature's save was cut short.
class DoomedPlayer final : public FaultTest {
 public:
  /// It starts `hours` after the usual start of the manual clock: the lives of one installation follow each other.
  DoomedPlayer(base::Path folder, std::uint64_t seed, KillMoment moment, int count, int hours);

 private:
  void TestBody() override;
  void WatchDisk();
  void WatchProgress();
  void OnFrame();
  void TryExtras();
  /// As the shell reports a won level of the live-ops event, of the daily challenge or of the preparation event.
  void WinFeatureLevel();
  void NoteSettled();
  /// As a cut-short write's next operation comes, on whichever thread.
  void DieAfterFeatureSave();

  const base::Path _folder;
  base::Random _dice;
  const KillMoment _moment;
  const int _hours;
  std::atomic<int> _countdown;
  std::atomic<bool> _isMatchOver = false;
  std::atomic<bool> _isDying = false;
  std::ofstream _journal;
  std::optional<Standing> _saved;
  int _frames = 0;
  /// When a feature was last told of progress that its settings do not hold yet.
  std::optional<std::filesystem::file_time_type> _unsettledSince;
};

}  // namespace tessaly::test
