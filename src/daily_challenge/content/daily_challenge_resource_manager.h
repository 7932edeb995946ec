#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/date_time.h"
#include "base/event.h"
#include "base/object.h"
#include "core/utils/fallback_data.h"
#include "daily_challenge/content/daily_challenge_content.h"
#include "daily_challenge/daily_challenge_popup_data.h"
#include "daily_challenge/data/daily_records.h"
#include "engine/scene/routine.h"
#include "net/packages/retry_schedule.h"

namespace tessaly::core {
class IDataProvider;
}
namespace tessaly::engine {
class Component;
}
namespace tessaly::net {
struct PackageAttempt;
}
namespace tessaly::platform {
class IZorAppController;
enum class ZorSessionState;
}  // namespace tessaly::platform

namespace tessaly::daily_challenge {

class DailyChallengeBackendApi;
class DailyChallengeCacheManager;
class DailyChallengeDataController;
class DailyChallengeSettings;
class DailyChallengeZvrResourceManager;
class IDailyChallengeAppStateSender;

/// The stored CDN list and catalogue, under "DailyChallengeResourceManager.Data".
struct ResourceManagerData {
  /// Carried, never read or set.
  std::string ConfigHash;
  std::vector<DailyChallengeContent> Content;
  std::string CdnHash;
  std::string ContentHash;
  std::vector<std::string> Cdn;

  void Describe(base::Fields& fields);
};

enum class ContentUpdateStep { Start, Cdn, Content, Package };

/// The failure of one month's package.
struct PackageFallbackData final : core::IFallbackData {
  std::shared_ptr<core::IFallbackData> InternalFallBackData;
  /// The month key.
  std::string Id;

  PackageFallbackData(std::shared_ptr<core::IFallbackData> inner, std::string id)
      : InternalFallBackData(std::move(inner)), Id(std::move(id)) {}
  core::FallbackReason Reason() const override { return core::FallbackReason::None; }
  std::string ToString() const override;
};

/// The two months between which the catalogue is asked for: the first month, and today's month or, from the 20th,
/// the next.
struct CatalogueRange {
  std::string from;
  std::string to;
};
CatalogueRange CatalogueRangeFor(base::DateTime firstMonth, base::DateTime today);

/// The catalogue in download order: by year and month as text, newest first, then today's month in front.
void SortForDownload(std::vector<DailyChallengeContent>& content, base::DateTime today);

/// The retry delays of a run, in seconds, by the number of retries scheduled before.
double RetryDelay(int attempts);
/// The wait before attempt `attempt` of the service's month; 0 is the next frame.
double ServerMonthDelay(int attempt);

/// Keeps the content current: the CDN list, the catalogue and the month packages, fetched by a routine on the
/// module controller's node, with retries, and with the service's month to tell a wrong device date from other
/// failures. Main thread only.
class DailyChallengeResourceManager : public base::Object {
 public:
  static constexpr const char* kDataKey = "DailyChallengeResourceManager.Data";
  static constexpr const char* kCupsMigrationKey = "DailyChallengeResourceManager.FromZvrToAssetBundlesCupsMigration";
  static constexpr double kRequestProgressTimeoutSeconds = 3.0;

  base::Event<const std::string&, float> OnZvrDownloadProgressChanged;
  /// A month that was not cached has been downloaded and stored.
  base::Event<const std::string&> OnZvrDownloaded;
  /// The catalogue request answered without failure.
  base::Event<> OnContentUpdated;
  base::Event<const DailyChallengeZorPopupData&, std::shared_ptr<core::IFallbackData>> OnDownloadError;
  /// An update run ended, however: whoever waits for a package can stop waiting.
  base::Event<> OnUpdateSequenceEnded;

  /// The host's node runs the routines; all must outlive this.
  DailyChallengeResourceManager(std::shared_ptr<const DailyChallengeSettings> settings,
                                std::shared_ptr<DailyChallengeDataController> dataController,
                                std::shared_ptr<DailyChallengeCacheManager> cacheManager,
                                std::shared_ptr<IDailyChallengeAppStateSender> appStateSender,
                                std::shared_ptr<core::IDataProvider> dataProvider, engine::Component& host,
                                std::shared_ptr<DailyChallengeBackendApi> backendApi,
                                std::shared_ptr<DailyChallengeZvrResourceManager> zvrResourceManager,
                                std::shared_ptr<platform::IZorAppController> appController);
  ~DailyChallengeResourceManager() override;

