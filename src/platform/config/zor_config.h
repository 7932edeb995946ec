#pragma once

#include <memory>
#include <mutex>

#include "core/di/z_initialize_base.h"
#include "engine/scene/routine.h"
#include "platform/bridge/data_updater.h"
#include "platform/bridge/wrapper_context.h"
#include "platform/config/config_controller.h"

namespace tessaly::platform {

/// A wait in real time that can be cut short.
class ConfigTimeoutHandler final : public base::Object {
 public:
  base::Event<> TimeoutReached;

  /// Run out, or stopped.
  bool IsFinished() const { return _isFinished; }
  void Start(float timeout);
  /// Finishes without raising `TimeoutReached`.
  void Stop();

 private:
  engine::RoutineHandle _routine;
  bool _isFinished = false;
};

/// The remote configuration of the native plug-in. The first text may be one cached by an older version of the game, so
/// unless it names this version the service waits until three seconds after its construction for a better one.
class ZorConfig final : public core::ZInitializeBase, public IConfigController {
 public:
  using Interface = IConfigController;

  explicit ZorConfig(WrapperKey);

  bool IsConfigLoaded() const override { return _isConfigLoaded && _timeoutHandler->IsFinished(); }
  std::optional<std::string> GetParamDictionaryJson() const override;

 private:
  void OnInitialize() override;
  std::optional<base::Value> FindValue(std::string_view key) const override;
  std::optional<base::Value> FindHeld(std::string_view key) const;
  void OnConfigUpdated(const std::string& text);
  void OnTimeout();
  void InvokeConfigUpdate();

  std::shared_ptr<DataUpdater> _implementation;
  std::shared_ptr<ConfigTimeoutHandler> _timeoutHandler = std::make_shared<ConfigTimeoutHandler>();
  bool _isConfigLoaded = false;
  /// Guards the two below, so that a reader on any thread sees one whole configuration.
  mutable std::mutex _mutex;
  std::optional<std::string> _configJson;
  base::Value _config;
};

}  // namespace tessaly::platform
