#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/fields.h"
#include "base/object.h"
#include "base/ref.h"
#include "core/utils/fallback_data.h"
#include "engine/scene/routine.h"
#include "liveops/core/live_ops_sub_controller_base.h"
#include "liveops/model/live_ops_config.h"
#include "net/packages/retry_schedule.h"

namespace tessaly::core {
class IDataProvider;
class IJsonProvider;
}  // namespace tessaly::core
namespace tessaly::engine {
class Component;
}
namespace tessaly::platform {
class IZorAbProvider;
}

namespace tessaly::liveops {

class LiveOpsSettings;
class LiveOpsSubControllerBackendApi;

/// Stored under `LiveOpsSubControllerConfig::kDataKey`.
struct LiveOpsSubControllerConfigData {
  std::string ConfigHash;
  LiveOpsConfig Config;
  /// Not yet reported as changed.
  bool IsConfigChanged = true;

  void Describe(base::Fields& fields);
};

/// Keeps the last config with its tag, reports it at start, fetches fresh ones and retries failures after 30, 60, 120
/// and 300 seconds, at most five attempts a session.
class LiveOpsSubControllerConfig final : public base::Object, public LiveOpsSubControllerBase {
 public:
  static constexpr std::string_view kDataKey = "LiveOpsSubControllerConfig_Data";
  /// Five attempts: the request and four retries.
  static inline const net::RetryPolicy kConfigRetries{.delays = {30, 60, 120, 300}, .retryLimit = 4};
  static constexpr std::string_view kAbTest = "ab_liveops_event";

  using LiveOpsSubControllerConfigOnLoaded =
      std::function<void(const LiveOpsConfig& config, bool fromCache, bool isChanged)>;
  using OnLoaded = LiveOpsSubControllerConfigOnLoaded;

  using LiveOpsSubControllerBase::LiveOpsSubControllerBase;
  ~LiveOpsSubControllerConfig() override;

  /// `host` runs the delayed retries and must outlive this.
  void Initialize(std::shared_ptr<core::IDataProvider> dataProvider, std::shared_ptr<platform::IZorAbProvider> ab,
                  std::shared_ptr<LiveOpsSubControllerBackendApi> backendApi, base::Ref<LiveOpsSettings> settings,
                  base::Ref<engine::Component> host, OnLoaded onLoaded);
  const LiveOpsConfig& Config() const { return _data.Config; }
  const LiveOpsSubControllerConfigData& Data() const { return _data; }
  void RequestCachedConfig();
  void RequestConfig(std::int32_t currentEventId, const std::string& bannerType, const std::string& appVersion);
  void OnSessionChanged();
  void ClearSavedConfig();
  bool IsRequestInFlight() const { return _isLoading; }
  int FailureCount() const { return _retries.Failures(); }

  /// The config address with its query.
  std::string BuildUrl() const;

 private:
  void Send();
  void OnSuccess(std::optional<LiveOpsConfig> config, std::string hash);
  void OnFailure(std::shared_ptr<core::IFallbackData> failure);
  void Save();
  engine::Routine RetryAfter(double seconds);

  std::shared_ptr<core::IDataProvider> _dataProvider;
  std::shared_ptr<platform::IZorAbProvider> _abProvider;
  std::shared_ptr<LiveOpsSubControllerBackendApi> _backendApi;
  base::Ref<LiveOpsSettings> _settings;
  base::Ref<engine::Component> _host;
  OnLoaded _onLoaded;
  LiveOpsSubControllerConfigData _data;
  /// Reset by a success and by a new session.
  net::RetrySchedule _retries{kConfigRetries};
  engine::RoutineHandle _retry;
  bool _isLoading = false;
  std::int32_t _currentEventId = -1;
  std::string _currentBannerType;
  std::string _appVersion;
};

}  // namespace tessaly::liveops
