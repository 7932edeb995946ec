#pragma once

#include "core/di/lifecycle.h"

namespace tessaly::core {

/// The usual base of a service. The context that holds it calls `Initialize` once its dependencies are ready.
///
///     LevelsProvider::LevelsProvider() { DependsOn<ConfigValidator, platform::IZorAbController>(); }
///
///     void LevelsProvider::OnInitialize() {
///       _validator = core::ProjectContext::GetInstance<ConfigValidator>();
///       SetInitialized();
///     }
class ZInitializeBase : public base::Object, public virtual IZInitialize {
 public:
  bool IsInitialized() const final { return _state == InitState::Initialized; }
  /// Throws `ZMultipleInitializationException` the second time.
  void Initialize() final;

 protected:
  /// Begins the service's own start, which ends, at once or later, with `SetInitialized`.
  virtual void OnInitialize() = 0;
  /// Raises `Initialized`. Throws `ZMultipleInitializationException` the second time.
  void SetInitialized();

 private:
  enum class InitState { None, Started, Initialized };

  InitState _state = InitState::None;
};

}  // namespace tessaly::core
