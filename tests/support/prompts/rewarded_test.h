#pragma once

#include <memory>
#include <vector>

#include "prompts/rewarded/rewarded_manager.h"
#include "support/ui/ui_test.h"

namespace tessaly::test {

/// A rewarded manager with the real popup and the advertisement stand-in, over a blank window.
class RewardedTest : public UiTest {
 public:
  RewardedTest();
  void SetUp() override;

  /// Asks for the reward of `row`, and waits for its popup if one opens.
  void Request(int count = 0, std::string formattedCount = {});
  void SetAdsReady(bool areReady);
  void SetOnline(bool isOnline);
  prompts::RewardCallback Recorder();

  std::shared_ptr<prompts::RewardedManager> manager = std::make_shared<prompts::RewardedManager>();
  /// The game's hint row, to be changed before `Request`.
  prompts::RewardedItem row;
  base::Ref<engine::Node> maskTarget;
  int crossClicks = 0;

  std::vector<prompts::RewardedState> states;
  int grantedCount = 0;
  prompts::RewardedAdditionalData grant;
  std::shared_ptr<core::IFallbackData> failure;
};

}  // namespace tessaly::test
