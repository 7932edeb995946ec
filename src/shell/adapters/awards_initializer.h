#pragma once

#include "base/event.h"
#include "core/di/z_initialize_base.h"

namespace tessaly::shell {

/// Stands where the awards will be set up: it reports the feature off. Its dependencies are what holds the splash until
/// consent, the configuration, the A/B groups and the texts are there.
class AwardsInitializer final : public core::ZInitializeBase {
 public:
  AwardsInitializer();

  bool IsAwardsFeatureEnabled() const { return false; }
  int GetTotalUnwatched() const { return 0; }

  /// For changes of the unwatched count.
  template <class Owner, class Method>
  void Subscribe(Owner* owner, Method method) {
    _unwatchedCountChanged.Subscribe(owner, method);
  }
  template <class Owner, class Method>
  void Unsubscribe(Owner* owner, Method method) {
    _unwatchedCountChanged.Unsubscribe(owner, method);
  }

 private:
  void OnInitialize() override { SetInitialized(); }

  base::Event<> _unwatchedCountChanged;
};

}  // namespace tessaly::shell
