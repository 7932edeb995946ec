#pragma once

#include "awards/core/awards_manager.h"
#include "core/di/z_initialize_base.h"

namespace tessaly::shell {

/// Sets up the awards with the shell's services, and tells the menu what its awards button needs. The splash waits for
/// it, so its dependencies are also what holds the splash until consent, the A/B groups and the texts are there.
class AwardsInitializer final : public core::ZInitializeBase {
 public:
  explicit AwardsInitializer(base::Ref<awards::AwardsManagerSettings> featureConfig);

  /// It exists from the start, but can be used only once this is initialised.
  const std::shared_ptr<awards::AwardsManager>& AwardsManager() const { return _awardsManager; }

  bool IsAwardsFeatureEnabled() const { return _awardsManager->GetOptions() != 0; }
  int GetTotalUnwatched() const { return _awardsManager->GetTotalUnwatched(); }

  /// For changes of the unwatched count.
  template <class Owner, class Method>
  void Subscribe(Owner* owner, Method method) {
    _awardsManager->UnwatchedCountChanged.Subscribe(owner, method);
  }
  template <class Owner, class Method>
  void Unsubscribe(Owner* owner, Method method) {
    _awardsManager->UnwatchedCountChanged.Unsubscribe(owner, method);
  }

 private:
  void OnInitialize() override;

  std::shared_ptr<awards::AwardsManager> _awardsManager = std::make_shared<awards::AwardsManager>();
  base::Ref<awards::AwardsManagerSettings> _featureConfig;
};

}  // namespace tessaly::shell
