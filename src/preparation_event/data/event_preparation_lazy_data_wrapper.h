#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/enum_names.h"
#include "base/event.h"
#include "platform/app/app_controller.h"
#include "preparation_event/analytics/event_preparation_analytics.h"
#include "storage/local_storage/data_wrappers.h"
#include "storage/serializer/generated.h"

namespace tessaly::preparation_event {

/// One saved file of the event: its record is read at the first use, written after each change, and written whole
/// when the session is about to stop. After `DeleteData` it no longer saves at a stop until it is changed again, so a
/// deleted file stays deleted.
template <class Container>
class EventPreparationLazyDataWrapper : public storage::ContainerDataWrapper<storage::LazyDataWrapper, Container> {
  using Base = storage::ContainerDataWrapper<storage::LazyDataWrapper, Container>;

 public:
  using Record = typename Container::Record;
  using Base::Initialize;

  /// `sessionStates` may be null; it must outlive the wrapper otherwise.
  void Initialize(std::filesystem::path fullPath, base::Event<platform::ZorSessionState>* sessionStates) {
    _fullPath = std::move(fullPath);
    if (sessionStates) sessionStates->Subscribe(this, &EventPreparationLazyDataWrapper::OnSessionStateChanged);
  }

  /// Writes now.
  void Save() {
    ValidateData(*this->Data());
    _savesOnStop = true;
    this->Write();
  }
  /// Queues the write; failures are reported when it ends.
  void SaveAsync() {
    ValidateData(*this->Data());
    _savesOnStop = true;
    this->WriteAsync();
  }
  /// Forgets the record and deletes its file with every copy.
  void DeleteData() {
    this->Delete();
    _savesOnStop = false;
  }

  void OnSessionStateChanged(platform::ZorSessionState state) {
    using enum platform::ZorSessionState;
    if ((state == may_stop || state == stopped) && _savesOnStop) Save();
  }

  const std::filesystem::path& FullPath() const { return _fullPath; }

 protected:
  /// The record's name in failure reports, as the files of older versions knew it.
  virtual std::string_view RecordName() const = 0;
  /// Fills what is absent and changes nothing else.
  virtual void ValidateData(Record& data) = 0;

  std::shared_ptr<Record> Create() override {
    auto data = std::make_shared<Record>();
    ValidateDataAfterRead(data);
    return data;
  }
  void ValidateDataAfterRead(std::shared_ptr<Record>& data) override { ValidateData(*data); }

  std::shared_ptr<Record> OnReadFailed(const storage::DeserializationResult& failedResult) override {
    EventPreparationAnalytics::GameHandledException(_fullPath.string(),
                                                    platform::HandledExceptionReason::read_exception, RecordName(),
                                                    base::EnumName(failedResult.FailureReason));
    return Create();
  }
  void OnWriteFailed(const storage::WriteResult& failedResult) override {
    EventPreparationAnalytics::GameHandledException(_fullPath.string(),
                                                    platform::HandledExceptionReason::write_exception, RecordName(),
                                                    base::EnumName(failedResult.FailureReason));
  }

 private:
  std::filesystem::path _fullPath;
  bool _savesOnStop = true;
};

}  // namespace tessaly::preparation_event
