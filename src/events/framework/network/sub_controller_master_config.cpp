#include "events/framework/network/sub_controller_master_config.h"
#include "base/guard.h"

#include "base/strings.h"
#include "events/framework/events_controller.h"
#include "events/framework/network/sub_controller_network.h"
#include "events/framework/paths/path_files_utils.h"
#include "events/framework/records/master_config_ext.h"
#include "events/framework/records/serializers.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "storage/serializer/container_frame.h"

namespace tessaly::events {

namespace {

using Analytics = EventsCoreAnalytics;
using Reason = Analytics::ExceptionReason;

std::string BackendErrors(const std::vector<std::string>& errors) {
  return errors.empty() ? "unknown server errors (empty)" : base::Join(errors, ", ");
}

}  // namespace

void SubControllerMasterConfig::Initialize(std::shared_ptr<platform::IZorAppController> appController) {
  _appController = std::move(appController);
  if (_appController) {
    _appController->SessionStateChanged.Subscribe(this, &SubControllerMasterConfig::OnSessionStateChanged);
  }
}

void SubControllerMasterConfig::OnSessionStateChanged(platform::ZorSessionState state) {
  if (state == platform::ZorSessionState::started) RequestMasterConfig();
}

void SubControllerMasterConfig::RequestMasterConfig() {
  _controller.Network()->RequestMasterConfig(base::Guard(this, &SubControllerMasterConfig::OnConfigReceived));
}

void SubControllerMasterConfig::OnConfigReceived(bool success, std::shared_ptr<const base::Bytes> data,
                                                 std::optional<std::string> reason, std::optional<std::string> error,
                                                 std::string url) {
  const std::string code = error.value_or("");
  if (!success) {
    Analytics::DownloadError(Analytics::ConfigKey, reason.value_or(""), code, url);
    return;
  }
  MasterConfigPtr config;
  std::string parseError;
  if (!MasterConfigSerializer::TryDeserialize(data ? base::ByteView(*data) : base::ByteView(), config, &parseError)) {
    Analytics::GameHandledExceptionInternal(url, Reason::parse_error, Analytics::ConfigKey,
                                            "response code: " + code + ". parse exception: " + parseError);
    return;
  }
  std::string invalid;
  if (!MasterConfigExt::IsValid(config, invalid)) {
    Analytics::GameHandledExceptionInternal(url, Reason::invalid_value, Analytics::ConfigKey, invalid);
    return;
  }
  if (!config->Success) {
    Analytics::DownloadError(Analytics::ConfigKey, Analytics::FailReasonBackend, BackendErrors(config->Errors), url);
    return;
  }
  if (_currentMasterConfig && MasterConfigExt::IsEquals(_currentMasterConfig, config)) {
    const MasterConfigPtr current = _currentMasterConfig;
    MasterConfigReceived.Raise(current, false, false);
    return;
  }
  _currentMasterConfig = config;
  std::string writeError;
  // As received, with the check that a stored container carries.
  base::Bytes stored = data ? base::Bytes(data->begin(), data->end()) : base::Bytes();
  if (!stored.empty()) storage::container_frame::AppendCheck(stored);
  if (!PathFilesUtils::TrySaveFileDownloadable(kCacheFile, stored, writeError)) {
    Analytics::GameHandledExceptionInternal(kCacheFile, Reason::write_exception, Analytics::ConfigKey, writeError);
  }
  MasterConfigReceived.Raise(config, false, true);
}

void SubControllerMasterConfig::ReadCachedMasterConfig() {
  if (!PathFilesUtils::IsFileExistsDownloadable(kCacheFile)) return;
  base::Bytes bytes;
  std::string error;
  if (!PathFilesUtils::TryGetFileBytesDownloadable(kCacheFile, bytes, error)) {
    Analytics::GameHandledExceptionInternal(kCacheFile, Reason::read_exception, Analytics::CachedConfigKey, error);
    return;
  }
  // A copy that cannot be used goes once it is reported, so that a start without a new answer does not report it
  // again.
  if (bytes.empty()) {
    Analytics::GameHandledExceptionInternal(kCacheFile, Reason::no_data, Analytics::CachedConfigKey,
                                            "file bytes are null");
    return RemoveCachedMasterConfig();
  }
  MasterConfigPtr config;
  if (!MasterConfigSerializer::TryDeserializeStored(bytes, config, &error)) {
    Analytics::GameHandledExceptionInternal(kCacheFile, Reason::parse_error, Analytics::CachedConfigKey, error);
    return RemoveCachedMasterConfig();
  }
  _currentMasterConfig = config;
}

void SubControllerMasterConfig::RemoveCachedMasterConfig() {
  std::string ignored;
  PathFilesUtils::TryRemoveFileDownloadable(kCacheFile, ignored);
}

void SubControllerMasterConfig::RequestCachedMasterConfig() {
  if (!_currentMasterConfig || !MasterConfigReceived.HasHandlers()) return;
  const MasterConfigPtr current = _currentMasterConfig;
  MasterConfigReceived.Raise(current, true, false);
}

}  // namespace tessaly::events
