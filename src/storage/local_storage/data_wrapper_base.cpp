#include "storage/local_storage/data_wrapper_base.h"

#include <algorithm>
#include <optional>

#include "engine/scene/log.h"
#include "engine/scene/main_thread.h"
#include "storage/local_storage/io.h"
#include "storage/local_storage/write_retries.h"

namespace tessaly::storage {
namespace {

/// Reports the error that ends a task which nobody may be looking at.
void CatchAndLogFaulted(const base::Task<WriteResult>& task, std::shared_ptr<const AnalyticEvents> analytic) {
  task.WhenDone([task, analytic] {
    try {
      if (const auto failure = task.Failure()) std::rethrow_exception(failure);
    } catch (const base::OperationCanceledError&) {
      // The caller asked for this.
    } catch (const std::exception&) {
      analytic->SendUnexpectedTaskException(std::current_exception());
    }
  });
}

/// Failures that the disk itself may mend: it fills up, or refuses for a moment. Records that do not encode, paths
/// that cannot be and cancelled writes fail the same way each time.
std::optional<WriteFailureReason> RetryFor(WriteFailureReason reason) {
  const bool mayPass = reason == WriteFailureReason::Undefined || reason == WriteFailureReason::OutOfDiskSpace;
  return mayPass ? std::optional(reason) : std::nullopt;
}

std::optional<WriteFailureReason> RetryFor(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const base::IoError&) {
    // The folder could not be made or listed.
    return WriteFailureReason::Undefined;
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

void DataWrapperBase::Initialize(std::shared_ptr<IO> io, std::shared_ptr<const AnalyticEvents> analytic,
                                 std::filesystem::path path, std::shared_ptr<WriteRetries> retries) {
  _io = std::move(io);
  _analytic = std::move(analytic);
  _path = std::move(path);
  _retries = std::move(retries);
  OnInitialize();
}

WriteResult DataWrapperBase::Write() {
  return Write(std::nullopt);
}

base::Task<WriteResult> DataWrapperBase::WriteAsync(base::CancellationToken token) {
  return WriteAsync(std::move(token), std::nullopt);
}

void DataWrapperBase::Retry(bool waits) {
  std::optional<WriteFailureReason> repeated;
  {
    const std::lock_guard lock(_turns->mutex);
    if (!_turns->retryFor) return;
    repeated = _turns->retryFor;
  }
  waits ? (void)Write(repeated) : (void)WriteAsync({}, repeated);
}

WriteResult DataWrapperBase::Write(std::optional<WriteFailureReason> repeated) {
  const base::Bytes bytes = SerializeData();
  const std::uint64_t turn = _turns->Queue();
  WriteResult result;
  try {
    result = _io->Write(_path, bytes, repeated);
  } catch (...) {
    Settle(turn, RetryFor(std::current_exception()));
    throw;
  }
  Settle(turn, RetryFor(result.FailureReason));
  if (result.IsSuccess && _turns->Store(turn)) RunStoredActions();
  if (!result.IsSuccess && result.FailureReason != repeated) OnWriteFailed(result);
  return result;
}

base::Task<WriteResult> DataWrapperBase::WriteAsync(base::CancellationToken token,
                                                    std::optional<WriteFailureReason> repeated) {
  const base::TaskSource<WriteResult> source;
  CatchAndLogFaulted(source.GetTask(), _analytic);
  std::optional<std::uint64_t> turn;
  try {
    base::Bytes bytes = SerializeData();
    turn = _turns->Queue();
    const base::Task<WriteResult> write = _io->WriteAsync(_path, std::move(bytes), token, repeated);
    const std::function<void(const WriteResult&)> onFailed = base::Guard(this, &DataWrapperBase::OnWriteFailed);
    // The write ends on a worker, where the wrapper may be gone or going: only the shared turns are touched there, and
    // the wrapper itself on the main thread, through its guard.
    const std::function<void()> awaitRetry = base::Guard(this, &DataWrapperBase::AwaitRetry);
    const std::function<void()> runStored = base::Guard(this, &DataWrapperBase::RunStoredActions);
    write.WhenDone([turn = *turn, turns = _turns, write, source, token, onFailed, awaitRetry, runStored, repeated] {
      const auto failure = write.Failure();
      const auto retryFor = failure ? RetryFor(failure) : RetryFor(write.Get().FailureReason);
      if (turns->Settle(turn, retryFor) && retryFor) engine::MainThread::Post(awaitRetry);
      if (!failure && write.Get().IsSuccess && turns->Store(turn)) engine::MainThread::Post(runStored);
      const auto finish = [=] {
        source.Run([&] {
          WriteResult result = write.Get();
          if (result.IsSuccess) return result;
          token.ThrowIfCancelled();
          if (result.FailureReason != repeated) onFailed(result);
          return result;
        });
      };
      const bool needsMainThread = !write.Failure() && !write.Get().IsSuccess;
      needsMainThread ? engine::MainThread::Post(finish) : finish();
    });
  } catch (const std::exception&) {
    if (turn) Settle(*turn, RetryFor(std::current_exception()));
    source.SetFailure(std::current_exception());
  }
  return source.GetTask();
}

void DataWrapperBase::Delete() {
  {
    const std::lock_guard lock(_turns->mutex);
    _whenStored.clear();
    _turns->awaited = 0;
  }
  ForgetData();
  _io->DeleteFileWithBackups(_path);
  // Every write queued before has ended by now, and what it wanted on the disk is gone on purpose.
  Settle(_turns->Queue(), std::nullopt);
}

bool DataWrapperBase::IsRetryDue() const {
  const std::lock_guard lock(_turns->mutex);
  return _turns->retryFor.has_value();
}

bool DataWrapperBase::IsWriting() const {
  const std::lock_guard lock(_turns->mutex);
  return _turns->settled < _turns->queued;
}

void DataWrapperBase::WhenStored(base::Action action) {
  {
    const std::lock_guard lock(_turns->mutex);
    const std::uint64_t latest = _turns->queued;
    if (_turns->stored < latest) {
      if (_whenStored.empty()) _turns->awaited = latest;
      _whenStored.emplace_back(latest, std::move(action));
      return;
    }
  }
  engine::RunLogged(action);
}

void DataWrapperBase::RunStoredActions() {
  std::vector<base::Action> due;
  {
    const std::lock_guard lock(_turns->mutex);
    // The writes waited for grow in the order of the calls.
    const auto waiting =
        std::ranges::find_if(_whenStored, [&](const auto& entry) { return entry.first > _turns->stored; });
    for (auto entry = _whenStored.begin(); entry != waiting; ++entry) due.push_back(std::move(entry->second));
    _whenStored.erase(_whenStored.begin(), waiting);
    _turns->awaited = _whenStored.empty() ? 0 : _whenStored.front().first;
  }
  for (const base::Action& action : due) engine::RunLogged(action);
}

std::uint64_t DataWrapperBase::Turns::Queue() {
  const std::lock_guard lock(mutex);
  return ++queued;
}

bool DataWrapperBase::Turns::Settle(std::uint64_t turn, std::optional<WriteFailureReason> reason) {
  const std::lock_guard lock(mutex);
  if (turn <= settled) return false;
  settled = turn;
  retryFor = reason;
  return true;
}

bool DataWrapperBase::Turns::Store(std::uint64_t turn) {
  const std::lock_guard lock(mutex);
  stored = std::max(stored, turn);
  return awaited != 0 && stored >= awaited;
}

void DataWrapperBase::Settle(std::uint64_t turn, std::optional<WriteFailureReason> retryFor) {
  if (_turns->Settle(turn, retryFor) && retryFor) AwaitRetry();
}

void DataWrapperBase::AwaitRetry() {
  if (_retries && IsRetryDue()) _retries->Add(*this);
}

bool DataWrapperBase::IsExistsOnDisk() const {
  return _io->IsExists(_path);
}

ReadResult DataWrapperBase::Read() {
  return _io->Read(_path);
}

base::Task<ReadResult> DataWrapperBase::ReadAsync() {
  return _io->ReadAsync(_path);
}

bool DataWrapperBase::DecodeOrRestore(const ReadResult& result, const Decoder& decode) {
  // After a failed read, the older copies have been tried already.
  if (!result.IsSuccess) return false;
  // The newest copy was read when every other copy is still unread; the reader tries older ones only after it.
  const Backups& copies = result.Backups;
  const bool isLatestRead = copies.GetUncheckedBackupsToRead().size() + 1 == std::size_t(copies.Count());
  if (decode(result.Bytes)) {
    if (!isLatestRead) _isOlderCopyRead = true;
    return true;
  }
  if (!_io->TryRestoreFromBackups(result, [&](const ReadResult& older) { return decode(older.Bytes); })) return false;
  _isOlderCopyRead = true;
  return true;
}

}  // namespace tessaly::storage