  /// `dateChanged` is the module controller's `OnDateChanged`.
  void Initialize(base::Event<>& dateChanged);
  void DownloadContent();
  /// Downloads one month's package again, as a pending update.
  void ForceUpdateContentForMonth(base::DateTime date);

  bool ContentExists(const std::string& dateKey) const;
  std::optional<DailyChallengeContent> GetContentByDate(base::DateTime date) const;
  std::optional<DailyChallengeContent> GetContentByDate(const std::string& dateKey) const;
  std::string GetResourceString(base::DateTime date, std::string_view assetName) const;
  std::optional<base::Bytes> GetResourceBytes(base::DateTime date, std::string_view assetName) const;
  /// The title of the day's level in its month's package, if it has one that reads.
  std::optional<std::string> LevelTitle(base::DateTime date) const;

  const ResourceManagerData& Data() const { return _data; }
  const std::optional<DailyChallengeZorPopupData>& LastErrorPopupData() const { return _lastErrorPopupData; }
  DailyChallengeZorPopupData DefineErrorPopupData() const;
  bool IsDownloadingContent() const { return _downloadingContent; }
  const std::optional<ServerTime>& LastServerTime() const { return _serverTime; }

 private:
  struct PackageReport {
    bool isError = false;
    std::shared_ptr<core::IFallbackData> fallback;
  };

  engine::Routine InitialSequence();
  engine::Routine ServerMonthChain(int attempt);
  engine::Routine UpdateSequence();
  engine::Routine PackageStep();
  engine::Routine PackageDownload(DailyChallengeContent content, bool forced, std::shared_ptr<PackageReport> report);
  engine::Routine ForcedDownload(DailyChallengeContent content);

  void OnPackageAttemptFailed(const std::string& date, const net::PackageAttempt& attempt, PackageReport& report);
  /// The three reports of a package that failed: the flag, the record and the popup choice.
  void ReportPackageFailure(std::shared_ptr<core::IFallbackData> fallback, PackageReport& report);
  void OnSessionStateChanged(platform::ZorSessionState state);
  void StartInitialSequence();
  void OnError(std::shared_ptr<core::IFallbackData> fallback, ContentUpdateStep step);
  void Retry(std::shared_ptr<core::IFallbackData> fallback);
  void OnFallback(std::shared_ptr<core::IFallbackData> fallback, ContentUpdateStep step);
  bool CheckForServerTimeError() const;
  void EndUpdate();
  void SaveData();
  static std::string AppVersion();

  std::shared_ptr<const DailyChallengeSettings> _settings;
  std::shared_ptr<DailyChallengeDataController> _dataController;
  std::shared_ptr<DailyChallengeCacheManager> _cacheManager;
  std::shared_ptr<IDailyChallengeAppStateSender> _appStateSender;
  std::shared_ptr<core::IDataProvider> _dataProvider;
  base::Ref<engine::Component> _host;
  std::shared_ptr<DailyChallengeBackendApi> _backendApi;
  std::shared_ptr<DailyChallengeZvrResourceManager> _zvrResourceManager;
  std::shared_ptr<platform::IZorAppController> _appController;

  ResourceManagerData _data;
  /// Never reset: each run that fails waits longer, up to the last delay.
  net::RetrySchedule _retries;
  engine::RoutineHandle _retryRoutine;
  bool _retryScheduled = false;
  engine::RoutineHandle _downloadContentRoutine;
  engine::RoutineHandle _serverMonthRoutine;
  bool _downloadingContent = false;
  bool _loadingContentData = false;
  std::optional<ServerTime> _serverTime;
  std::optional<DailyChallengeZorPopupData> _lastErrorPopupData;
  std::set<std::string> _eventsWithError;
  base::EventToken _sessionToken{};
};

}  // namespace tessaly::daily_challenge
