#pragma once

#include <optional>

#include "awards/core/awards_manager_setup.h"
#include "awards/core/claim_award_model.h"
#include "awards/data/award_models.h"
#include "awards/data/legacy_awards.h"
#include "awards/pictures/award_pictures.h"
#include "base/bytes.h"
#include "base/event.h"

namespace tessaly::awards {

class AwardsBackendController;
class AwardsDataManager;
class AwardsManagerSettings;
class AwardsMetaManager;
class AwardsMigrator;
class AwardsSync;
class AwardTexts;

/// The one service of the awards: features grant awards and get their pictures through it, and the awards window reads
/// the collection from it. `Init` comes before any other call. Main thread only.
class AwardsManager : public base::Object {
 public:
  using AwardSpriteCallback =
      std::function<void(const std::shared_ptr<AbstractAwardModel>&, base::Ref<engine::Sprite>)>;

  base::Event<> OnInitialized;
  /// The stored data is migrated; with nothing to migrate this comes before `OnInitialized`.
  base::Event<> OnDataActualized;
  base::Event<bool> OnCatalogUpdated;
  base::Event<> OnShowChallengesAwardsRetry;
  base::Event<> AwardsCountChanged;
  base::Event<> UnwatchedCountChanged;
  /// A picture of `GetAwardSpriteAsync` did not come.
  base::Event<AwardType, std::uint32_t> AwardLoadFail;

  /// The manager last constructed.
  static base::Ref<AwardsManager> Instance();

  AwardsManager();
  ~AwardsManager() override;

  /// Never waits for the network.
  void Init(AwardsManagerSetup setup, base::Ref<AwardsManagerSettings> settings);
  bool IsInitialized() const { return _isInitialized; }
  bool DataActualized() const { return _dataActualized; }

  const AwardsManagerSettings& Settings() const;
  bool ShowProgressOnZero() const;
  IAwardsAdapterSounds& Sounds() const { return *_setup.AwardsAdapterSounds; }
  IAwardsAdapterChallenges& AdapterChallenges() const { return *_setup.AdapterChallenges; }
  presentation::LocalizationControllerBase& Localization() const { return *_setup.LocalizationController; }
  const AwardTexts& Texts() const { return *_texts; }
  AwardPictures& Pictures() const { return *_pictures; }
  awards::AwardsMetaManager& AwardsMetaManager() const { return *_metaManager; }
  AwardsDataManager& DataManager() const { return *_dataManager; }
  AwardsBackendController& AwardsBackend() const { return *_backend; }
  AwardsMigrator& Migrator() const { return *_migrator; }

  // The catalog.

  /// Does nothing while there is a catalog.
  void UpdateAwardsCatalog();
  /// It holds at least one award.
  bool IsCatalogDownloaded() const;
  void ShowChallengesAwardsRetry() { OnShowChallengesAwardsRetry.Raise(); }
  /// A cup's month or year; -1 when the catalog gives no number.
  int GetMonthParam(std::uint32_t awardId) const;
  int GetYearParam(std::uint32_t awardId) const;

  // Granting. An id that is already held is ignored.

  /// The award is unwatched, whatever the model says.
  void ClaimAward(const ClaimAwardModel& model);
  /// Whether any was new.
  bool ClaimAwards(const std::vector<ClaimAwardModel>& models, bool saveAwardsData);
  /// Progress leaves the stored total of unwatched awards alone, and so announces no change of it.
  void SetChallengeAwardsValues(const std::vector<ChallengeAwardValueModel>& models);
  void SetChallengeAwardValues(const ChallengeAwardValueModel& model) { SetChallengeAwardsValues({model}); }

  // The tabs. An award shows once the catalog knows it, and of a set only the one of the highest weight does.

  /// `ActiveOptions` bits.
  int GetOptions() const;
  void SetOptions(int options);
  std::vector<AwardsTabType> GetAllTabs() const;
  /// With their unwatched counts.
  base::OrderedMap<AwardsTabType, int> GetAllTabsWithCount() const;
  ChallengeAwardList GetChallengesAwards() const;
  EventAwardList GetEventsAwards() const;
  /// Years and awards are both newest first.
  base::OrderedMap<int, EventAwardList> GetCollectedEventAwardsByYears() const;
  /// A cup that is not yet won counts too.
  bool HasCollectedDailyChallengesAwards() const;
  bool HasCollectedEventAwards() const;
  /// Of the accepted awards, shown or not.
  int GetAwardsCountByType(AwardBackendType type) const { return GetAwardsCountByType(base::EnumName(type)); }
  int GetAwardsCountByType(std::string_view type) const;

  int GetUnwatchedCountByTab(AwardsTabType tab) const;
  /// Of both tabs, whatever the options.
  int GetTotalUnwatched() const;
  /// Brings the stored total up to date. A change is saved and announced, unless `disableNotify`.
  void CheckUnwatched(bool disableNotify);
  void SetTabWatched(AwardsTabType tab);

  // Pictures. An answer may come inside the call, and every sprite delivered goes back through `ReleaseSprite`: also
  // one that arrives after its requester is gone, so the callback must not be a `Guard`.

  void ProvideSprite(std::uint32_t awardId, AwardResourceType type, SpriteCallback callback,
                     base::Action onFailed = {});
  /// A failure raises `AwardLoadFail`, and then calls back without a sprite.
  void GetAwardSpriteAsync(std::shared_ptr<AbstractAwardModel> award, AwardResourceType type,
                           AwardSpriteCallback callback);
  /// Fetches a picture into the file cache ahead of its use.
  void CacheSprite(std::uint32_t awardId, AwardResourceType type);
  void ReleaseSprite(const base::Ref<engine::Sprite>& sprite) { _pictures->ReleaseSprite(sprite); }

  // The collection as a whole.

  /// The finished awards as an encoded `AwardsSyncData`.
  std::optional<base::Bytes> GetSyncData() const;
  /// Merges such a record. False when it is unreadable, and before the data is actualised.
  bool SetSyncData(base::ByteView bytes);
  /// Hands over event awards of older versions, to be given catalog ids by the server. Times are YYYYMMDDhhmmss.
  void MigrateSyncEventAwardsData(const base::OrderedMap<std::string, std::int64_t>& timesById);
  void MigrateSyncEventAwardsData(std::vector<AwardEvent> awards);
  static std::optional<std::vector<AwardEvent>> GetLegacyAwards(core::IDataProvider* dataProvider);
  static void SetLegacyAwards(core::IDataProvider* dataProvider, std::vector<AwardEvent> awards);
  /// Deletes what is stored; the collection in memory stays.
  void Clear();

 protected:
  virtual void OnAwardsCountChanged() { AwardsCountChanged.Raise(); }

 private:
  void DataActualizedConfirmed(bool anyAwardMigrated);
  void MigrateAgain(bool anyAwardMigrated);
  void SaveChangedAwards();
  AwardList GetAwards(AwardsTabType tab) const;

  AwardsManagerSetup _setup;
  base::Ref<AwardsManagerSettings> _settings;
  std::shared_ptr<AwardsDataManager> _dataManager;
  std::shared_ptr<AwardsBackendController> _backend;
  std::shared_ptr<awards::AwardsMetaManager> _metaManager;
  std::shared_ptr<AwardsMigrator> _migrator;
  std::shared_ptr<AwardsSync> _sync;
  std::shared_ptr<AwardPictures> _pictures;
  std::unique_ptr<AwardTexts> _texts;
  bool _isInitialized = false;
  bool _dataActualized = false;
};

}  // namespace tessaly::awards
