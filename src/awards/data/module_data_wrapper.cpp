#include "awards/data/module_data_wrapper.h"

#include <system_error>

#include "awards/constants.h"
#include "awards/core/analytics.h"
#include "awards/data/awards_serializer.h"
#include "awards/data/module_file.h"
#include "base/files.h"
#include "storage/local_storage/io.h"
#include "storage/local_storage/local_storage.h"
#include "storage/local_storage/migration.h"

namespace tessaly::awards {
namespace {

void TakeInPlainFile(const storage::LocalStorage& storage) {
  const base::Path plain = ModuleFolder() / kModuleSaveFileName;
  if (storage.IO().IsExists(plain) || !base::FileExists(plain)) return;
  std::error_code error;
  // A failure is reported by the migration, and the collection is then what the ring holds.
  storage.Migration().TryMigrate({.TargetFileName = std::string(kModuleSaveFileName),
                                  .TargetDirectory = std::filesystem::absolute(ModuleFolder(), error),
                                  .FullPathsFromEarlyToLate = {plain}});
}

}  // namespace

std::shared_ptr<ModuleDataWrapper> ModuleDataWrapper::Open(const storage::LocalStorage& storage) {
  TakeInPlainFile(storage);
  return storage.CreateDataWrapper<ModuleDataWrapper>(ModuleFolder(), kModuleSaveFileName);
}

std::shared_ptr<AwardsDataModel> ModuleDataWrapper::ReadOrCreate() {
  if (!IsExistsOnDisk()) {
    _found = Found::Nothing;
    return Create();
  }
  const storage::ReadResult read = Read();
  // The newest copy was read when every other copy is still unread; the file service tries older ones only after it.
  const bool isLatestRead =
      read.IsSuccess && read.Backups.GetUncheckedBackupsToRead().size() + 1 == std::size_t(read.Backups.Count());
  _decodesTried = 0;
  _isDecoded = false;
  std::shared_ptr<AwardsDataModel> data = ExtractAndValidateData(read);
  _found = !_isDecoded ? Found::Unusable : isLatestRead && _decodesTried == 1 ? Found::Latest : Found::Older;
  return data;
}

bool ModuleDataWrapper::TryDeserialize(base::ByteView bytes, std::shared_ptr<AwardsDataModel>& data) {
  ++_decodesTried;
  data = AwardsDataModelsSerializer::TryDeserializeStored<AwardsDataModel>(bytes);
  return data != nullptr;
}

base::Bytes ModuleDataWrapper::Serialize(const AwardsDataModel& data) {
  return AwardsDataModelsSerializer::SerializeStored(data);
}

void ModuleDataWrapper::ValidateDataAfterRead(std::shared_ptr<AwardsDataModel>& data) {
  std::erase(data->ChallengeModels, nullptr);
  std::erase(data->EventModels, nullptr);
  _isDecoded = true;
}

std::shared_ptr<AwardsDataModel> ModuleDataWrapper::OnReadFailed(const storage::DeserializationResult& failedResult) {
  // Copies were read and none decoded, or none could be read at all.
  const bool isRead = failedResult.FailureReason == storage::ReadFailureReason::None;
  Analytics::SendGameHandledException(
      kModuleSaveFileName, isRead ? GameHandledException::parse_error : GameHandledException::read_exception);
  return Create();
}

void ModuleDataWrapper::OnWriteFailed(const storage::WriteResult& /*failedResult*/) {
  // Once for each way of failing: a retry that fails as the one before is not reported again.
  Analytics::SendGameHandledException(kModuleSaveFileName, GameHandledException::write_exception);
}

}  // namespace tessaly::awards
