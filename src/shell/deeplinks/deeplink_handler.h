#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/di/z_initialize_base.h"

namespace tessaly::shell {

class IDeeplinkController {
 public:
  virtual ~IDeeplinkController() = default;
  /// True when the feature knew the link and opened its screen.
  virtual bool TryOpenDeeplink(const std::string& deeplink) = 0;
};

/// The link that the application was started or resumed with, which the platform keeps until it is cleared.
class DeeplinkStorage {
 public:
  const std::string& GetDeeplink();
  void ClearDeepLink();

 private:
  std::string _deeplink;
};

/// Offers a link to the features, in the order they were added. A link is tried once: one that finds the player
/// anywhere but on the idle main menu is dropped.
class DeeplinkHandler final : public core::ZInitializeBase {
 public:
  DeeplinkHandler();

  void AddFeature(std::shared_ptr<IDeeplinkController> feature) { _deeplinkFeatures.push_back(std::move(feature)); }
  bool RemoveFeature(const std::shared_ptr<IDeeplinkController>& feature);

  /// Leaves the link for a later try while the application is still starting.
  bool TryOpenScreenFromNativeDeeplink();
  bool ProcessDeeplink(const std::string& deeplink);
  static bool CanOpenDeepLinkOnMainScene(std::string& failReason);

 private:
  void OnInitialize() override;
  void OnAppFocusChanged(bool hasFocus);

  std::vector<std::shared_ptr<IDeeplinkController>> _deeplinkFeatures;
  DeeplinkStorage _storage;
};

}  // namespace tessaly::shell
