#pragma once

#include <optional>
#include <unordered_map>

#include "awards/net/wire_models.h"
#include "base/event.h"
#include "base/guard.h"
#include "base/tasks.h"

namespace tessaly::net {
struct ZNetworkRequestSucceedResult;
}

namespace tessaly::awards {

class AwardsBackendController;
class AwardsDataManager;

/// The catalog of every award that the game can grant: the one saved by the last run, until the awards API has a newer
/// one. Entries stay valid for whoever holds them when the catalog is replaced.
class AwardsMetaManager final : public base::Object {
 public:
  using Entry = std::shared_ptr<const AwardsCatalogResponseAwardModel>;
  using Meta = std::shared_ptr<const AwardsCatalogAwardMetaModel>;
  using EntriesCallback = std::function<void(const std::vector<Entry>&)>;

  /// The outcome of every attempt, possibly inside `UpdateAwardsCatalog`. A listener may start the next one.
  base::Event<bool> OnUpdated;

  AwardsMetaManager(std::shared_ptr<AwardsBackendController> backend, std::shared_ptr<AwardsDataManager> dataManager);

  /// Updates now, and from then on whenever the language changes.
  void Initialize();
  /// While an update runs this starts nothing, and tells the listeners false at once.
  void UpdateAwardsCatalog();
  bool IsUpdating() const { return _isUpdating; }

  /// Null until there is one.
  const std::shared_ptr<const AwardsCatalogResponseModel>& AwardsCatalog() const { return _awardsCatalog; }
  const std::unordered_map<std::uint32_t, Entry>& CachedAwards() const { return _cachedAwards; }
  std::vector<std::string> ProvideCdns() const;

  /// Both are null for an unknown id and for 0.
  Entry ProvideResponseAwardModel(std::uint32_t awardId) const;
  Meta ProvideMeta(std::uint32_t awardId) const;

  /// The entries in the order of the ids. If some are unknown it updates once, and leaves out those still unknown.
  void ProvideMetas(std::vector<std::uint32_t> awardIds, EntriesCallback onSuccess,
                    base::Action onInternetRequiredError, base::CancellationToken cancellation = {});
  void ProvideMeta(std::uint32_t awardId, EntriesCallback onSuccess, base::Action onInternetRequiredError,
                   base::CancellationToken cancellation = {});

 private:
  void LoadAwardsCatalog();
  void ApplyAwardsCatalog(std::shared_ptr<const AwardsCatalogResponseModel> catalog);
  bool TakeAnswer(const net::ZNetworkRequestSucceedResult& answer);
  void FinishUpdate(bool isSuccess);

  std::shared_ptr<AwardsBackendController> _backend;
  std::shared_ptr<AwardsDataManager> _dataManager;
  std::shared_ptr<const AwardsCatalogResponseModel> _awardsCatalog;
  std::unordered_map<std::uint32_t, Entry> _cachedAwards;
  std::string _catalogEtag;
  bool _isUpdating = false;
};

}  // namespace tessaly::awards
