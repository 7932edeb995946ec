/*
 * Runs a feature's start as fixed steps that a subclass fills in, and swaps the facade given at
 * construction for the one those steps build.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "base/errors.h"
#include "base/ref.h"

namespace tessaly::shell {

/// For a feature that replaces its do-nothing facade only once it has been started.
template <class TController, class TConfig, class TFacade, class TDependencies>
class FeatureWrapperBase {
 public:
  FeatureWrapperBase(base::Ref<TConfig> featureConfig, std::shared_ptr<TFacade> facade)
      : FeatureConfig(std::move(featureConfig)), _facade(std::move(facade)) {}
  virtual ~FeatureWrapperBase() = default;

  static std::string LogTag() { return base::TypeName(typeid(TController)); }
  const std::shared_ptr<TFacade>& Facade() const { return _facade; }

  /// Builds nothing without a config, and nothing the second time.
  void Init(const TDependencies& dependencies) {
    if (_isInited) return;
    if (FeatureConfig) {
      Controller = CreateController(dependencies);
      // The controller is already set here, while `Facade()` still gives the constructor's facade;
      // `OnInitFinish` is the first step to see the new one.
      OnInitStart(dependencies);
      // Whoever copied the pointer earlier keeps the old facade and must ask `Facade()` again.
      _facade = CreateFacade(dependencies);
      OnInitFinish(dependencies);
    }
    // Set without a config too, so a later call does nothing either way.
    _isInited = true;
  }

 protected:
  virtual std::shared_ptr<TController> CreateController(const TDependencies& dependencies) = 0;
  virtual void OnInitStart(const TDependencies& dependencies) = 0;
  virtual std::shared_ptr<TFacade> CreateFacade(const TDependencies& dependencies) = 0;
  virtual void OnInitFinish(const TDependencies& dependencies) = 0;

  base::Ref<TConfig> FeatureConfig;
  std::shared_ptr<TController> Controller;

 private:
  std::shared_ptr<TFacade> _facade;
  bool _isInited = false;
};

}  // namespace tessaly::shell
