/*
 * Runs a rewarded manager against the real popup and records what its callbacks deliver. SetUp
 * loads the shipped settings, copies one row for tests to edit and hands the manager an adapter
 * that points back at the fixture. Request then installs the edited row and asks for its reward,
 * while Recorder gathers the outcome in the fixture's public fields.
 */
#include "support/prompts/rewarded_test.h"

#include "engine/assets/resources.h"
#include "engine/scene/type_registry.h"
#include "platform/ads/ads_manager.h"
#include "platform/config/config_controller.h"
#include "prompts/register_components.h"
#include "prompts/rewarded/popup/rewarded_popup_vc.h"

namespace tessaly::test {
namespace {

using namespace prompts;

class UiAdapter final : public IRewardedUiAdapter {
 public:
  explicit UiAdapter(RewardedTest& test) : _test(test) {}

  void OpenPopup(RewardedPopupVcSettings settings) override {
    _test.Windows().Open<RewardedPopupVc>(std::move(settings), true);
  }
  void PopupClose() override { _test.Windows().Close<RewardedPopupVc>(); }
  void PopupBack() override { _test.Windows().Back(); }
  // The click is only counted: closing the popup is left to the separate PopupClose and PopupBack
  // calls.
  void PopupCrossClick() override { ++_test.crossClicks; }
  base::Ref<engine::Node> GetMaskTarget() override { return _test.maskTarget; }

 private:
  // A plain reference, so the adapter must not be used after the fixture is destroyed.
  RewardedTest& _test;
};

}  // namespace

RewardedTest::RewardedTest() {
  prompts::RegisterComponents(engine::TypeRegistry::Instance());
}

void RewardedTest::SetUp() {
  UiTest::SetUp();
  AddCatalog("prompts/rewarded/catalog");
  auto& settings = engine::Resources::Require<RewardedManagerSettings>("prompts/rewarded/settings");
  // This is a copy, so a test's edits to the row leave the loaded settings asset unchanged.
  row = *settings.GetItemByKey("game_hint");
  manager->Init({core::ProjectContext::GetInstance<platform::IAdsManager>(),
                 core::ProjectContext::GetInstance<platform::IConfigController>(), std::make_shared<UiAdapter>(*this)},
                &settings);
  SetAdsReady(true);
}

void RewardedTest::Request(int count, std::string formattedCount) {
  // The settings are rebuilt from the row on each request, so edits made up to this call take
  // effect. From here on the manager holds this one row and no other key of the shipped settings.
  manager->SetSettings(engine::CreateAsset<RewardedManagerSettings>(std::vector{row}));
  manager->GetReward(row.Key, count, std::move(formattedCount), Recorder());
  if (Windows().IsOpened<RewardedPopupVc>()) Settle();
}

void RewardedTest::SetAdsReady(bool areReady) {
  Service<platform::IAdsManager>().SetIsRewardedEnable(areReady);
}

void RewardedTest::SetOnline(bool isOnline) {
  using enum engine::NetworkReachability;
  engine::Device::SetReachability(isOnline ? LocalNetwork : NotReachable);
}

RewardCallback RewardedTest::Recorder() {
  // States and counts accumulate over calls, while the failure is overwritten each time. Grants of
  // 2 and then 3 leave grantedCount at 5. The grant keeps its last value when a call brings no
  // additional data.
  return [this](RewardedState state, int count, auto fallbackData, auto additionalData) {
    states.push_back(state);
    failure = fallbackData;
    grantedCount += count;
    if (additionalData) grant = *additionalData;
  };
}

}  // namespace tessaly::test
