#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "base/guard.h"
#include "base/object.h"
#include "base/tasks.h"
#include "storage/local_storage/results.h"

namespace tessaly::storage {

class IO;
class WriteRetries;

/// The side of a data wrapper that does not depend on its record: the tie to one logical file. Wrappers are made by
/// `LocalStorage::CreateDataWrapper` and used from the main thread.
class DataWrapperBase : public base::Object {
 public:
  /// Without `retries`, a failed write waits for the owner's next one.
  virtual void Initialize(std::shared_ptr<IO> io, std::shared_ptr<const AnalyticEvents> analytic,
                          std::filesystem::path path, std::shared_ptr<WriteRetries> retries = nullptr);

  /// Encodes the record now, and returns when it is on the disk or has failed.
  WriteResult Write();
  /// Encodes the record now, and queues the write. The task may be dropped: failures are reported either way. After a
  /// failure it ends only once `OnWriteFailed` has run on the main thread, so that thread must not wait for it.
  base::Task<WriteResult> WriteAsync(base::CancellationToken token = {});

  /// Forgets the record, and deletes the file with all its copies. No failed write is tried again after this.
  void Delete();
  bool IsExistsOnDisk() const;

  /// The latest write that has ended failed for a reason that may pass, such as a full disk, and no later one has
  /// ended: the record in memory is newer than the disk's.
  bool IsRetryDue() const;
  /// A write has been queued and has not ended.
  bool IsWriting() const;

  /// Runs `action` on the main thread once the record, as the latest write queued encodes it, is on the disk: at once
  /// when that write has succeeded, or when a later write of the record does, as a retry may. Only the record's own
  /// writes count: the owner queues one for every change it makes. Nothing runs after `Delete`, nor once the wrapper
  /// is gone, nor in a later run.
  void WhenStored(base::Action action);

 protected:
  using Decoder = std::function<bool(base::ByteView bytes)>;

  /// Called on the main thread.
  virtual void OnWriteFailed(const WriteResult& /*failedResult*/) {}
  virtual void OnInitialize() {}

  virtual base::Bytes SerializeData() = 0;
  virtual void ForgetData() = 0;

  ReadResult Read();
  base::Task<ReadResult> ReadAsync();
  /// Offers `decode` what was read and then, while it refuses, the older copies.
  bool DecodeOrRestore(const ReadResult& result, const Decoder& decode);
  /// Whether `DecodeOrRestore` took an older copy since the last call: the newest is damaged until it is written again.
  bool TakeOlderCopyRead() { return _isOlderCopyRead.exchange(false); }

 private:
  /// The order of the wrapper's writes. Writes are numbered in the order of their calls, which is the order in which
  /// they reach the disk, so that the end of an older one, heard late on another thread, cannot undo what a newer one
  /// settled. Shared with the writes in flight, which may end on a worker after the wrapper is gone.
  struct Turns {
    std::mutex mutex;
    std::uint64_t queued = 0;
    std::uint64_t settled = 0;
    /// Why the latest ended write failed, when it may pass and is to be tried again.
    std::optional<WriteFailureReason> retryFor;
    /// The newest write that put the record on the disk.
    std::uint64_t stored = 0;
    /// The earliest write that an action of `WhenStored` waits for; 0 when none waits.
    std::uint64_t awaited = 0;

    std::uint64_t Queue();
    /// Records how the write `turn` ended; false when a newer one had ended already.
    bool Settle(std::uint64_t turn, std::optional<WriteFailureReason> retryFor);
    /// Records that the write `turn` succeeded, and answers whether an action now has what it waits for.
    bool Store(std::uint64_t turn);
  };

  /// Records how the write `turn` ended, on the main thread, and hands the wrapper to the retries when it is to be
  /// tried again.
  void Settle(std::uint64_t turn, std::optional<WriteFailureReason> retryFor);
  /// On the main thread: hands the wrapper to the retries while a retry is due.
  void AwaitRetry();
  /// On the main thread: runs the actions of `WhenStored` whose write is on the disk.
  void RunStoredActions();

  friend class WriteRetries;
  /// Writes the record as it is now, if a retry is due. A failure that repeats the one before is neither reported nor
  /// passed to `OnWriteFailed` again: on a full disk a retry every few seconds would otherwise flood both.
  void Retry(bool waits);
  WriteResult Write(std::optional<WriteFailureReason> repeated);
  base::Task<WriteResult> WriteAsync(base::CancellationToken token, std::optional<WriteFailureReason> repeated);

  std::shared_ptr<IO> _io;
  std::shared_ptr<const AnalyticEvents> _analytic;
  std::filesystem::path _path;
  std::shared_ptr<WriteRetries> _retries;
  std::shared_ptr<Turns> _turns = std::make_shared<Turns>();
  /// Set on the thread that decodes, which may be a worker.
  std::atomic<bool> _isOlderCopyRead = false;
  /// Each with the write that it waits for, in the order of the calls.
  std::vector<std::pair<std::uint64_t, base::Action>> _whenStored;
};

}  // namespace tessaly::storage
