#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "base/object.h"
#include "base/tasks.h"
#include "storage/local_storage/results.h"

namespace tessaly::storage {

class IO;

/// The side of a data wrapper that does not depend on its record: the tie to one logical file. Wrappers are made by
/// `LocalStorage::CreateDataWrapper` and used from the main thread.
class DataWrapperBase : public base::Object {
 public:
  virtual void Initialize(std::shared_ptr<IO> io, std::shared_ptr<const AnalyticEvents> analytic,
                          std::filesystem::path path);

  /// Encodes the record now, and returns when it is on the disk or has failed.
  WriteResult Write();
  /// Encodes the record now, and queues the write. The task may be dropped: failures are reported either way. After a
  /// failure it ends only once `OnWriteFailed` has run on the main thread, so that thread must not wait for it.
  base::Task<WriteResult> WriteAsync(base::CancellationToken token = {});

  /// Forgets the record, and deletes the file with all its copies.
  void Delete();
  bool IsExistsOnDisk() const;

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

 private:
  std::shared_ptr<IO> _io;
  std::shared_ptr<const AnalyticEvents> _analytic;
  std::filesystem::path _path;
};

}  // namespace tessaly::storage
