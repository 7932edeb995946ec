/*
 * Loads the picture of one month's cup and, until it arrives, runs a placeholder with a sliding
 * loader or an offline icon. A load drops the old picture and pending retries, shows the
 * placeholder and sends a request, whose answer ends in OnLoaded or OnFailed. A failure sets up a
 * retry that waits for the connection or for new content, and a catalogue update can send the
 * request again as well. The month in _date decides whether an answer is still wanted, and
 * _loading keeps Load from starting twice. Services have to be set before the first load, since a
 * request without a cups provider does nothing.
 */
#include "daily_challenge/screens/cup_image.h"

#include "base/format.h"
#include "core/utils/application_utils.h"
#include "core/utils/main_thread_dispatcher.h"
#include "core/utils/routine_manager.h"
#include "daily_challenge/content/daily_challenge_resource_manager.h"
#include "daily_challenge/daily_challenge_cups.h"
#include "daily_challenge/daily_challenge_services.h"
#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"

namespace tessaly::daily_challenge {

using namespace engine;

namespace {

constexpr float kFade = 0.3f;
constexpr float kLoaderTravel = 375;
constexpr float kLoaderSlide = 1.2f;
// With kLoaderSlide this sets the time limit: 5 slides of 1.2 seconds. Changing either one moves
// the moment of the error toast.
constexpr int kLoaderSlides = 5;

}  // namespace

void DailyChallengeCupImage::Describe(base::Fields& fields) {
  fields.Optional("resourceType", _resourceType);
  fields.Required("image", _image);
  fields.Required("cupPlaceholder", _cupPlaceholder);
  fields.Required("cupPlaceholderLoader", _cupPlaceholderLoader);
  fields.Required("offlineIcon", _offlineIcon);
  fields.Optional("skipFadeAnimations", _skipFadeAnimations);
}

void DailyChallengeCupImage::UseServices(const DailyChallengeServices& services) {
  if (_cupsProvider == services.cupsProvider && _resourceManager == services.resourceManager) return;
  // The old provider has to be left before the field is overwritten, or its event would keep a
  // handler that nothing here can remove. An inactive component subscribes later, in OnEnable.
  if (_isSubscribed && _cupsProvider) _cupsProvider->CatalogUpdated.UnsubscribeAll(this);
  _isSubscribed = false;
  _resourceManager = services.resourceManager;
  _cupsProvider = services.cupsProvider;
  if (IsActiveAndEnabled()) SubscribeToCatalog();
}

void DailyChallengeCupImage::OnCreate() {
  // The field starts as NotReachable, so without this reading a connected device would look like a
  // change in the first Update.
  _actualReachbility = Device::Reachability();
}

void DailyChallengeCupImage::OnEnable() {
  SubscribeToCatalog();
}

// OnEnable and UseServices may come in either order. The one that finds both a provider and no
// subscription does the work, and the flag prevents a second handler.
void DailyChallengeCupImage::SubscribeToCatalog() {
  if (_isSubscribed || !_cupsProvider) return;
  _cupsProvider->CatalogUpdated.Subscribe(this, &DailyChallengeCupImage::OnCatalogUpdated);
  _isSubscribed = true;
}

void DailyChallengeCupImage::OnDisable() {
  if (_isSubscribed && _cupsProvider) _cupsProvider->CatalogUpdated.UnsubscribeAll(this);
  _isSubscribed = false;
  StopAnimations();
}

void DailyChallengeCupImage::OnDestroy() {
  // Set before the cleanup, so that a late answer finds it in OnLoaded, Request or
  // SetLoadingCupState and leaves the widgets alone.
  _destroyed = true;
  _placeholderFade.Kill();
  if (_isSubscribed && _cupsProvider) _cupsProvider->CatalogUpdated.UnsubscribeAll(this);
  _isSubscribed = false;
  Purge();
}

void DailyChallengeCupImage::Update() {
  const NetworkReachability reachability = Device::Reachability();
  if (reachability != _actualReachbility) {
    _actualReachbility = reachability;
    UpdateInternetReachbilityUi(reachability, true);
  }
  _stateChangeTimer += Time::Delta();
}

bool DailyChallengeCupImage::IsPictureShown() const {
  return _image && _image->GetSprite();
}

void DailyChallengeCupImage::LoadCupSprite(base::DateTime date) {
  if (date == _date && IsPictureShown()) return;
  // A request still in flight would otherwise make Load return, and the new month would have to
  // wait for the old one's answer.
  _loading = false;
  _date = date;
  Load();
}

void DailyChallengeCupImage::Load() {
  if (_loading) return;
  Purge();
  // Has to follow Purge, which resets the flag.
  _loading = true;
  SetLoadingCupState(true);
  Request();
}

// Returns to a state with no picture, no connection wait and no content subscription. A request
// already sent is not cancelled; OnLoaded sorts out its answer by date.
void DailyChallengeCupImage::Purge() {
  ClearCupSprite();
  if (_internetWait.IsRunning()) core::RoutineManager::StopCor(_internetWait);
  _internetWait = {};
  if (_isWaitingForContentUpdatedToLoadCup && _resourceManager) _resourceManager->OnContentUpdated.UnsubscribeAll(this);
  _isWaitingForContentUpdatedToLoadCup = false;
  _loading = false;
  _placeholderFade.Kill();
}

void DailyChallengeCupImage::ClearCupSprite() {
  if (!IsPictureShown() || !_cupsProvider) return;
  // The reference is kept so that the image can let go of the sprite before the provider unloads
  // it. The node is switched off too, and SetLoadingCupState switches it on again.
  const base::Ref<Sprite> picture = _image->GetSprite();
  _image->SetSprite(nullptr);
  _cupsProvider->UnloadSprite(picture);
  _image->GetNode().SetActive(false);
}

void DailyChallengeCupImage::SetCupObjectActive(bool isActive) {
  _image->GetNode().SetActive(isActive);
}

void DailyChallengeCupImage::SetColor(Color color) {
  _image->SetColor(color);
}

void DailyChallengeCupImage::Request() {
  if (_destroyed || !_cupsProvider) return;
  _cupsProvider->LoadCupSprite(
      _date, base::Guard(this, &DailyChallengeCupImage::OnLoaded),
      [self = base::Ref<DailyChallengeCupImage>(this)](bool isAssetIdNotEmpty) {
        if (self) self->OnFailed(isAssetIdNotEmpty);
      },
      _resourceType);
}

void DailyChallengeCupImage::OnLoaded(base::Ref<Sprite> picture, base::DateTime date) {
  if (_destroyed) return;
  _loading = false;
  if (date != _date) {
    // Another month was asked for meanwhile.
    if (_cupsProvider) _cupsProvider->UnloadSprite(picture);
    // Passes the check in Load because _loading was cleared above, and asks for the month now in
    // _date.
    Load();
    return;
  }
  // March 2024 gives dc_sprite_2024_03.
  if (picture) picture->SetName(base::Format("dc_sprite_{0:0000}_{1:00}", date.Year(), date.Month()));
  _image->SetSprite(picture);
  SetLoadingCupState(false);
}

// Clears _loading first so that a retry can get through Load. With an asset id the picture is
// known, and only a lost connection starts a wait; without one, the retry comes with the next
// content update.
void DailyChallengeCupImage::OnFailed(bool isAssetIdNotEmpty) {
  _loading = false;
  if (_cupsProvider) _cupsProvider->UpdateAwardsCatalog();
  if (isAssetIdNotEmpty) {
    // The answer may come from another thread.
    core::MainThreadDispatcher::EnqueueStatic([self = base::Ref<DailyChallengeCupImage>(this)] {
      if (!self || core::ApplicationUtils::IsInternetConnection() || self->_internetWait.IsRunning()) return;
      self->_internetWait = core::RoutineManager::StartCor(WaitUntilInternetAvailable(self));
    });
    return;
  }
  if (!_isWaitingForContentUpdatedToLoadCup && _resourceManager) {
    // Good for one retry: Load calls Purge, which removes this handler, and a further failure adds
    // it again. Purge in OnDestroy removes it too, which the bare this relies on.
    _resourceManager->OnContentUpdated.Subscribe(this, [this] { Load(); });
    _isWaitingForContentUpdatedToLoadCup = true;
  }
}

// Static, with the owner held by reference, so the loop touches no member while it sleeps and the
// owner is checked once the connection is back.
Routine DailyChallengeCupImage::WaitUntilInternetAvailable(base::Ref<DailyChallengeCupImage> owner) {
  while (!core::ApplicationUtils::IsInternetConnection()) co_await RealSeconds(kWaitInternetDeltaSeconds);
  if (!owner) co_return;
  // Cleared before Load, because Purge would otherwise stop the very routine that is running here.
  owner->_internetWait = {};
  owner->Load();
}

void DailyChallengeCupImage::OnCatalogUpdated(bool result) {
  // An empty date means that no month has been asked for yet.
  if (_destroyed || !result || IsPictureShown() || _date == base::DateTime()) return;
  Request();
}

void DailyChallengeCupImage::SetLoadingCupState(bool isLoading) {
  if (_destroyed) return;
  // Killed and not completed, since its completion handler hides the placeholder that a new load
  // is about to show.
  _placeholderFade.Kill();
  if (!_image->GetNode().IsActive()) _image->GetNode().SetActive(true);
  if (isLoading) {
    _cupPlaceholder->GetNode().SetActive(true);
    _cupPlaceholder->SetAlpha(1);
    _image->SetEnabled(false);
    UpdateInternetReachbilityUi(_actualReachbility, true);
  } else {
    // A picture that comes within 0.3 seconds of the loading state appears without a fade. After
    // 0.1 seconds the fade is 0; after 2 seconds the placeholder takes 0.3 to go and the picture
    // another 0.3 to come.
    const float fade = _previousState && _stateChangeTimer < kFade ? 0 : kFade;
    StopAnimations();
    _image->SetEnabled(true);
    Sequence sequence(this);
    if (_skipFadeAnimations) {
      _cupPlaceholder->SetAlpha(1);
      _image->SetAlpha(1);
    } else {
      _image->SetAlpha(0);
      sequence.Append(Tweens::Fade(*_cupPlaceholder, 0, fade)).Append(Tweens::Fade(*_image, 1, fade));
    }
    _placeholderFade = sequence.OnComplete(this, [this] {
      _placeholderFade = {};
      _cupPlaceholder->GetNode().SetActive(false);
    });
  }
  _previousState = isLoading;
  _stateChangeTimer = 0;
  CupImageStateChanged.Raise(!isLoading, false);
}

void DailyChallengeCupImage::StopAnimations() {
  _placeholderFade.Complete();
  _placeholderFade = {};
  _stateChangeSequence.Complete();
  _stateChangeSequence = {};
  // Killed, unlike the two above, because its completion handler raises the error toast and shows
  // the offline look.
  _loaderSlide.Kill();
  _loaderSlide = {};
}

void DailyChallengeCupImage::ShowOfflineLook() {
  _offlineIcon->GetNode().SetActive(true);
  Tweens::Fade(*_offlineIcon, 1, kFade);
  Tweens::Fade(*_cupPlaceholderLoader, 0, kFade);
}

void DailyChallengeCupImage::UpdateInternetReachbilityUi(NetworkReachability reachability, bool needAnimation) {
  _stateChangeSequence.Complete();
  _stateChangeSequence = {};
  _loaderSlide.Kill();
  _loaderSlide = {};
  // The connection matters to the view only while the placeholder is up; with a picture shown, the
  // change is just recorded by Update.
  if (!_cupPlaceholder->GetNode().IsActive()) return;
  const float fade = needAnimation ? kFade : 0;
  if (reachability == NetworkReachability::NotReachable) {
    _offlineIcon->GetNode().SetActive(true);
    // The toast follows 0.6 seconds after the start: 0.3 for the joined fades and 0.3 of waiting.
    // This branch starts no slide, so the error time limit does not run while offline.
    _stateChangeSequence = Sequence(this)
                               .Append(Tweens::Fade(*_cupPlaceholderLoader, 0, fade))
                               .Join(Tweens::Fade(*_offlineIcon, 1, fade))
                               .Wait(kFade)
                               .Call([this] { ToastRequest.Raise(DailyChallengeToastType::offline); })
                               .OnComplete(this, [this] {
                                 _cupPlaceholderLoader->GetNode().SetActive(false);
                                 _stateChangeSequence = {};
                               });
    return;
  }
  _stateChangeSequence = Sequence(this)
                             .Append(Tweens::Fade(*_offlineIcon, 0, fade))
                             .Append(Tweens::Fade(*_cupPlaceholderLoader, 1, fade))
                             .OnComplete(this, [this] {
                               _cupPlaceholderLoader->GetNode().SetActive(true);
                               _offlineIcon->GetNode().SetActive(false);
                               _stateChangeSequence = {};
                             });
  // The offline branch may have switched this node off, and the fade above would stay unseen if
  // the node came back only on completion.
  _cupPlaceholderLoader->GetNode().SetActive(true);
  Node& loader = _cupPlaceholderLoader->GetNode();
  loader.SetAnchoredPosition({0, 0});
  // Six seconds without a picture end in the error toast and the offline look.
  _loaderSlide = Tweens::Value(loader, 0.f, kLoaderTravel, kLoaderSlide,
                               [node = base::Ref<Node>(&loader)](float x) {
                                 if (node) node->SetAnchoredPosition({x, 0});
                               })
                     .Looped(kLoaderSlides, LoopMode::Restart)
                     .OnComplete(this, [this] {
                       _cupPlaceholderLoader->GetNode().SetAnchoredPosition({0, 0});
                       ToastRequest.Raise(DailyChallengeToastType::error);
                       ShowOfflineLook();
                     });
}

}  // namespace tessaly::daily_challenge
