/*
 * Holds the award catalog in memory, indexed by id, and renews it from the backend. The
 * constructor loads the stored copy, so lookups can work before `Initialize` starts the first
 * update. A readable answer replaces the catalog, its index and its etag together; any other
 * answer leaves all three as they were. An update ends in `OnUpdated`, which `ProvideMetas` uses
 * to finish a request for ids it didn't know.
 */
#include "awards/net/awards_meta_manager.h"

#include <algorithm>

#include "awards/data/awards_data_manager.h"
#include "awards/net/awards_backend_controller.h"

namespace tessaly::awards {

AwardsMetaManager::AwardsMetaManager(std::shared_ptr<AwardsBackendController> backend,
                                     std::shared_ptr<AwardsDataManager> dataManager)
    : _backend(std::move(backend)), _dataManager(std::move(dataManager)) {
  LoadAwardsCatalog();
}

void AwardsMetaManager::Initialize() {
  // Subscribed before the first update, so that a language change noted during it can start
  // another.
  _backend->OnNeedUpdateCatalog.Subscribe(this, &AwardsMetaManager::UpdateAwardsCatalog);
  UpdateAwardsCatalog();
}

void AwardsMetaManager::LoadAwardsCatalog() {
  auto catalog = _dataManager->GetSavedCatalogFile();
  // Without a usable catalog the etag is not taken either: sending it could bring a 304 and leave
  // nothing to show.
  if (!catalog) return;
  ApplyAwardsCatalog(std::move(catalog));
  _catalogEtag = _dataManager->GetSavedCatalogEtag();
}

void AwardsMetaManager::ApplyAwardsCatalog(std::shared_ptr<const AwardsCatalogResponseModel> catalog) {
  _awardsCatalog = std::move(catalog);
  _cachedAwards.clear();
  // For a repeated id the first entry wins. `meta` needs no test, because reading refuses a
  // catalog that has an entry without it.
  for (const auto& entry : _awardsCatalog->content) _cachedAwards.try_emplace(entry->meta->award_id, entry);
}

void AwardsMetaManager::UpdateAwardsCatalog() {
  if (_isUpdating) return OnUpdated.Raise(false);
  // Set before the request, since a closed service fails inside `GetAwardMetas`; set afterwards,
  // it would stay true and block later updates.
  _isUpdating = true;
  _backend->GetAwardMetas(_catalogEtag,
                          base::Guard(this, [this](const auto& answer) { FinishUpdate(TakeAnswer(answer)); }),
                          base::Guard(this, [this](const auto& /*failure*/) { FinishUpdate(false); }));
}

bool AwardsMetaManager::TakeAnswer(const net::ZNetworkRequestSucceedResult& answer) {
  if (answer.ResponseCode == AwardsBackendController::kNotModified) return true;
  const base::Bytes& body = answer.DownloadHandler->Data();
  auto catalog = ReadCatalog(body);
  if (!catalog) return false;

  const auto etag = answer.ResponseHeaders.find("x-zor-etag");
  // Without the header the etag becomes empty, and the stored one goes too, so the old etag is
  // never paired with the new catalog.
  _catalogEtag = etag == answer.ResponseHeaders.end() ? "" : etag->second;
  _dataManager->SetSavedCatalogFile(body, _catalogEtag);
  ApplyAwardsCatalog(std::move(catalog));
  return true;
}

void AwardsMetaManager::FinishUpdate(bool isSuccess) {
  // Cleared before the raise, so a subscriber may start the next update from its handler.
  _isUpdating = false;
  OnUpdated.Raise(isSuccess);
}

std::vector<std::string> AwardsMetaManager::ProvideCdns() const {
  return _awardsCatalog ? _awardsCatalog->cdn : std::vector<std::string>();
}

AwardsMetaManager::Entry AwardsMetaManager::ProvideResponseAwardModel(std::uint32_t awardId) const {
  const auto found = _cachedAwards.find(awardId);
  // Id 0 gives null even if the catalog has an entry under it.
  return awardId == 0 || found == _cachedAwards.end() ? nullptr : found->second;
}

AwardsMetaManager::Meta AwardsMetaManager::ProvideMeta(std::uint32_t awardId) const {
  const Entry entry = ProvideResponseAwardModel(awardId);
  return entry ? entry->meta : nullptr;
}

void AwardsMetaManager::ProvideMetas(std::vector<std::uint32_t> awardIds, EntriesCallback onSuccess,
                                     base::Action onInternetRequiredError, base::CancellationToken cancellation) {
  std::vector<Entry> known;
  for (const std::uint32_t id : awardIds) known.push_back(ProvideResponseAwardModel(id));
  // One unknown id is enough to ask for an update. When all are known, the callback runs inside
  // this call, with the entries in the order of the ids.
  if (std::ranges::count(known, nullptr) == 0) {
    if (!cancellation.IsCancelled()) base::Invoke(onSuccess, known);
    return;
  }

  // Empty once it has been told: a raise that is already under way would otherwise reach it again.
  const auto token = std::make_shared<std::optional<base::EventToken>>();
  *token = OnUpdated.Subscribe(this, [=, this](bool isSuccess) {
    if (!*token) return;
    OnUpdated.Unsubscribe(*std::exchange(*token, std::nullopt));
    // Tested after unsubscribing, so a cancelled request leaves the event as well.
    if (cancellation.IsCancelled()) return;
    if (!isSuccess) return base::Invoke(onInternetRequiredError);
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < awardIds.size(); ++i) {
      // Entries known before the update are kept, even if the new catalog lacks them, and ids
      // still unknown are skipped. For 7, 9 and 11, with 7 known and only 9 arriving, the result
      // is 7 and 9, so positions need not match `awardIds`.
      if (Entry entry = known[i] ? known[i] : ProvideResponseAwardModel(awardIds[i])) entries.push_back(entry);
    }
    base::Invoke(onSuccess, entries);
  });
  // Must follow the subscription: a refusal raises `OnUpdated` inside this call and would
  // otherwise be missed.
  UpdateAwardsCatalog();
}

void AwardsMetaManager::ProvideMeta(std::uint32_t awardId, EntriesCallback onSuccess,
                                    base::Action onInternetRequiredError, base::CancellationToken cancellation) {
  ProvideMetas({awardId}, std::move(onSuccess), std::move(onInternetRequiredError), std::move(cancellation));
}

}  // namespace tessaly::awards
