/*
 * Keeps the last config with its hash in the data provider, reports that stored copy through
 * `_onLoaded`, then fetches a fresh one and reports it through the same callback. `Initialize`
 * comes first, as it sets the provider, backend and callback that the rest use. `RequestConfig`
 * remembers the inputs of the query so that `Send` can repeat it for a retry or a new session. An
 * answer ends in `OnSuccess`, which decides what is stored and whether it counts as a change, or
 * in `OnFailure`, which schedules the next attempt on the host.
 */
#include "liveops/core/live_ops_config_controller.h"

#include "base/errors.h"
#include "base/format.h"
#include "base/value.h"
#include "core/data/data_provider.h"
#include "engine/scene/component.h"
#include "liveops/analytics/live_ops_analytics.h"
#include "liveops/core/live_ops_backend_api.h"
#include "liveops/core/live_ops_settings.h"
#include "platform/config/ab_controller.h"

namespace tessaly::liveops {

// These names are the keys of the stored record, so renaming one leaves that part of an earlier
// record unread.
void LiveOpsSubControllerConfigData::Describe(base::Fields& fields) {
  fields.Optional("ConfigHash", ConfigHash);
  fields.Optional("Config", Config);
  fields.Optional("IsConfigChanged", IsConfigChanged);
}

LiveOpsSubControllerConfig::~LiveOpsSubControllerConfig() {
  // The waiting retry runs on the host and touches this object's members, so it must not outlive
  // them.
  _retry.Stop();
}

void LiveOpsSubControllerConfig::Initialize(std::shared_ptr<core::IDataProvider> dataProvider,
                                            std::shared_ptr<platform::IZorAbProvider> ab,
                                            std::shared_ptr<LiveOpsSubControllerBackendApi> backendApi,
                                            base::Ref<LiveOpsSettings> settings, base::Ref<engine::Component> host,
                                            OnLoaded onLoaded) {
  _dataProvider = std::move(dataProvider);
  _abProvider = std::move(ab);
  _backendApi = std::move(backendApi);
  _settings = std::move(settings);
  _host = std::move(host);
  _onLoaded = std::move(onLoaded);
  try {
    _data = _dataProvider->GetValue<LiveOpsSubControllerConfigData>(kDataKey);
  } catch (const base::Error&) {
    // A record that does not read is no config: the next request fetches one with "etag" "new".
    _data = {};
  }
}

void LiveOpsSubControllerConfig::Save() {
  _dataProvider->SetValue(kDataKey, _data);
}

void LiveOpsSubControllerConfig::RequestCachedConfig() {
  const bool changed = _data.IsConfigChanged;
  // The flag is cleared and saved before the callback, so one change is reported once, even across
  // runs. A default record has it set: after `ClearSavedConfig` the first call reports an empty
  // config as changed.
  if (changed) {
    _data.IsConfigChanged = false;
    Save();
  }
  if (_onLoaded) _onLoaded(_data.Config, true, changed);
}

void LiveOpsSubControllerConfig::RequestConfig(std::int32_t currentEventId, const std::string& bannerType,
                                               const std::string& appVersion) {
  _currentEventId = currentEventId;
  _currentBannerType = bannerType;
  _appVersion = appVersion;
  Send();
}

std::string LiveOpsSubControllerConfig::BuildUrl() const {
  UrlBuilder url(_settings ? _settings->ConfigUrl() : std::string());
  // An id of -1 means that no event is cached, and the parameter is then left out rather than sent
  // as "-1".
  if (_currentEventId != -1) url.AddParameter("cached", std::to_string(_currentEventId));
  url.AddParameter("ab", _abProvider ? _abProvider->GetGroup(kAbTest).value_or("") : "");
  url.AddParameter("banner_type", _currentBannerType);
  return url.Url();
}

void LiveOpsSubControllerConfig::Send() {
  // Set before the call, since a backend that answers at once clears it in the handler; set
  // afterwards, it would stay true and `OnSessionChanged` would never send again.
  _isLoading = true;
  _retry.Stop();
  _backendApi->RequestConfig(
      BuildUrl(), _data.ConfigHash, _appVersion,
      [self = base::Ref(this)](std::shared_ptr<core::IFallbackData> failure) {
        if (self) self->OnFailure(std::move(failure));
      },
      [self = base::Ref(this)](std::optional<LiveOpsConfig> config, std::string hash) {
        if (self) self->OnSuccess(std::move(config), std::move(hash));
      });
}

void LiveOpsSubControllerConfig::OnSuccess(std::optional<LiveOpsConfig> config, std::string hash) {
  _retry.Stop();
  _isLoading = false;
  _retries.Reset();
  bool changed;
  bool fromCache = false;
  // A missing config means that the stored one still holds. With the flag already cleared, such an
  // answer saves nothing and reports the stored config with `fromCache` true and `changed` false.
  if (config && !LiveOpsConfig::Equals(&*config, &_data.Config)) {
    _data.Config = std::move(*config);
    // Already false, because the change is reported below in this same call; true would report it
    // again at the next start.
    _data.IsConfigChanged = false;
    _data.ConfigHash = std::move(hash);
    Save();
    changed = true;
  } else {
    fromCache = !config;
    changed = _data.IsConfigChanged;
    // Equal versions, but the stored copy may differ where the comparison does not look, as in a pack's address or
    // size after damage on the disk: the server's copy is taken, and reported as a change so that this session's
    // events are read from it, rather than the damaged copy being kept until a next version.
    const bool isStale = config && base::ToValue(*config) != base::ToValue(_data.Config);
    if (isStale) _data.Config = std::move(*config);
    if (changed || isStale) {
      _data.IsConfigChanged = false;
      Save();
    }
    changed = changed || isStale;
  }
  if (_onLoaded) _onLoaded(_data.Config, fromCache, changed);
}

void LiveOpsSubControllerConfig::OnFailure(std::shared_ptr<core::IFallbackData> failure) {
  _isLoading = false;
  const std::optional<double> delay = _retries.Next();
  // Read after `Next()`, so 1 is the first failure since a reset. Later failures of the same run
  // of retries are not sent to analytics again.
  if (_retries.Failures() == 1) {
    if (const auto* exception = dynamic_cast<const core::ExceptionFallbackData*>(failure.get())) {
      LiveOpsAnalytics::LiveopsDownloadError("", -1, FailReason::config_error, exception->Message(), 0);
    } else if (const auto* server = dynamic_cast<const core::ServerFallbackData*>(failure.get())) {
      LiveOpsAnalytics::LiveopsDownloadError("", -1, FailReason::config_error,
                                             base::Format("{0} {1}", server->ServerCode, server->Message),
                                             server->Time1s);
    }
  }
  // No delay means that the attempts are used up; the next one then waits for `OnSessionChanged`
  // or a new `RequestConfig`.
  if (!delay || !_host) return;
  _retry = _host->StartRoutine(RetryAfter(*delay));
}

engine::Routine LiveOpsSubControllerConfig::RetryAfter(double seconds) {
  co_await engine::RealSeconds(seconds);
  // Kept as the last step, because `Send` stops `_retry`, which is the handle of this very
  // routine.
  Send();
}

void LiveOpsSubControllerConfig::OnSessionChanged() {
  // The count restarts even while a request is running, so if that request fails it begins the
  // delays again at 30 seconds. A retry still waiting is replaced by an immediate request.
  _retries.Reset();
  if (_isLoading) return;
  _retry.Stop();
  Send();
}

void LiveOpsSubControllerConfig::ClearSavedConfig() {
  // The hash goes with the config: kept alone, it could bring an answer without a config, and the
  // empty one would stay.
  _data = {};
  Save();
}

}  // namespace tessaly::liveops
