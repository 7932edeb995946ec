#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/errors.h"
#include "base/fields.h"
#include "base/guard.h"
#include "base/object.h"
#include "base/ref.h"
#include "core/json/json_provider.h"
#include "core/utils/fallback_data.h"
#include "engine/assets/bundle.h"
#include "engine/scene/routine.h"
#include "liveops/packs/cache_manager.h"
#include "liveops/packs/event_to_download.h"
#include "net/packages/package_keeper.h"
#include "net/packages/retry_schedule.h"
#include "net/packages/stated_reads.h"

namespace tessaly::core {
class IDataProvider;
class IJsonProvider;
}  // namespace tessaly::core
namespace tessaly::engine {
class Asset;
class Component;
class Sprite;
class Template;
}  // namespace tessaly::engine
namespace tessaly::net {
class PackageDownload;
struct PackageAttempt;
}  // namespace tessaly::net
namespace tessaly::platform {
class IZorAbProvider;
class IZorUtils;
}  // namespace tessaly::platform
namespace tessaly::storage {
class ZVRPackageParser;
}

namespace tessaly::liveops {

class LiveOpsBannerData;
class AssetBundlesResourceManager;
class LiveOpsSettings;
class LiveOpsSubControllerBackendApi;
class ZvrResourceManager;

/// The record of a failed pack request.
struct PackageFallbackData final : core::IFallbackData {
  static constexpr int kCode = 10101;

  std::int32_t Time1s = 0;
  std::shared_ptr<core::ServerFallbackData> InternalFallBackData;
  /// The pack's "Type/id".
  std::string Id;

  core::FallbackReason Reason() const override { return static_cast<core::FallbackReason>(kCode); }
  std::string ToString() const override;
};

/// Stored under `LiveOpsResourceManager::kDataKey`.
struct ResourceManagerData {
  std::string CdnHash;
  std::optional<std::vector<std::string>> Cdn;
  std::int32_t CdnIndex = 0;

  void Describe(base::Fields& fields);
};

enum class ZvrTextureType { Standard = 0, ETC = 1 };

/// Delivers event packs into the versioned cache under "com.zorvane.liveops" and reads their contents. One download at
/// a time, from the CDN in use; a failed request moves to the next CDN, and the controller decides on retries.
class LiveOpsResourceManager final : public base::Object {
 public:
  static constexpr std::string_view kDataKey = "LiveOpsResourceManager.Data";
  static constexpr std::string_view kCacheFolder = "com.zorvane.liveops";
  /// Ends the names of level packs, which are ZVR packages; the other packs are engine bundles.
  static constexpr std::string_view kZvrExtension = ".zvr";
  /// A package is retried four times, then its event is given up until the next session; a fixable failure waits
  /// without using up a retry.
  static inline const net::RetryPolicy kPackRetries{.delays = {30, 60, 120, 300}, .retryLimit = 4};

  using DownloadError = std::function<void(EventToDownload&, std::shared_ptr<core::IFallbackData>)>;
  using PackageAvailable = std::function<void(EventToDownload&, LiveOpsResourceType)>;
  using EventComplete = std::function<void(EventToDownload&)>;
  /// What the player's saved progress in an event was built from: the level pack's version and the level ids, with
  /// the sequences that may hold them, the first one present.
  struct PlayedLevels {
    std::string Version;
    std::vector<std::string> LevelIds;
    std::vector<std::string> Sequences;
  };
  using PlayedLevelsOf = std::function<std::optional<PlayedLevels>(const LiveOpsEventConfig&)>;

  /// Set by the disk check, cleared when a download chain starts.
  static bool IsNoDiskSpace;

  /// `host` runs the delayed retries and must outlive this.
  LiveOpsResourceManager(std::shared_ptr<core::IDataProvider> store, std::shared_ptr<core::IJsonProvider> json,
                         std::shared_ptr<LiveOpsSubControllerBackendApi> backendApi,
                         base::Ref<LiveOpsSettings> settings, std::shared_ptr<platform::IZorUtils> zorUtils,
                         base::Ref<engine::Component> host, DownloadError onDownloadError,
                         PackageAvailable onPackageAvailable, EventComplete onEventComplete);
  ~LiveOpsResourceManager() override;

  /// The folder of the cache: the feature-content folder joined with `kCacheFolder`.
  static std::filesystem::path CacheRoot();

  // Queue and download.

