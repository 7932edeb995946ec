// Setting up, granting and pictures. The tabs and the import and export have files of their own.

#include "awards/core/awards_manager.h"

#include "awards/constants.h"
#include "awards/core/awards_manager_settings.h"
#include "awards/core/awards_migrator.h"
#include "awards/core/awards_sync.h"
#include "awards/core/collection_rules.h"
#include "awards/net/awards_meta_manager.h"
#include "awards/texts/award_texts.h"
#include "net/content_service/zvcs_content_provider.h"

namespace tessaly::awards {
namespace {

// Set by the constructor and not by `Init`, so `Instance()` can return a manager whose parts are
// still null.
base::Ref<AwardsManager> instance;

/// The place of a picture in `kResourceTypes` and among its entry's CRCs.
std::optional<std::size_t> CrcIndex(AwardResourceType type) {
  // The cast is to an unsigned type, so a negative value becomes a huge index and fails the same
  // bound check.
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(kResourceTypes) ? std::optional(index) : std::nullopt;
}

}  // namespace

base::Ref<AwardsManager> AwardsManager::Instance() {
  return instance;
}

AwardsManager::AwardsManager() {
  instance = this;
}

AwardsManager::~AwardsManager() = default;

// Builds the parts in the order of their dependence: the data manager is initialised before the
// backend receives it, the catalog's manager needs both, and pictures and texts need the catalog's
// manager. Moving a line up would hand a null pointer to the part it builds.
void AwardsManager::Init(AwardsManagerSetup setup, base::Ref<AwardsManagerSettings> settings) {
  _setup = std::move(setup);
  _settings = std::move(settings);
  auto content = std::make_shared<net::ZVCSContentProvider>(
      _setup.ZorAppController, _setup.Network, storage::FileDataType::OpsContent, std::string(kPackageShortName));
  _dataManager = std::make_shared<AwardsDataManager>(_setup.DataProvider, _setup.LocalStorage);
  _dataManager->Initialize();
  _backend = std::make_shared<AwardsBackendController>(_setup, _dataManager);
  _metaManager = std::make_shared<awards::AwardsMetaManager>(_backend, _dataManager);
  _pictures = std::make_shared<AwardPictures>(std::move(content), _metaManager);
  _texts = std::make_unique<AwardTexts>(_setup.LocalizationController, _metaManager);
  _migrator = std::make_shared<AwardsMigrator>(_dataManager, _backend);
  _sync = std::make_shared<AwardsSync>(_dataManager, _backend, _setup.ZorAppController);
  _sync->Restored.Subscribe(this, &AwardsManager::SaveChangedAwards);

  // Offline this answers inside the call, so every part has to exist by now.
  _metaManager->OnUpdated.Subscribe(this, [this](bool isSuccess) { OnCatalogUpdated.Raise(isSuccess); });
  // The subscription above comes first because an answer given inside this call would be raised
  // before a later subscriber could hear it.
  _metaManager->Initialize();

  if (_migrator->ActualizeFor160(*_settings)) _dataManager->SaveLegacy();
  _migrator->OnMigrationCompleted.Subscribe(this, &AwardsManager::DataActualizedConfirmed);
  _migrator->ActualizeFor200();
  // A migrator that is already done is confirmed here directly. The argument is false, so the sync
  // starts without posting the collection first.
  if (_migrator->MigrationCompleted()) DataActualizedConfirmed(false);

  _isInitialized = true;
  OnInitialized.Raise();
}

void AwardsManager::DataActualizedConfirmed(bool anyAwardMigrated) {
  // Makes this a one-time step: a later `OnMigrationCompleted` does not run it again.
  _migrator->OnMigrationCompleted.Unsubscribe(this, &AwardsManager::DataActualizedConfirmed);
  // Set before the event, so that a handler that asks `DataActualized()` gets true.
  _dataActualized = true;
  OnDataActualized.Raise();
  OnAwardsCountChanged();
  if (!anyAwardMigrated) return _sync->Start();

  const AwardsDataModel& data = _dataManager->Data();
  AwardList awards(data.ChallengeModels.begin(), data.ChallengeModels.end());
  awards.insert(awards.end(), data.EventModels.begin(), data.EventModels.end());
  // After a migration the whole collection, cups first and then event awards, is posted before the
  // sync starts, because `Start` is passed as the callback of `Post`. The guard drops that call if
  // the sync is gone by then.
  _sync->Post(awards, base::Guard(_sync.get(), &AwardsSync::Start));
}

const AwardsManagerSettings& AwardsManager::Settings() const {
  return *_settings;
}

bool AwardsManager::ShowProgressOnZero() const {
  return _settings->ShowProgressOnZero;
}

void AwardsManager::UpdateAwardsCatalog() {
  if (!_metaManager->AwardsCatalog()) _metaManager->UpdateAwardsCatalog();
}

bool AwardsManager::IsCatalogDownloaded() const {
  return !_metaManager->CachedAwards().empty();
}

// Also the handler of the sync's `Restored`. The event comes before the save, so what a subscriber
// changes in the data during it is saved too.
void AwardsManager::SaveChangedAwards() {
  OnAwardsCountChanged();
  _dataManager->Save();
}

void AwardsManager::ClaimAward(const ClaimAwardModel& model) {
  const auto award = ClaimAwardInternal(_dataManager->Data(), model);
  if (!award) return;
  award->IsWatched = false;
  // This saves only when the unwatched total changes. With the badges switched off the total stays
  // 0, so the save in the next line is what keeps the new award.
  CheckUnwatched(false);
  SaveChangedAwards();
  _sync->Post({award});
}

// The models are claimed one after another against the same data, so an id that occurs twice in
// the list is added once. Unlike `ClaimAward`, this leaves `IsWatched` as the claim set it.
bool AwardsManager::ClaimAwards(const std::vector<ClaimAwardModel>& models, bool saveAwardsData) {
  AwardList added;
  for (const ClaimAwardModel& model : models) {
    if (auto award = ClaimAwardInternal(_dataManager->Data(), model)) added.push_back(std::move(award));
  }
  if (added.empty()) return false;
  _sync->Post(added);
  // Without `saveAwardsData` the count event is left out together with the save, but
  // `CheckUnwatched` below still writes the data when the unwatched total has changed.
  if (saveAwardsData) SaveChangedAwards();
  CheckUnwatched(false);
  return true;
}

void AwardsManager::SetChallengeAwardsValues(const std::vector<ChallengeAwardValueModel>& models) {
  bool isChanged = false;
  AwardList cups;
  for (const ChallengeAwardValueModel& model : models) {
    const auto cup = FindAward(_dataManager->Data().ChallengeModels, model.AwardId);
    if (!cup) continue;
    // `|=` evaluates its right side every time, so the cups after the first changed one are
    // updated too; a short-circuiting `||` would skip them.
    isChanged |= SetChallengeAwardValuesInternal(*cup, model.CurrentValue, model.RequiredValue, false);
    cups.push_back(cup);
  }
  if (isChanged) SaveChangedAwards();
  // Posts each cup that was found, changed or not, while the save above needs a real change.
  _sync->Post(cups);
}

void AwardsManager::ProvideSprite(std::uint32_t awardId, AwardResourceType type, SpriteCallback callback,
                                  base::Action onFailed) {
  if (const auto index = CrcIndex(type)) {
    _pictures->ProvideSprite(awardId, kResourceTypes[*index], *index, std::move(callback), std::move(onFailed));
  }
}

void AwardsManager::GetAwardSpriteAsync(std::shared_ptr<AbstractAwardModel> award, AwardResourceType type,
                                        AwardSpriteCallback callback) {
  // Holds the award by value, which keeps it alive until the answer, and does not touch the
  // manager, so a late sprite still reaches the callback that has to release it.
  const auto deliver = [award, callback](base::Ref<engine::Sprite> sprite) { callback(award, std::move(sprite)); };
  // Only the failure path is guarded, since it raises an event of this manager. The event comes
  // first, then the callback with a null sprite.
  ProvideSprite(award->AwardId, type, deliver, base::Guard(this, [this, award, deliver] {
                  AwardLoadFail.Raise(award->Type, award->AwardId);
                  deliver(nullptr);
                }));
}

void AwardsManager::CacheSprite(std::uint32_t awardId, AwardResourceType type) {
  if (const auto index = CrcIndex(type)) _pictures->CacheSprite(awardId, kResourceTypes[*index], *index);
}

}  // namespace tessaly::awards
