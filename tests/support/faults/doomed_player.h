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
  /// It only says what it found, and quits.
  Never,
};
TESSALY_ENUM_NAMES(KillMoment, AnyTime, BeforeDiskOperation, InsideWrite, MatchEnd, Never)

/// One life of the process that the kill proof kills: it launches the game on `folder`/data and plays until SIGKILL.
///
/// It tells what happens in `folder`/journal, a line each: "saved STANDING" when that is what the game holds and every
/// save has ended, the first being what the launch found; "hints N" and "awards N" just before such a change is saved.
class DoomedPlayer final : public FaultTest {
 public:
  DoomedPlayer(base::Path folder, std::uint64_t seed, KillMoment moment, int count);

 private:
  void TestBody() override;
  void WatchDisk();
  void WatchProgress();
  void OnFrame();
  void TryExtras();

  const base::Path _folder;
  base::Random _dice;
  const KillMoment _moment;
  std::atomic<int> _countdown;
  std::atomic<bool> _isMatchOver = false;
  std::ofstream _journal;
  std::optional<Standing> _saved;
};

}  // namespace tessaly::test