  /// The first is the current event, which goes to the head of the queue.
  void DownloadDependencies(const std::vector<const LiveOpsEventConfig*>& configs);
  void DownloadDependencies(const LiveOpsEventConfig& config, bool isCurrent);
  /// From now on the packs of each event of `config` are checked for what its screens read across them: the level
  /// pack of an event that shows its levels' previews for them, the texts' pack for every text that the event's other
  /// packs' templates name. At start, from the saved config, before the stored packs are checked.
  void ExpectReads(const LiveOpsConfig& config);
  void StartDownload(bool afterError);
  void StartDownloadOnNewSession();
  /// Someone waits for the event `eventId`: its packs are asked for at once, even when it failed or waits for a retry.
  void DownloadNow(std::int32_t eventId);
  void ClearDownloadQueue();
  /// A fixable failure waits the same delay again without using up an attempt.
  void Retry(bool isFixableReason);
  EventToDownload* CurrentEvent() { return _currentEvent; }
  std::optional<std::string> CdnUrl() const;
  const ResourceManagerData& Data() const { return _data; }

  // Cache maintenance.

  /// Every pending update, and then forgets each cached pack that does not read whole, such as one that came short or
  /// was damaged on disk, so that it is fetched again rather than failing its check at every start; files that the
  /// cache does not name go.
  void ApplyUpdates();
  /// Only those of `packIds`; nothing for none.
  void ApplyUpdates(const std::optional<std::vector<PackId>>& packIds);
  /// A cached pack of `config` that the event's validation could not read: forgotten with its files, and the event
  /// queued again after the retry schedule's delay, so that it is fetched anew, until the cache gives that version up.
  /// True when it is to be fetched again.
  bool RejectPack(const LiveOpsEventConfig& config, LiveOpsResourceType type);
  /// A pack that no event of `config` needs stays while one of its kind that an event needs is not stored: it may be
  /// what a player plays until its replacement is in. It goes once they all are, in this run, or else at the next
  /// config that differs from the saved one. A pack of the current event that `config` replaces by one not stored is
  /// read in its place for the rest of the run.
  void RemoveUnusedPackages(const LiveOpsEventConfig* currentEventConfig, const LiveOpsConfig& config,
                            const std::vector<std::int32_t>& finished);
  void MoveCacheFolder();
  std::optional<std::string> GetResourceVersion(const PackId& packId) const;
  std::optional<std::filesystem::path> GetResourceFile(std::int32_t id, LiveOpsResourceType type) const;
  /// "Banner/12", and "LevelsPack/7.zvr" for level packs.
  static std::string GetResourceName(LiveOpsResourceType type, std::int32_t id);

  // Content access.

  /// Both null on failure.
  std::pair<base::Ref<LiveOpsBannerData>, base::Ref<engine::Template>> LoadBannerDataAndView(std::int32_t packId,
                                                                                             LiveOpsResourceType type);
  /// The first asset of `T` in a bundle pack. Throws `ArgumentOutOfRangeError` for the level pack, which is no bundle.
  template <class T>
  base::Ref<T> LoadResource(std::int32_t packId, LiveOpsResourceType type) {
    const std::shared_ptr<engine::Bundle> bundle = OpenBundle(packId, type);
    base::Ref<T> asset = bundle ? bundle->LoadFirst<T>() : nullptr;
    if (asset) ExpectStated(type, packId, asset->Name());
    return asset;
  }
  template <class T>
  base::Ref<T> LoadResource(std::string_view name, std::int32_t packId, LiveOpsResourceType type) {
    const std::shared_ptr<engine::Bundle> bundle = OpenBundle(packId, type);
    if (!bundle) return nullptr;
    ExpectStated(type, packId, name);
    return bundle->Load<T>(name);
  }
  /// Empty when missing.
  std::string LoadZvrString(std::string_view name, std::int32_t id, LiveOpsResourceType type);
  std::optional<base::Bytes> LoadZvrBytes(std::string_view name, std::int32_t id, LiveOpsResourceType type);
  /// The level pack's resource named like the record type (or `name`), read as JSON; the default for an empty text
  /// or one that does not read.
  template <class T>
  T LoadFromLevelPack(std::int32_t id, std::string_view name = T::kResourceName) {
    const std::string text = LoadZvrString(name, id, LiveOpsResourceType::LevelsPack);
    try {
      return text.empty() ? T{} : core::DotNetJsonProvider().FromJson<T>(text).value_or(T{});
    } catch (const base::Error&) {
      return T{};
    }
  }
  /// An open reader on the level pack, or null.
  std::unique_ptr<storage::ZVRPackageParser> GetLevelPackParser(std::int32_t id);
  /// Cached by name; throws `ArgumentOutOfRangeError` for an unknown texture type.
  base::Ref<engine::Sprite> LoadZvrSprite(std::string_view name, std::int32_t id, LiveOpsResourceType type,
                                          ZvrTextureType textureType);
  /// "preview/<levelId>" of the level pack.
  base::Ref<engine::Sprite> LoadLevelPreviewZvrSprite(std::string_view levelId, std::int32_t packId);
  bool UnloadResource(const base::Ref<engine::Sprite>& sprite);
  /// Releases one asset that a load gave.
  static void UnloadBundleResource(const base::Ref<engine::Asset>& asset);
  void UnloadResources(std::int32_t eventId);
  /// The text keys that the statement of the stored pack (`LiveOpsPackNeeds`) states, through which every read of a
  /// live-ops text by key goes; none when the pack is not stored.
  std::optional<net::TextKeys> StatedTexts(std::int32_t id, LiveOpsResourceType type);
  /// Whether an open bundle of the pack made that very asset.
  bool IsBundleAsset(const engine::Asset& asset) const;
  void Dispose();

