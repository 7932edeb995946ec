#include "awards/data/awards_data_manager.h"

#include <algorithm>

#include "awards/constants.h"
#include "awards/core/analytics.h"
#include "awards/data/award_time.h"
#include "awards/data/awards_serializer.h"
#include "awards/data/module_file.h"
#include "awards/net/wire_models.h"
#include "base/files.h"
#include "core/data/data_provider.h"
#include "core/extensions/date_times.h"
#include "core/utils/z_time.h"
#include "net/http/header_validator.h"

namespace tessaly::awards {
namespace {

template <class T>
T ReadEntry(core::IDataProvider& dataProvider, std::string_view key) {
  try {
    return dataProvider.GetValue<T>(key);
  } catch (const base::FormatError&) {
    Analytics::SendGameHandledException(key, GameHandledException::parse_error);
    return {};
  }
}

/// Appends a model for `legacy` and returns it, unless it has no catalog id or was copied before.
template <class Model>
Model* CopyLegacyAward(Award& legacy, std::vector<std::shared_ptr<Model>>& models) {
  if (legacy.award_id == 0 || legacy.is_migrated || FindAward(models, legacy.award_id)) return nullptr;
  legacy.is_migrated = true;
  Model& model = *models.emplace_back(std::make_shared<Model>());
  model.AwardId = legacy.award_id;
  model.Type = legacy.award_type;
  model.State = legacy.state;
  model.ReceivedTimestamp = ToUnixTime(core::FromSecondsPrecision(legacy.received_timestamp, core::ZTime::Now()));
  model.IsWatched = legacy.is_watched;
  return &model;
}

/// Null for a catalog of which an entry has no meta record.
std::shared_ptr<AwardsCatalogResponseModel> WholeCatalog(std::shared_ptr<AwardsCatalogResponseModel> catalog) {
  const auto isWhole = [](const auto& entry) { return entry && entry->meta; };
  return catalog && std::ranges::all_of(catalog->content, isWhole) ? catalog : nullptr;
}

}  // namespace

std::shared_ptr<AwardsCatalogResponseModel> ReadCatalog(base::ByteView bytes) {
  return WholeCatalog(AwardsSystemSerializer::TryDeserialize<AwardsCatalogResponseModel>(bytes));
}

std::shared_ptr<AwardsCatalogResponseModel> ReadStoredCatalog(base::ByteView bytes) {
  return WholeCatalog(AwardsSystemSerializer::TryDeserializeStored<AwardsCatalogResponseModel>(bytes));
}

AwardsDataManager::AwardsDataManager(std::shared_ptr<core::IDataProvider> dataProvider,
                                     std::shared_ptr<const storage::LocalStorage> localStorage)
    : _dataProvider(std::move(dataProvider)), _localStorage(std::move(localStorage)) {}

void AwardsDataManager::Initialize() {
  const ModuleDataWrapper::Found found = GetModuleSaveFile();
  if (found == ModuleDataWrapper::Found::Latest) return;
  // Without the time of the last answer, the next sync asks for all of the user's awards and so restores those that
  // the copy read lacks.
  _dataProvider->Delete(kSavedUserAwardsTimestampKey);
  // The wrapper has written the copy that was read again, as the newest.
  if (found == ModuleDataWrapper::Found::Older) return;
  MigrateDataToNewModelsFor200();
  Save();
}

ModuleDataWrapper::Found AwardsDataManager::GetModuleSaveFile() {
  _moduleData = ModuleDataWrapper::Open(*_localStorage);
  _moduleData->Data();
  return _moduleData->WhatWasFound();
}

void AwardsDataManager::Save() {
  SetModuleSaveFile();
}

void AwardsDataManager::SetModuleSaveFile() {
  try {
    (void)_moduleData->Write();
  } catch (const base::IoError&) {
    Analytics::SendGameHandledException(kPackageId, GameHandledException::write_exception, {},
                                        "Can't create module directory");
  } catch (const base::Error&) {
    Analytics::SendGameHandledException(kModuleSaveFileName, GameHandledException::serialize_error);
  }
}

AwardsById AwardsDataManager::GetLocalAwardsAsDictionary() const {
  AwardsById awards;
  for (const auto& award : _moduleData->Data()->ChallengeModels) awards[award->AwardId] = award;
  for (const auto& award : _moduleData->Data()->EventModels) awards[award->AwardId] = award;
  awards.erase(0);
  return awards;
}

AwardsManagerData& AwardsDataManager::LegacyData() {
  if (!_legacyData) _legacyData = ReadEntry<AwardsManagerData>(*_dataProvider, kDataKey);
  return *_legacyData;
}

void AwardsDataManager::SaveLegacy() {
  if (_legacyData) _dataProvider->SetValue(kDataKey, *_legacyData);
}

void AwardsDataManager::MigrateDataToNewModelsFor200() {
  AwardsManagerData& legacy = LegacyData();
  if (legacy.IsMigratedTo200) return;
  legacy.IsMigratedTo200 = true;
  Data() = {.VersionStr = legacy.VersionStr,
            .OptionsField = legacy.Options,
            .IsChallengesMigrated = legacy.IsChallengesMigrated,
            .IsEventsMigrated = legacy.IsEventsMigrated,
            .IsDataMigratedFromLegacy = true,
            .TotalUnwatched = legacy.TotalUnwatched};
}

bool AwardsDataManager::MigrateAwardsToNewModelsFor200() {
  bool isAnyCopied = false;
  for (AwardChallenge& legacy : LegacyData().MedalsChallenges) {
    AwardChallengeModel* cup = CopyLegacyAward(legacy, Data().ChallengeModels);
    if (!cup) continue;
    cup->RequiredValue = legacy.RequiredValue;
    cup->CurrentValue = legacy.CurrentValue;
    cup->IsSyncRequired = cup->IsWon();
    isAnyCopied = true;
  }
  for (AwardEvent& legacy : LegacyData().MedalsEvents) {
    AwardEventModel* medal = CopyLegacyAward(legacy, Data().EventModels);
    if (!medal) continue;
    medal->IsSyncRequired = true;
    isAnyCopied = true;
  }
  return isAnyCopied;
}

std::shared_ptr<AwardsCatalogResponseModel> AwardsDataManager::GetSavedCatalogFile() {
  const auto bytes = ReadModuleFile(kSavedCatalogFileName);
  auto catalog = bytes ? ReadStoredCatalog(*bytes) : nullptr;
  if (catalog) return catalog;
  _dataProvider->Delete(kSavedCatalogEtagKey);
  // Reported as it was read: it goes, so that a start without a new catalog does not report it again.
  if (bytes) DeleteModuleFile(kSavedCatalogFileName);
  return nullptr;
}

void AwardsDataManager::SetSavedCatalogFile(base::ByteView bytes, const std::string& etag) {
  if (bytes.empty()) return;
  // As received, with the check that a stored container carries.
  base::Bytes stored(bytes.begin(), bytes.end());
  storage::container_frame::AppendCheck(stored);
  if (WriteModuleFile(kSavedCatalogFileName, stored) && !etag.empty()) {
    _dataProvider->SetValue(kSavedCatalogEtagKey, etag);
  } else {
    _dataProvider->Delete(kSavedCatalogEtagKey);
  }
}

std::string AwardsDataManager::GetSavedCatalogEtag() {
  // The etag goes back in a request header. A damaged one that no header may carry is as good as none: the catalog
  // is fetched whole, and the answer's etag replaces it.
  std::string etag = ReadEntry<std::string>(*_dataProvider, kSavedCatalogEtagKey);
  if (net::HeaderValidator::ValidateHeaderValue(etag) != net::HeaderErrorType::None) return {};
  return etag;
}

std::int64_t AwardsDataManager::GetUserAwardsRequestTimestamp() {
  return ReadEntry<std::int64_t>(*_dataProvider, kSavedUserAwardsTimestampKey);
}

void AwardsDataManager::SetUserAwardsRequestTimestamp(std::int64_t timestamp) {
  _dataProvider->SetValue(kSavedUserAwardsTimestampKey, timestamp);
}

void AwardsDataManager::Clear() {
  for (const auto key : {kDataKey, kSavedCatalogEtagKey, kSavedUserAwardsTimestampKey}) _dataProvider->Delete(key);
  _legacyData.emplace();
  DeleteModuleFile(kSavedCatalogFileName);
  _moduleData->Delete();
  // A plain file of an older version, if one was left beside the copies.
  if (base::FileExists(ModuleFolder() / kModuleSaveFileName)) DeleteModuleFile(kModuleSaveFileName);
}

void AwardsDataManager::DeleteAll() {
  try {
    base::RemoveFolder(ModuleFolder());
  } catch (const base::FileError&) {
    // Whatever is left is replaced by the next save.
  }
}

}  // namespace tessaly::awards
