#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/ref.h"

namespace tessaly::core {
class IDataProvider;
class IJsonProvider;
class ILocalizationListener;
}  // namespace tessaly::core
namespace tessaly::net {
class IWebRequestProvider;
}
namespace tessaly::platform {
class IZorAbProvider;
class IZorUtils;
}  // namespace tessaly::platform
namespace tessaly::ui {
class IWindowsManager;
}

namespace tessaly::liveops {

class ILiveOpsAppStateSender;
class ILiveOpsProgressCollection;
class ILiveOpsUiAdapter;

/// What the host hands the module once. Every service must outlive the module.
struct LiveOpsInitializationData {
  std::shared_ptr<platform::IZorAbProvider> AbProvider;
  std::shared_ptr<ILiveOpsAppStateSender> AppStateSender;
  std::shared_ptr<core::IDataProvider> DataProvider;
  std::shared_ptr<platform::IZorUtils> ZorUtils;
  std::shared_ptr<core::IJsonProvider> JsonProvider;
  std::shared_ptr<net::IWebRequestProvider> WebRequestProvider;
  std::shared_ptr<core::ILocalizationListener> LocalizationListener;
  std::shared_ptr<ILiveOpsProgressCollection> ProgressCollection;
  std::shared_ptr<ILiveOpsUiAdapter> UiAdapter;
  /// The module's own windows manager, made by the host from a template and initialised with the listener.
  base::Ref<ui::IWindowsManager> WindowsManager;
  /// Called once, when the module has reported its first config.
  std::function<void()> InitializedCallback;
  /// Clear the stored config at start.
  bool UpdateSavedConfig = false;
  /// Above 0, it replaces the settings' app id.
  std::int32_t AppId = 0;

  /// Throws `ArgumentError` naming the first missing service, in the order "zorAbProvider", "appStateSender",
  /// "dataProvider", "zorUtils", "jsonProvider", "localizationListener", "progressCollection", "uiAdapter",
  /// "webRequestProvider", "windowsManager".
  void Check() const;
};

}  // namespace tessaly::liveops
