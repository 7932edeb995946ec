#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "events/toolkit/common_event_binary_files_provider.h"
#include "platform/analytics/handled_exception_reason.h"

namespace tessaly::events {

/// Reports a failure of a data provider as the framework's "game_handled_exception".
void ReportDataProviderFailure(std::string_view source, platform::HandledExceptionReason reason,
                               std::string_view subject, std::string_view message);

/// Loads and saves one record of an event type as a file below the type's save root. Every read or write failure is
/// reported and the provider goes on with a fresh record, so a damaged file is replaced at the next `Save`.
template <class T>
class CommonEventDataProviderBase {
 public:
  static constexpr std::string_view _tag = "[data_provider]";

  virtual ~CommonEventDataProviderBase() = default;

  const T& Data() const { return _data; }
  /// Writes `Data`; a failure is reported, never retried, and leaves `Data` as it is.
  void Save() {
    std::string error;
    if (!_provider->TrySaveFileSyncable(_path, Serialize(_data), error)) {
      ReportDataProviderFailure(_path, platform::HandledExceptionReason::write_exception, _analyticsSubject, error);
    }
  }

 protected:
  explicit CommonEventDataProviderBase(std::shared_ptr<CommonEventBinaryFilesProvider> provider)
      : _provider(std::move(provider)) {}

  /// Before the first `Read`: the analytics "object" of the reports, and the file below the save root (also their
  /// "source").
  void Initialize(std::string analyticsSubject, std::string path) {
    _analyticsSubject = std::move(analyticsSubject);
    _path = std::move(path);
  }

  /// The stored record, or a fresh one when there is none or it cannot be read.
  void Read() {
    using enum platform::HandledExceptionReason;
    if (!_provider->IsFileExistsSyncable(_path)) return CreateNewData();
    base::Bytes bytes;
    std::string error;
    if (!_provider->TryGetFileBytesSyncable(_path, bytes, error)) {
      ReportDataProviderFailure(_path, read_exception, _analyticsSubject, error);
    } else if (bytes.empty()) {
      ReportDataProviderFailure(_path, read_exception, _analyticsSubject, "data bytes are empty");
    } else {
      T data{};
      if (TryDeserialize(bytes, data, error)) {
        _data = std::move(data);
        AfterRead();
        return;
      }
      ReportDataProviderFailure(_path, parse_error, _analyticsSubject, "deserialize error: " + error);
    }
    CreateNewData();
  }

  /// Creates a fresh record and assigns it with `SetData`.
  virtual void CreateNewData() = 0;
  virtual bool TryDeserialize(base::ByteView bytes, T& data, std::string& error) = 0;
  virtual base::Bytes Serialize(const T& data) = 0;
  virtual void AfterRead() {}

  T& MutableData() { return _data; }
  void SetData(T data) { _data = std::move(data); }

 private:
  std::shared_ptr<CommonEventBinaryFilesProvider> _provider;
  std::string _analyticsSubject;
  std::string _path;
  T _data{};
};

}  // namespace tessaly::events
