#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/event.h"
#include "platform/ads/ads_types.h"
#include "prompts/rewarded/i_rewarded_ui_adapter.h"
#include "prompts/rewarded/rewarded_analytics.h"
#include "prompts/rewarded/rewarded_manager_settings.h"
#include "prompts/rewarded/rewarded_types.h"

namespace tessaly::platform {
class IAdsManager;
class IConfigController;
}  // namespace tessaly::platform

namespace tessaly::prompts {

struct RewardedManagerSetup {
  std::shared_ptr<platform::IAdsManager> Ads;
  std::shared_ptr<platform::IConfigController> ConfigController;
  std::shared_ptr<IRewardedUiAdapter> UiAdapter;
};

/// Trades a watched advertisement for a reward, one request at a time: at once, or through the offer popup. It must be
/// owned by a `shared_ptr`.
class RewardedManager final : public base::Object {
 public:
  base::Event<> OnAborted;
  base::Event<SoundPlacement> SoundRequested;

  /// Binds it in `RewardedManagerContext`, which throws for a second manager.
  void Init(RewardedManagerSetup setup, base::Ref<RewardedManagerSettings> settings);
  void SetSettings(base::Ref<RewardedManagerSettings> settings) { _settings = std::move(settings); }
  /// A free reward is granted without asking the ads service.
  void SetFreeStatus(std::string_view rewardKey, bool isFree);

  /// Replaces the last request. A count below 1 takes the row's; a formatted count replaces the number on the popup.
  void GetReward(std::string_view rewardKey, int countRewards, std::string countRewardsFormatted,
                 RewardCallback callback, bool overrideSorting = false, int sortingOrder = 0);
  void GetReward(std::string_view rewardKey, int countRewards, RewardCallback callback, bool overrideSorting = false,
                 int sortingOrder = 0) {
    GetReward(rewardKey, countRewards, {}, std::move(callback), overrideSorting, sortingOrder);
  }
  void GetReward(std::string_view rewardKey, RewardCallback callback, bool overrideSorting = false,
                 int sortingOrder = 0) {
    GetReward(rewardKey, 0, {}, std::move(callback), overrideSorting, sortingOrder);
  }
  /// The request's callback hears nothing more, and its popup closes.
  void Abort();

  // The present request.

  int WaitSeconds() const { return _settings->WaitSeconds(); }
  const prompts::RewardedItem& RewardedItem() const { return _item; }
  int CountRewards() const { return _countRewards; }
  const std::string& CountRewardsFormatted() const { return _countRewardsFormatted; }
  bool UseCountRewardsFormatted() const { return !_countRewardsFormatted.empty(); }
  bool IsFree() const { return _isFree; }
  bool IsAborted() const { return _isAborted; }
  OpenReason Reason() const { return _reason; }

  // For the popup and its buttons.

  void ShowReward(bool fromPopup, platform::AdStateEventHandler onAdState, bool overrideSorting, int sortingOrder);
  void ShowBySpecial(platform::AdStateEventHandler onAdState);
  /// Goes through the steps of a watched advertisement without showing one.
  void ForceComplete();
  bool IsRewardedReady() const;
  bool IsReachable() const;
  /// Whether the no-ads popup tries for an advertisement without waiting for a press.
  bool NeedForceAttempt() const;

  void InvokePopupShown() { Report(RewardedState::PopupShown); }
  void InvokeClosedPopup() { Report(RewardedState::ClosedPopup); }
  /// Grants the reward.
  void InvokeCompleted(bool isFreeKey, bool isFreeAfter, bool isSpecial);
  void InvokeFinallyDone();
  void InvokeSoundRequested(SoundPlacement placement) { SoundRequested.Raise(placement); }
  void SendAnalyticsPopupOpen();
  void SendAnalyticsPopupAction(AnalyticsAction action);

  // Texts in the current language, shaped for display.

  std::string GetTextLocalized(std::string_view key) const;
  std::string GetTextLocalized(RewardedLocalizationKeys key) const { return GetTextLocalized(base::EnumName(key)); }
  std::string GetTextLocalized(RewardedLocalizationKeys key, int argument) const;
  std::string GetTextFixed(std::string_view text) const;
  bool IsArabic() const;

 private:
  void OpenPopup(OpenReason reason);
  void OnAdStateChanged(platform::AdState state);
  void OnNoAd();
  void OnAdCompleted();
  void OnAdClosed();
  void StopListeningToAds();
  void TellPopup(platform::AdState state);
  /// False when the callback has aborted or replaced the request, whose remaining steps must then be left out.
  bool Report(RewardedState state, int count = 0, std::optional<RewardedAdditionalData> additionalData = {});

  RewardedManagerSetup _services;
  base::Ref<RewardedManagerSettings> _settings;
  std::set<std::string, std::less<>> _freeKeys;
  RewardedAnalytics _analytics;

  /// Changes with every request and every abort.
  unsigned _requestId = 0;
  RewardCallback _callback;
  prompts::RewardedItem _item;
  int _countRewards = 0;
  std::string _countRewardsFormatted;
  bool _isFree = false;
  bool _isAborted = false;
  OpenReason _reason = OpenReason::no_ads;
  RewardAcceptance _acceptance = RewardAcceptance::NotAccepted;
  bool _isFromPopup = false;
  platform::AdStateEventHandler _popupCallback;
  bool _overrideSorting = false;
  int _sortingOrder = 0;
};

}  // namespace tessaly::prompts
