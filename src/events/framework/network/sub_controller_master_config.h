#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/event.h"
#include "base/object.h"
#include "events/framework/records/master_config.h"
#include "platform/app/app_controller.h"

namespace tessaly::events {

class EventsController;

/// (config, isFromCache, isChanged).
using MaterConfigReceived = base::Event<const MasterConfigPtr&, bool, bool>;

/// Owns the current master config: asks for a fresh one at start-up and at every new session, decodes and checks the
/// answer, keeps the raw answer as the cached copy ("master_config" in the framework's resources root), and announces
/// every config it accepts. An equal config is announced unchanged and writes nothing. Failures go to analytics and
/// leave the current config and the cache as they were.
class SubControllerMasterConfig final : public base::Object {
 public:
  static constexpr std::string_view kCacheFile = "master_config";

  explicit SubControllerMasterConfig(EventsController& controller) : _controller(controller) {}

  MaterConfigReceived MasterConfigReceived;

  /// Subscribes to session changes: `started` asks for a fresh config.
  void Initialize(std::shared_ptr<platform::IZorAppController> appController);

  void RequestMasterConfig();
  /// Makes the cache file's config current, unchecked and unannounced.
  void ReadCachedMasterConfig();
  void RemoveCachedMasterConfig();
  /// Announces the current config as from the cache, when there is one and someone listens.
  void RequestCachedMasterConfig();

  const MasterConfigPtr& CurrentMasterConfig() const { return _currentMasterConfig; }

 private:
  void OnSessionStateChanged(platform::ZorSessionState state);
  void OnConfigReceived(bool success, std::shared_ptr<const base::Bytes> data, std::optional<std::string> reason,
                        std::optional<std::string> error, std::string url);

  EventsController& _controller;
  std::shared_ptr<platform::IZorAppController> _appController;
  MasterConfigPtr _currentMasterConfig;
};

}  // namespace tessaly::events
