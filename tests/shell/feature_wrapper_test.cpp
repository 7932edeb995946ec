/*
 * Checks the order in which a feature wrapper builds itself, by noting what Facade returns at the
 * start and at the end of Init.
 */
#include "engine/scene/asset.h"
#include "shell/features/feature_wrapper_base.h"
#include "support/engine/engine_test.h"

namespace tessaly::shell {
namespace {

struct Config final : engine::DataAsset {
  void Describe(base::Fields&) override {}
};

struct Wrapper final : FeatureWrapperBase<int, Config, std::string, int> {
  std::string steps;

  explicit Wrapper(base::Ref<Config> config) : FeatureWrapperBase(config, std::make_shared<std::string>("off")) {}

  std::shared_ptr<int> CreateController(const int& value) override { return std::make_shared<int>(value); }
  void OnInitStart(const int&) override { steps += *Facade() + ' '; }
  std::shared_ptr<std::string> CreateFacade(const int&) override {
    // Reads Controller, so the controller has to exist before the facade is created.
    return std::make_shared<std::string>(std::to_string(*Controller));
  }
  void OnInitFinish(const int&) override { steps += *Facade(); }
};

using FeatureWrapper = test::EngineTest;

TEST_F(FeatureWrapper, BuildsOnceAndOnlyWithAConfig) {
  Wrapper on(engine::CreateAsset<Config>());
  on.Init(1);
  on.Init(2);
  // The start still saw the default facade and the finish the built one; the second Init added
  // nothing.
  EXPECT_EQ(on.steps, "off 1");

  Wrapper off(nullptr);
  off.Init(1);
  EXPECT_EQ(*off.Facade(), "off");
}

}  // namespace

}  // namespace tessaly::shell
