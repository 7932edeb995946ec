#pragma once

#include <filesystem>
#include <map>
#include <mutex>

#include "base/tasks.h"

namespace tessaly::storage {

/// Runs the operations on one logical file one after another, in the order in which they were queued. Each holds a
/// gate that the next one waits for, and that opens however the operation ends. Any thread may call.
class ProcessingFiles {
 public:
  /// Waits for what is queued, so that no save is lost at exit.
  ~ProcessingFiles();

  /// Runs `operation`, which must be copyable, on a worker when its turn has come.
  template <class Operation>
  auto RunInQueueAsync(const std::filesystem::path& fullPath, Operation operation) {
    const Turn turn = Enqueue(fullPath);
    return turn.previous.Then([this, turn, operation = std::move(operation)](const base::Task<>&) {
      const GateOpener opener{*this, turn};
      return operation();
    });
  }

  /// Waits for its turn, then runs `operation` on the calling thread.
  template <class Operation>
  auto RunInQueue(const std::filesystem::path& fullPath, Operation operation) {
    const Turn turn = Enqueue(fullPath);
    const GateOpener opener{*this, turn};
    turn.previous.Wait();
    return operation();
  }

 private:
  struct Turn {
    std::string path;
    std::uint64_t number = 0;
    base::Task<> previous;
    base::TaskSource<> gate;
  };

  struct GateOpener {
    ProcessingFiles& files;
    const Turn& turn;

    ~GateOpener() { files.OnProcessingEnded(turn); }
  };

  struct LastGate {
    std::uint64_t number = 0;
    base::Task<> task;
  };

  Turn Enqueue(const std::filesystem::path& fullPath);
  void OnProcessingEnded(const Turn& turn);

  std::mutex _mutex;
  std::condition_variable _becameIdle;
  std::map<std::string, LastGate> _processingTaskByFile;
};

}  // namespace tessaly::storage
