#pragma once

#include <optional>

#include "awards/data/award_models.h"
#include "awards/data/legacy_awards.h"
#include "awards/data/module_data_wrapper.h"
#include "base/bytes.h"

namespace tessaly::core {
class IDataProvider;
}
namespace tessaly::storage {
class LocalStorage;
}

namespace tessaly::awards {

struct AwardsCatalogResponseModel;

using AwardsById = base::OrderedMap<std::uint32_t, std::shared_ptr<AbstractAwardModel>>;

/// The catalog in a reply's `bytes`; null when they are unreadable, or an entry has no meta record.
std::shared_ptr<AwardsCatalogResponseModel> ReadCatalog(base::ByteView bytes);
/// The same for the stored copy, whose check must hold.
std::shared_ptr<AwardsCatalogResponseModel> ReadStoredCatalog(base::ByteView bytes);

/// Keeps what the awards store: the collection, the last catalog, what the two services last said of each, and the
/// record of older versions. A failure is reported and absorbed, and the module goes on with defaults.
class AwardsDataManager {
 public:
  AwardsDataManager(std::shared_ptr<core::IDataProvider> dataProvider,
                    std::shared_ptr<const storage::LocalStorage> localStorage);

  /// Loads the collection, or creates it.
  void Initialize();
  /// The same object from `Initialize` to the end of the run.
  AwardsDataModel& Data() { return *_moduleData->Data(); }
  /// A write that fails, as on a full disk, is tried again until it succeeds, with the collection as it is then.
  void Save();
  /// Cups first, without the id 0.
  AwardsById GetLocalAwardsAsDictionary() const;

  /// Loaded at first use.
  AwardsManagerData& LegacyData();
  /// Does nothing unless it was loaded.
  void SaveLegacy();
  /// Copies the legacy awards that have a catalog id into the collection, and answers whether any was new there.
  bool MigrateAwardsToNewModelsFor200();

  /// Null when there is none that can be used.
  std::shared_ptr<AwardsCatalogResponseModel> GetSavedCatalogFile();
  /// The stored etag always belongs to the stored file: it goes when `etag` is empty, and when the write fails.
  void SetSavedCatalogFile(base::ByteView bytes, const std::string& etag);
  std::string GetSavedCatalogEtag();

  std::int64_t GetUserAwardsRequestTimestamp();
  void SetUserAwardsRequestTimestamp(std::int64_t timestamp);

  /// Deletes both files and every entry; the collection in memory stays.
  void Clear();
  /// Deletes the module's folder, as far as that is possible.
  static void DeleteAll();

 private:
  /// Opens the collection's copies and reads the latest that can be used, and says what it found.
  ModuleDataWrapper::Found GetModuleSaveFile();
  void SetModuleSaveFile();
  void MigrateDataToNewModelsFor200();

  std::shared_ptr<core::IDataProvider> _dataProvider;
  std::shared_ptr<const storage::LocalStorage> _localStorage;
  std::shared_ptr<ModuleDataWrapper> _moduleData;
  std::optional<AwardsManagerData> _legacyData;
};

}  // namespace tessaly::awards
