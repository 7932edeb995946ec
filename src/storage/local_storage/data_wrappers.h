#pragma once

#include <memory>
#include <tuple>
#include <utility>

#include "storage/local_storage/data_wrapper_base.h"

// A data wrapper keeps one record in memory and ties it to a file. Its owner changes `Data()` in place and then calls
// `Write` or `WriteAsync`. A record that is stored as a serializer container needs no more than this:
//
//     class ProgressWrapper final : public ContainerDataWrapper<LazyDataWrapper, ProgressGeneratedContainer> {};
//
//     auto wrapper = localStorage.CreateDataWrapper<ProgressWrapper>(directory, "progress");

namespace tessaly::storage {

/// Why no copy gave a record. The reason is `None` when copies were read but none decoded.
struct DeserializationResult {
  ReadFailureReason FailureReason = ReadFailureReason::None;
  std::exception_ptr Exception;
};

/// The hooks that a concrete wrapper supplies, and the way from a read to a record.
template <class T>
class TypedDataWrapper : public DataWrapperBase {
 public:
  /// Never null, and the same object until `Delete`: the latest copy that decodes, or else a new record.
  std::shared_ptr<T> Data() {
    if (_data) return _data;
    _data = ReadOrCreate();
    // The copy read becomes the newest, so that the damage is met, and reported, at one start alone.
    if (TakeOlderCopyRead()) std::ignore = WriteAsync();
    return _data;
  }

 protected:
  virtual std::shared_ptr<T> Create() = 0;
  /// True with a null record counts as false.
  virtual bool TryDeserialize(base::ByteView bytes, std::shared_ptr<T>& data) = 0;
  /// No bytes make the write fail with `DataIsEmpty`.
  virtual base::Bytes Serialize(const T& data) = 0;
  /// Repairs or replaces a record that was decoded.
  virtual void ValidateDataAfterRead(std::shared_ptr<T>& /*data*/) {}
  /// The record to go on with when there are copies but none decodes.
  virtual std::shared_ptr<T> OnReadFailed(const DeserializationResult& /*failedResult*/) { return Create(); }

  virtual std::shared_ptr<T> ReadOrCreate() = 0;
  void ForgetData() override { _data = nullptr; }

  std::shared_ptr<T> ExtractAndValidateData(const ReadResult& result) {
    std::shared_ptr<T> data;
    const auto decode = [&](base::ByteView bytes) {
      data = nullptr;
      return TryDeserialize(bytes, data) && data;
    };
    if (!DecodeOrRestore(result, decode)) return OnReadFailed({result.FailureReason, result.Exception});
    ValidateDataAfterRead(data);
    return data;
  }

  std::shared_ptr<T> _data;

 private:
  base::Bytes SerializeData() final { return Serialize(*Data()); }
};

/// Reads at the first `Data`, on the calling thread.
template <class T>
class LazyDataWrapper : public TypedDataWrapper<T> {
 private:
  std::shared_ptr<T> ReadOrCreate() final {
    return this->IsExistsOnDisk() ? this->ExtractAndValidateData(this->Read()) : this->Create();
  }
};

/// Starts reading when it is made, and the first `Data` waits for that. The hooks that decode, repair or create the
/// record may therefore run on a worker, and must touch nothing else.
template <class T>
class AsyncDataWrapper : public TypedDataWrapper<T> {
 protected:
  void OnInitialize() override {
    if (!this->IsExistsOnDisk()) return;
    _readOrCreateAsync = this->ReadAsync().Then([self = base::Pin(this)](const base::Task<ReadResult>& read) {
      return self->ExtractAndValidateData(read.Get());
    });
  }

 private:
  std::shared_ptr<T> ReadOrCreate() final { return _readOrCreateAsync ? _readOrCreateAsync.Get() : this->Create(); }

  void ForgetData() final {
    std::exchange(_readOrCreateAsync, {}).Wait();
    TypedDataWrapper<T>::ForgetData();
  }

  base::Task<std::shared_ptr<T>> _readOrCreateAsync;
};

/// A `LazyDataWrapper` or `AsyncDataWrapper` whose file is the generated `Container` of its record.
template <template <class> class Wrapper, class Container>
class ContainerDataWrapper : public Wrapper<typename Container::Record> {
 protected:
  using Record = typename Container::Record;

  std::shared_ptr<Record> Create() override { return std::make_shared<Record>(); }

  bool TryDeserialize(base::ByteView bytes, std::shared_ptr<Record>& data) override {
    return Container::DeserializeStoredContainerSafe(bytes, data);
  }

  base::Bytes Serialize(const Record& data) override {
    base::Bytes bytes;
    Container::SerializeStoredContainerSafe(data, bytes);
    return bytes;
  }
};

}  // namespace tessaly::storage
