/*
 * Chains the operations on a path by gates: each turn waits for the gate left by the turn before,
 * and leaves its own for the next. A path stays in the map only while it has turns that have not
 * ended, so an empty map means idle.
 */
#include "storage/local_storage/processing_files.h"

#include <utility>

namespace tessaly::storage {

ProcessingFiles::~ProcessingFiles() {
  std::unique_lock lock(_mutex);
  _becameIdle.wait(lock, [this] { return _processingTaskByFile.empty(); });
}

ProcessingFiles::Turn ProcessingFiles::Enqueue(const std::filesystem::path& fullPath) {
  Turn turn{.path = fullPath};
  const std::lock_guard lock(_mutex);
  LastGate& last = _processingTaskByFile[turn.path];
  turn.number = ++last.number;
  // Under the same lock as the number, so no two turns can wait for the same gate.
  turn.previous = std::exchange(last.task, turn.gate.GetTask());
  return turn;
}

void ProcessingFiles::OnProcessingEnded(const Turn& turn) {
  {
    const std::lock_guard lock(_mutex);
    // A later operation may have put its own gate there.
    if (_processingTaskByFile.at(turn.path).number == turn.number) _processingTaskByFile.erase(turn.path);
    // Notified with the lock held, so the waiting destructor cannot go on and destroy the
    // condition variable during the call.
    if (_processingTaskByFile.empty()) _becameIdle.notify_all();
  }
  turn.gate.SetResult();
}

}  // namespace tessaly::storage
