#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "core/di/z_initialize_base.h"
#include "prompts/rewarded/rewarded_types.h"

namespace tessaly::prompts {
class RewardedManager;
class RewardedManagerSettings;
}  // namespace tessaly::prompts

namespace tessaly::shell {

/// How a request for a reward ended.
struct RewardRequestCompletionData {
  /// The reward is due, even if the request went on to fail.
  bool AdCompleted = false;
  /// `FinallyDone` or `Error`.
  prompts::RewardedState FinishState = prompts::RewardedState::FinallyDone;
  int RewardsCount = 0;
  std::optional<prompts::RewardedAdditionalData> AdditionalData;
  std::shared_ptr<core::IFallbackData> FallbackData;
};

using AdCompletedCallback = std::function<void(int count, std::optional<prompts::RewardedAdditionalData>)>;
using RequestCompletedCallback = std::function<void(const RewardRequestCompletionData&)>;

/// Runs one request for a reward at a time, and sums its steps up in one record.
class RewardedFacade final : public core::ZInitializeBase {
 public:
  explicit RewardedFacade(base::Ref<prompts::RewardedManagerSettings> featureConfig);

  bool IsProcessingRequest() const { return _isProcessingRequest; }

  /// Ignored, without any callback, while another request runs. Either callback may be empty.
  void GetReward(std::string_view rewardKey, AdCompletedCallback onAdCompleted,
                 RequestCompletedCallback onRequestCompleted);
  void Abort();

 private:
  void OnInitialize() override;

  std::shared_ptr<prompts::RewardedManager> _manager;
  base::Ref<prompts::RewardedManagerSettings> _featureConfig;
  bool _isProcessingRequest = false;
};

}  // namespace tessaly::shell
