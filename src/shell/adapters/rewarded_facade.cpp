/*
 * Wraps the rewarded manager, which is created during initialisation, so requests and aborts must
 * wait until then. A request passes its key to the manager and listens to the states that come
 * back. A completed advertisement is reported at once, the end of the request later with the
 * summed-up record. One flag, shared by request, end and abort, keeps requests from overlapping.
 */
#include "shell/adapters/rewarded_facade.h"

#include "core/di/project_context.h"
#include "game_screen/adapters/rewarded_ui_adapter.h"
#include "platform/ads/ads_manager.h"
#include "platform/config/config_controller.h"
#include "prompts/rewarded/rewarded_manager.h"
#include "shell/constants.h"
#include "shell/sound/sound_manager.h"

namespace tessaly::shell {

using core::ProjectContext;
using prompts::RewardedState;

RewardedFacade::RewardedFacade(base::Ref<prompts::RewardedManagerSettings> featureConfig)
    : _featureConfig(std::move(featureConfig)) {
  DependsOn<SoundManager, platform::IConfigController>();
}

void RewardedFacade::OnInitialize() {
  const auto ads = ProjectContext::GetInstance<platform::AdsManager>();
  _manager = std::make_shared<prompts::RewardedManager>();
  _manager->Init({.Ads = ads,
                  .ConfigController = ProjectContext::GetInstance<platform::IConfigController>(),
                  .UiAdapter = std::make_shared<game_screen::RewardedUiAdapter>()},
                 _featureConfig);
  _manager->SoundRequested.Subscribe(
      [sounds = ProjectContext::GetInstance<SoundManager>()](prompts::SoundPlacement placement) {
        if (placement == prompts::SoundPlacement::click) sounds->PlayButtonClick();
      });
  // Free only when the ads are initialised and rewarded ones are switched off; ads that are not
  // yet initialised give false. It is worked out once, here.
  _manager->SetFreeStatus(Constants::AdsPlacements::GameHintRewarded, ads->IsInitialized() && !ads->IsRewardedEnable());
  SetInitialized();
}

void RewardedFacade::GetReward(std::string_view rewardKey, AdCompletedCallback onAdCompleted,
                               RequestCompletedCallback onRequestCompleted) {
  if (_isProcessingRequest) return;
  // Set before the manager is called: an end reported during that call would otherwise be
  // overwritten, and later requests ignored.
  _isProcessingRequest = true;

  // Shared, so that the copies of the callback write to the same record across states.
  const auto outcome = std::make_shared<RewardRequestCompletionData>();
  const auto onState = [this, outcome, onAdCompleted, onRequestCompleted](
                           RewardedState state, int count, std::shared_ptr<core::IFallbackData> failure,
                           std::optional<prompts::RewardedAdditionalData> additionalData) {
    // If `CompletedAd` comes with 3 and `Error` follows, the first callback gets 3, and the final
    // record still has `AdCompleted` true and a count of 3 beside the error. Other states pass
    // without effect.
    if (state == RewardedState::CompletedAd) {
      outcome->AdCompleted = true;
      outcome->RewardsCount = count;
      outcome->AdditionalData = additionalData;
      if (onAdCompleted) onAdCompleted(count, additionalData);
    } else if (state == RewardedState::FinallyDone || state == RewardedState::Error) {
      // Cleared before the callback, which may therefore start the next request itself.
      _isProcessingRequest = false;
      outcome->FinishState = state;
      outcome->FallbackData = std::move(failure);
      if (onRequestCompleted) onRequestCompleted(*outcome);
    }
  };
  _manager->GetReward(rewardKey, base::Guard(this, onState));
}

void RewardedFacade::Abort() {
  _manager->Abort();
  // Frees the facade for a new request without waiting for a final state.
  _isProcessingRequest = false;
}

}  // namespace tessaly::shell