  CacheManager& Cache() { return *_cacheManager; }

  /// While an event's level pack is not stored, the stored one that the player's progress was built from is read in
  /// its place, for the rest of the run even once the new one is in: the new one takes over at the next start.
  void SetPlayedLevels(PlayedLevelsOf playedLevels) { _playedLevels = std::move(playedLevels); }
  /// Told of a pack that failed its check too often in this session, which its event does without until the next.
  void SetOnPackageGivenUp(PackageAvailable onGivenUp) { _onPackageGivenUp = std::move(onGivenUp); }

 private:
  void ExpectReads(const LiveOpsEventConfig& config);
  /// Every read of a stored pack by a name asks this: whether the pack's statement (`LiveOpsPackNeeds`, which its
  /// check asks) gives the name on this device, logging an error when it does not.
  bool ExpectStated(LiveOpsResourceType type, std::int32_t id, std::string_view name);

  PackReadsOn ReadsOn(const std::string& stored) const;
  std::shared_ptr<engine::Bundle> OpenBundle(std::int32_t packId, LiveOpsResourceType type);
  void SaveData();
  /// One step of the chain; each either goes on or ends it with a failure.
  void RunChain();
  void EndChain(std::shared_ptr<core::IFallbackData> failure);
  void RequestCdnList();
  void DownloadPackage();
  void OnPackageDownloaded(const struct PackageDownloadOutcome& outcome);
  /// Whether that version failed its checks so often in this session that it is not fetched again until the next.
  bool IsGivenUp(const std::string& name, const std::string& version) const;
  static std::shared_ptr<PackageFallbackData> KeepFailure(const PackageData& package, net::KeepOutcome outcome,
                                                          const net::PackageAttempt* attempt);
  engine::Routine RequeueAfter(double seconds, LiveOpsEventConfig config);
  void FinishCurrent();
  engine::Routine RetryAfter(double seconds);
  /// Removes what `_usedPacks` leaves out, as far as their replacements are stored, but no pack read in place of one.
  void RemoveReplacedPackages();
  /// Whether the device has no connection, so that a pack not stored cannot come in this run.
  bool IsOffline() const;
  /// The stored file read for the pack: its own, or the one read in its place in this run.
  std::string StoredName(LiveOpsResourceType type, std::int32_t id) const;
  /// The stored level pack, other than `name`, that the player's progress in the event was built from: the only one of
  /// its version whose sequence holds every level of the progress.
  std::optional<std::string> FindPlayedLevelPack(const LiveOpsEventConfig& config, const std::string& name);

  std::shared_ptr<core::IDataProvider> _store;
  std::shared_ptr<core::IJsonProvider> _json;
  std::shared_ptr<LiveOpsSubControllerBackendApi> _backendApi;
  base::Ref<LiveOpsSettings> _settings;
  std::shared_ptr<platform::IZorUtils> _zorUtils;
  base::Ref<engine::Component> _host;
  DownloadError _onDownloadError;
  PackageAvailable _onPackageAvailable;
  EventComplete _onEventComplete;
  PackageAvailable _onPackageGivenUp;

  ResourceManagerData _data;
  std::unique_ptr<CacheManager> _cacheManager;
  std::vector<std::unique_ptr<EventToDownload>> _queue;
  EventToDownload* _currentEvent = nullptr;
  bool _isCdnFetched = false;
  bool _isLoading = false;
  std::shared_ptr<net::PackageDownload> _download;
  engine::RoutineHandle _retry;
  std::unique_ptr<AssetBundlesResourceManager> _bundles;
  std::unique_ptr<ZvrResourceManager> _zvr;
  net::StatedReads _reads;
  std::map<std::uint32_t, base::Ref<engine::Sprite>> _sprites;
  /// By pack name and version, the validation's rejections of this session.
  std::map<std::string, int> _rejections;
  std::vector<engine::RoutineHandle> _requeues;
  /// The packs in use, while some that they replace are kept for want of them.
  std::optional<std::vector<std::string>> _usedPacks;
  PlayedLevelsOf _playedLevels;
  /// By the name of a level pack that was not stored when the device was offline, the stored one read in its place
  /// until the next start.
  std::map<std::string, std::string> _readInstead;
};

}  // namespace tessaly::liveops
