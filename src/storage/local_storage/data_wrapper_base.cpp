#include "storage/local_storage/data_wrapper_base.h"

#include "engine/scene/main_thread.h"
#include "storage/local_storage/io.h"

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

}  // namespace

void DataWrapperBase::Initialize(std::shared_ptr<IO> io, std::shared_ptr<const AnalyticEvents> analytic,
                                 std::filesystem::path path) {
  _io = std::move(io);
  _analytic = std::move(analytic);
  _path = std::move(path);
  OnInitialize();
}

WriteResult DataWrapperBase::Write() {
  WriteResult result = _io->Write(_path, SerializeData());
  if (!result.IsSuccess) OnWriteFailed(result);
  return result;
}

base::Task<WriteResult> DataWrapperBase::WriteAsync(base::CancellationToken token) {
  const base::TaskSource<WriteResult> source;
  CatchAndLogFaulted(source.GetTask(), _analytic);
  try {
    const base::Task<WriteResult> write = _io->WriteAsync(_path, SerializeData(), token);
    const std::function<void(const WriteResult&)> onFailed = base::Guard(this, &DataWrapperBase::OnWriteFailed);
    write.WhenDone([write, source, token, onFailed] {
      const auto finish = [=] {
        source.Run([&] {
          WriteResult result = write.Get();
          if (result.IsSuccess) return result;
          token.ThrowIfCancelled();
          onFailed(result);
          return result;
        });
      };
      const bool needsMainThread = !write.Failure() && !write.Get().IsSuccess;
      needsMainThread ? engine::MainThread::Post(finish) : finish();
    });
  } catch (const std::exception&) {
    source.SetFailure(std::current_exception());
  }
  return source.GetTask();
}

void DataWrapperBase::Delete() {
  ForgetData();
  _io->DeleteFileWithBackups(_path);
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
  return decode(result.Bytes) ||
         _io->TryRestoreFromBackups(result, [&](const ReadResult& older) { return decode(older.Bytes); });
}

}  // namespace tessaly::storage
