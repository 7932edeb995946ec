#pragma once

#include <memory>

#include "base/guard.h"
#include "base/object.h"
#include "shell/windows/popups/pop_up_provider.h"

namespace tessaly::shell {

/// The tournaments' queue of popups, as their facade offers it.
class ITournamentsScreenPopupProvider {
 public:
  /// Set while a window is ready for a popup. The tournaments call it when they have one.
  base::Action RequestToShowPopup;

  virtual ~ITournamentsScreenPopupProvider() = default;
  virtual bool IsNeedToShowPopup() const = 0;
  virtual bool TryShowPopup() = 0;
};

class TournamentsPopUpProvider final : public base::Object, public IPopUpProvider {
 public:
  /// Empty without a `provider`, as while the feature is off.
  static std::shared_ptr<IPopUpProvider> TryCreate(std::shared_ptr<ITournamentsScreenPopupProvider> provider) {
    return provider ? std::make_shared<TournamentsPopUpProvider>(std::move(provider)) : nullptr;
  }

  explicit TournamentsPopUpProvider(std::shared_ptr<ITournamentsScreenPopupProvider> provider)
      : _provider(std::move(provider)) {}

  bool TryShowPopUp() override { return _provider->IsNeedToShowPopup() && _provider->TryShowPopup(); }
  void Subscribe() override {
    _provider->RequestToShowPopup = base::Guard(this, [this] { _provider->TryShowPopup(); });
  }
  void Unsubscribe() override { _provider->RequestToShowPopup = {}; }

 private:
  std::shared_ptr<ITournamentsScreenPopupProvider> _provider;
};

}  // namespace tessaly::shell
