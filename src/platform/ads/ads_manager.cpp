/*
 * Passes ad requests down to the provider and brings its states back up through the handlers set
 * in `OnInitialize`. `OnInitialized` replays what was asked before the plug-in was ready.
 * Full-screen shows pass through `PrepareShow`, and their states, the first of them raised here,
 * end in `ApplyState`, which updates the shown flag, the event and the pending callback.
 * Interstitials and rewarded videos share `_currentAdsCallback`, while cross-promotion has a slot
 * of its own.
 */
#include "platform/ads/ads_manager.h"

#include <utility>

#include "core/logging/z_log.h"
#include "platform/ads/ads_enable_changer.h"
#include "platform/app/app_controller.h"
#include "platform/bridge/require_started.h"

namespace tessaly::platform {

namespace {

const core::ZLogAttribute kLogTag{AdsManager::Tag};

/// Makes `callback` the pending one and tries `show`; unless that starts something, `callback` hears `refusal`.
template <class State, class Show>
void ShowWithCallback(std::function<void(State)>& pending, const std::function<void(State)>& callback, State refusal,
                      bool isInitialized, Show show) {
  // An occupied slot refuses the newcomer and leaves the earlier callback in place.
  if (!pending && isInitialized) {
    // Stored before `show()`, which raises `showing` before it returns, so that the callback hears
    // that first state too.
    pending = callback;
    if (show()) return;
    pending = nullptr;
  }
  base::Invoke(callback, refusal);
}

/// The pending callback is let go before anyone hears `closed`, so that a listener can start the next show.
template <class State>
void ApplyState(State state, const base::Event<State>& event, std::function<void(State)>& pending, bool& isShown) {
  // A copy, because `closed` empties `pending` before the callback is invoked, and a listener may
  // already have refilled it for the next show.
  const std::function<void(State)> callback = pending;
  if (state == State::showing || state == State::shown) {
    isShown = true;
  } else if (state == State::closed) {
    isShown = false;
    pending = nullptr;
  }
  event.Raise(state);
  base::Invoke(callback, state);
}

}  // namespace

AdsManager::AdsManager(WrapperKey, std::shared_ptr<IAdsScreenRotator> rotator) : _screenRotator(std::move(rotator)) {
  DependsOn<IZorAppController>();
}

void AdsManager::OnInitialize() {
  _provider = AdsProviderFactory::GetImplementation();
  _provider->InterstitialStateChanged = base::Guard(this, &AdsManager::OnInterstitialStateChanged);
  _provider->RewardedStateChanged = base::Guard(this, &AdsManager::OnRewardedStateChanged);
  _provider->CrossPromoStateChanged = base::Guard(this, &AdsManager::OnCrossPromoStateChanged);
  _provider->BannerShowHideCall = base::Guard(this, &AdsManager::OnBannerShowHideCall);
  _adsEnableChanger = std::make_shared<AdsEnableChangerProd>(_provider);
  _provider->Initialized.Subscribe(this, &AdsManager::OnInitialized);
  // Comes last: a message from the plug-in may follow from here on, and `OnInitialized` needs
  // `_adsEnableChanger`.
  _provider->Initialize(core::ZLog::IsLog(Tag));
}

void AdsManager::OnInitialized() {
  // The order of these steps matters. `ShowBanner` would hold the banner again if
  // `IsInitialized()` were still false, and would drop it if a held Banner switch had not yet
  // reached the provider.
  SetInitialized();
  _adsEnableChanger->OnAdModuleInitialized();
  base::Invoke(std::exchange(_showBannerAfterInit, nullptr));
}

IAdsProvider& AdsManager::Provider() const {
  return RequireStarted(_provider, *this);
}

bool AdsManager::IsEnabled(AdKind kind) const {
  return RequireStarted(_adsEnableChanger, *this).IsEnabled(kind);
}

void AdsManager::SetEnabled(AdKind kind, bool isEnabled) {
  RequireStarted(_adsEnableChanger, *this).SetEnabled(kind, isEnabled);
}

void AdsManager::SetSafeAreaBannerEnabled(bool isEnabled) {
  // Written to the provider's field, not the manager's own; the provider reads it at the next
  // `ShowBanner` without an inset.
  Provider().SafeAreaBannerEnabled = isEnabled;
}

void AdsManager::SetBannerNormalizedRect(engine::Rect rect, bool force) {
  Provider().SetBannerNormalizedRect(rect, force);
}

int AdsManager::GetBannerHeight() {
  return Provider().GetBannerHeight();
}

void AdsManager::ShowBanner(ZorBannerPosition position, std::string_view placement) {
  if (!IsInitialized()) {
    // The placement is copied, as the view may no longer be valid when the plug-in is ready. A
    // later request replaces this one.
    _showBannerAfterInit = [this, position, held = std::string(placement)] { ShowBanner(position, held); };
  } else if (IsBannerEnable()) {
    _isBannerShown = true;
    Provider().ShowBanner(position, placement);
  }
}

void AdsManager::ShowBanner(ZorBannerPosition position, std::string_view placement, int insetPx) {
  if (!IsInitialized()) {
    // Uses the same slot as the other overload, so whichever was called last wins.
    _showBannerAfterInit = [this, position, held = std::string(placement), insetPx] {
      ShowBanner(position, held, insetPx);
    };
  } else if (IsBannerEnable()) {
    _isBannerShown = true;
    Provider().ShowBanner(position, placement, insetPx);
  }
}

void AdsManager::HideBanner() {
  _isBannerShown = false;
  if (IsInitialized()) {
    Provider().HideBanner();
  } else {
    // Cancels a banner that is still waiting, or it would appear after the caller had hidden it.
    _showBannerAfterInit = nullptr;
  }
}

bool AdsManager::CanShow(AdKind kind) const {
  // The first test also shields `IsEnabled`, which throws before `Initialize`, so ready checks and
  // shows answer false instead.
  return IsInitialized() && IsEnabled(kind);
}

bool AdsManager::PrepareShow(AdKind kind) {
  if (!CanShow(kind)) return false;
  // Comes before the provider is asked, so the rotator also hears it for a show that then does not
  // start.
  if (_screenRotator) _screenRotator->BeforeShowCall();
  return true;
}

bool AdsManager::IsInterstitialReady(std::string_view placement) {
  return CanShow(AdKind::Interstitial) && Provider().IsInterstitialReady(placement);
}

bool AdsManager::IsRewardedReady(std::string_view placement) {
  return CanShow(AdKind::Rewarded) && Provider().IsRewardedReady(placement);
}

bool AdsManager::ShowInterstitial(std::string_view placement) {
  const bool hasStarted = PrepareShow(AdKind::Interstitial) && Provider().ShowInterstitial(placement);
  // Raised here rather than awaited from the plug-in, so the shown flag is set before the call
  // returns.
  if (hasStarted) OnInterstitialStateChanged(AdState::showing);
  return hasStarted;
}

bool AdsManager::ShowRewardedVideo(std::string_view placement) {
  const bool hasStarted = PrepareShow(AdKind::Rewarded) && Provider().ShowRewardedVideo(placement);
  if (hasStarted) OnRewardedStateChanged(AdState::showing);
  return hasStarted;
}

bool AdsManager::ShowCrossPromo() {
  const bool hasStarted = PrepareShow(AdKind::CrossPromo) && Provider().ShowCrossPromo();
  if (hasStarted) OnCrossPromoStateChanged(CrossPromoState::showing);
  return hasStarted;
}

void AdsManager::ShowInterstitial(std::string_view placement, AdStateEventHandler callback) {
  // While a rewarded video's callback is pending, this one hears `noads` at once and the provider
  // is not asked.
  ShowWithCallback(_currentAdsCallback, callback, AdState::noads, IsInitialized(),
                   [&] { return ShowInterstitial(placement); });
}

void AdsManager::ShowRewardedVideo(std::string_view placement, AdStateEventHandler callback) {
  ShowWithCallback(_currentAdsCallback, callback, AdState::noads, IsInitialized(),
                   [&] { return ShowRewardedVideo(placement); });
}

void AdsManager::ShowCrossPromo(CrossPromoEventHandler callback) {
  ShowWithCallback(_currentCrossPromoCallback, callback, CrossPromoState::noAds, IsInitialized(),
                   [&] { return ShowCrossPromo(); });
}

void AdsManager::OnInterstitialStateChanged(AdState state) {
  OnAdStateChanged(state, InterstitialStateChanged, _isInterstitialShown);
}

void AdsManager::OnRewardedStateChanged(AdState state) {
  OnAdStateChanged(state, RewardedStateChanged, _isRewardedShown);
}

void AdsManager::OnAdStateChanged(AdState state, const base::Event<AdState>& event, bool& isShown) {
  // The rotator hears the state first, before a listener or the callback can react by starting
  // another show.
  if (_screenRotator) _screenRotator->OnAdsStateChanged(state);
  ApplyState(state, event, _currentAdsCallback, isShown);
}

void AdsManager::OnCrossPromoStateChanged(CrossPromoState state) {
  ApplyState(state, CrossPromoStateChanged, _currentCrossPromoCallback, _isCrossPromoShown);
}

void AdsManager::SetLevelAttempt(int levelAttempt) {
  // Not gated on `IsInitialized()`: the provider gets the call even while the plug-in is still
  // starting.
  Provider().SetLevelAttempt(levelAttempt);
}

void AdsManager::TrackUserAction() {
  Provider().TrackUserAction();
}

void AdsManager::ShowMaxMediationDebugger() {
  Provider().ShowMaxMediationDebugger();
}

}  // namespace tessaly::platform
