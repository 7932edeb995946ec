#pragma once

#include <atomic>
#include <cerrno>
#include <csignal>

#include "base/files.h"

namespace tessaly::test {

/// Counts the operations that change the disk, and spoils one of them. Reads are left alone. One at a time; let
/// background work finish before it goes out of scope.
class FileFaults {
 public:
  FileFaults() {
    base::SetFileFaultHook([this](base::FileOperation operation, const base::Path&) {
      if (operation == base::FileOperation::Read) return 0;
      const int code = Next();
      // A full disk still lets a file go: removing one frees space rather than needing it.
      return code == ENOSPC && operation == base::FileOperation::Remove ? 0 : code;
    });
  }
  ~FileFaults() { base::SetFileFaultHook({}); }

  int Count() const { return _count; }

  /// `nth` counts from 1, starting now.
  void FailAt(int nth, int code = EIO) { Arm(nth, code, false); }
  /// Every operation from the `nth` on fails, as on a full disk.
  void FailFrom(int nth, int code = ENOSPC) { Arm(nth, code, true); }
  /// The process dies just before the operation. For death tests.
  void KillAt(int nth) { Arm(nth, kKill, false); }
  void Heal() { Arm(0, 0, false); }

 private:
  static constexpr int kKill = -1;

  void Arm(int nth, int code, bool isLasting) {
    _target = _count + nth;
    _code = code;
    _isLasting = isLasting;
  }

  int Next() {
    const int number = ++_count;
    if (number < _target || (number > _target && !_isLasting)) return 0;
    if (_code == kKill) std::raise(SIGKILL);
    return _code;
  }

  std::atomic<int> _count = 0;
  std::atomic<int> _target = 0;
  std::atomic<int> _code = 0;
  std::atomic<bool> _isLasting = false;
};

}  // namespace tessaly::test
