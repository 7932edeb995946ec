#pragma once

#include <memory>
#include <string>

#include "base/guard.h"
#include "net/packages/package_contents.h"

namespace tessaly::net {
class ResourcesProvider;
}

namespace tessaly::prompts {

class RateUsLocalizationConfig;

/// What the rate-us window reads of the module's texts package: its texts, named "rate_us", with a text in each of
/// their languages for every key that the window shows. The asset server keeps no copy that lacks them.
net::PackageNeeds RateUsPackageNeeds();

/// Fetches the module's texts from the asset server.
class RateUsResourcesManager final : public base::Object {
 public:
  using Loaded = std::function<void(const RateUsLocalizationConfig&)>;

  explicit RateUsResourcesManager(std::shared_ptr<net::ResourcesProvider> resourcesProvider)
      : _resourcesProvider(std::move(resourcesProvider)) {}

  /// A failure is reported before `onFailed` runs. An unreadable package is also dropped from the cache.
  void LoadTextLocalization(const std::string& resourceId, Loaded onLoaded, base::Action onFailed);

 private:
  std::shared_ptr<net::ResourcesProvider> _resourcesProvider;
};

}  // namespace tessaly::prompts
