#include "storage/local_storage/player_settings_copies.h"

#include "base/files.h"
#include "engine/device/device.h"
#include "storage/local_storage/io.h"
#include "storage/local_storage/local_storage_config.h"
#include "storage/local_storage/migration.h"

namespace tessaly::storage {
namespace {

constexpr const char* kFileName = "settings.json";

std::optional<engine::PlayerSettings::Entries> Decode(const ReadResult& copy) {
  if (!copy.IsSuccess) return std::nullopt;
  try {
    return engine::PlayerSettings::FromText(base::AsText(copy.Bytes));
  } catch (const base::Error&) {
    return std::nullopt;
  }
}

}  // namespace

PlayerSettingsCopies::PlayerSettingsCopies()
    : _path(engine::Device::DataFolder() / kFileName), _analytic(std::make_shared<AnalyticEvents>(Disk())) {
  const int saveFilesCount = LocalStorageConstants::kDefaultBackupsToKeep + 1;
  _io = std::make_unique<IO>(saveFilesCount, _analytic, Disk());
  _migration = std::make_unique<Migration>(saveFilesCount, _analytic);
}

PlayerSettingsCopies::~PlayerSettingsCopies() = default;

std::vector<engine::PlayerSettings::Entries> PlayerSettingsCopies::Read() {
  TakeInPlainFile();
  if (!_io->IsExists(_path)) return {};
  const ReadResult latest = _io->Read(_path);
  if (!latest.IsSuccess) return {};
  std::vector<engine::PlayerSettings::Entries> copies;
  if (auto entries = Decode(latest)) {
    copies.push_back(std::move(*entries));
  } else {
    // Only for the reports that every file of local storage gives: the copies are all read below.
    _io->TryRestoreFromBackups(latest, [](const ReadResult& copy) { return Decode(copy).has_value(); });
  }
  for (const ReadResult& copy : _io->ReadEarlierCopies(latest)) {
    if (auto entries = Decode(copy)) copies.push_back(std::move(*entries));
  }
  return copies;
}

void PlayerSettingsCopies::Write(std::string_view text) {
  const WriteResult result = _io->Write(_path, base::AsBytes(text));
  if (result.IsSuccess) return;
  std::string why(base::EnumName(result.FailureReason));
  try {
    if (result.Exception) std::rethrow_exception(result.Exception);
  } catch (const std::exception& error) {
    why = base::DescribeError(error);
  }
  throw base::IoError(std::string(kFileName) + " was not saved: " + why);
}

void PlayerSettingsCopies::ReportSetAside(std::string_view key, std::string_view why, bool isReplaced) {
  _analytic->SendEntrySetAside(_path, key, why, isReplaced);
}

void PlayerSettingsCopies::TakeInPlainFile() const {
  if (_io->IsExists(_path) || !base::FileExists(_path)) return;
  _migration->TryMigrate(
      {.TargetFileName = kFileName, .TargetDirectory = _path.parent_path(), .FullPathsFromEarlyToLate = {_path}});
}

}  // namespace tessaly::storage
