#pragma once

#include <memory>
#include <vector>

#include "base/object.h"

namespace tessaly::shell {

class BannersControllerBase;

class IBannersControllerProvider {
 public:
  virtual ~IBannersControllerProvider() = default;
  /// A new one at each call: every menu has its own.
  virtual std::shared_ptr<BannersControllerBase> ProvideBannersController() = 0;
};

/// The project's registry of the features that have a banner on the main menu.
class BannersProviderController final : public base::Object {
 public:
  using Providers = std::vector<std::shared_ptr<IBannersControllerProvider>>;

  void Register(std::shared_ptr<IBannersControllerProvider> provider) { _providers.push_back(std::move(provider)); }
  /// In the order of registration.
  const Providers& GetProviders() const { return _providers; }

 private:
  Providers _providers;
};

}  // namespace tessaly::shell
