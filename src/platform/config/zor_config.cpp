/*
 * Holds the latest configuration as text and as parsed value, and decides when to announce it. The
 * wait starts in the constructor, before OnInitialize starts the updater. OnConfigUpdated and
 * OnTimeout both end in InvokeConfigUpdate, which lets a configuration through only when a text
 * has arrived and the wait is over, whichever happens last.
 */
#include "platform/config/zor_config.h"

#include "core/extensions/delays.h"
#include "core/json/json_provider.h"
#include "core/logging/z_log.h"
#include "core/utils/routine_manager.h"
#include "engine/device/device.h"
#include "platform/analytics/zorvane_analytics.h"
#include "platform/app/app_controller.h"
#include "platform/bridge/errors.h"
#include "platform/config/data_updaters.h"

namespace tessaly::platform {

namespace {

const core::ZLogAttribute kLogTag{IConfigController::Tag};

constexpr std::string_view kVersionKey = "config_app_version";
constexpr float kUpdateTimeout = 3;

/// Null, with a report, unless `text` is a JSON object.
base::Value ParseConfig(const std::string& text) {
  using enum HandledExceptionReason;
  // Handled apart from the parser, so that an absent configuration is reported as no_data and not
  // as parse_error.
  if (text.empty()) {
    ZorvaneAnalytics::WrappersException(IConfigController::Tag, no_data, {}, "empty config json from module");
    return {};
  }
  try {
    return core::EngineJsonProvider::ReadObject(text);
  } catch (const base::FormatError& error) {
    ZorvaneAnalytics::WrappersException(IConfigController::Tag, parse_error, "_configJson", error.what());
    return {};
  }
}

}  // namespace

void ConfigTimeoutHandler::Start(float timeout) {
  const auto finish = [this] {
    // Set before the event, because OnTimeout checks IsConfigLoaded, which would still be false
    // and hold the configuration back.
    _isFinished = true;
    TimeoutReached.Raise();
  };
  _routine = core::InvokeAction(*core::RoutineManager::Instance(), base::Guard(this, finish), timeout, true);
}

void ConfigTimeoutHandler::Stop() {
  // No event follows a stop, so the caller has to go on by itself, as OnConfigUpdated does with
  // InvokeConfigUpdate.
  _isFinished = true;
  _routine.Stop();
}

ZorConfig::ZorConfig(WrapperKey) : _implementation(ConfigDataUpdaterFactory::GetOriginalImplementation()) {
  DependsOn<IZorAppController>();
  WrapperContext::Bind(_timeoutHandler);
  _timeoutHandler->TimeoutReached.Subscribe(this, &ZorConfig::OnTimeout);
  _timeoutHandler->Start(kUpdateTimeout);
}

void ZorConfig::OnInitialize() {
  _implementation->Initialize(base::Guard(this, &ZorConfig::OnConfigUpdated));
}

std::optional<std::string> ZorConfig::GetParamDictionaryJson() const {
  const std::scoped_lock lock(_mutex);
  return _configJson;
}

std::optional<base::Value> ZorConfig::FindValue(std::string_view key) const {
  if (!IsInitialized()) throw ZorInitializationException("Wait for ConfigUpdated event");
  return FindHeld(key);
}

// Skips the initialisation check of FindValue, since OnConfigUpdated needs the version while the
// service is still waiting. The value is copied under the lock because the next update replaces
// `_config`.
std::optional<base::Value> ZorConfig::FindHeld(std::string_view key) const {
  const std::scoped_lock lock(_mutex);
  const base::Value* value = _config.Find(key);
  return value ? std::optional(*value) : std::nullopt;
}

void ZorConfig::OnConfigUpdated(const std::string& text) {
  base::Value config = ParseConfig(text);
  {
    const std::scoped_lock lock(_mutex);
    // Text and value are replaced together. Unusable text clears both, even if an earlier
    // configuration was good.
    _configJson = config.IsNull() ? std::nullopt : std::optional(text);
    _config = std::move(config);
  }
  // Set for unusable text too, so the service can still initialise, with an empty configuration,
  // once the wait is over.
  _isConfigLoaded = true;
  std::string version;
  // A matching version ends the wait at once. With another version, a text that comes after one
  // second is held until the timeout at three, while one that comes after five is announced
  // immediately.
  if (Convert(kVersionKey, FindHeld(kVersionKey), version) && version == engine::Device::Version()) {
    _timeoutHandler->Stop();
  }
  InvokeConfigUpdate();
}

void ZorConfig::OnTimeout() {
  _timeoutHandler->TimeoutReached.Unsubscribe(this, &ZorConfig::OnTimeout);
  InvokeConfigUpdate();
}

void ZorConfig::InvokeConfigUpdate() {
  if (!IsConfigLoaded()) return;
  // Comes before the event because FindValue throws until then. Later texts raise the event again
  // without this step.
  if (!IsInitialized()) SetInitialized();
  ConfigUpdated.Raise();
}

}  // namespace tessaly::platform
