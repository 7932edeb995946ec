#pragma once

#include <memory>

#include "awards/data/award_enums.h"
#include "base/date_time.h"
#include "base/event.h"
#include "base/ref.h"
#include "daily_challenge/placements.h"
#include "engine/device/device.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace tessaly::engine

namespace tessaly::daily_challenge {

class DailyChallengeCupsProvider;
class DailyChallengeResourceManager;
struct DailyChallengeServices;

/// A month's cup: the award's picture, or while it is missing a placeholder with a sliding loader, or an offline icon
/// while the device has no internet. It tries again when the internet, the awards catalogue or new content comes, and
/// asks its host for a toast when it cannot load.
class DailyChallengeCupImage final : public engine::Component {
 public:
  /// Seconds between two looks at the connection while waiting for it.
  static constexpr double kWaitInternetDeltaSeconds = 1;

  base::Event<DailyChallengeToastType> ToastRequest;
  /// Loaded or not, and whether at once.
  base::Event<bool, bool> CupImageStateChanged;

  void Describe(base::Fields& fields) override;
  /// The content and the cups that the picture comes from; its host gives them before the first load.
  void UseServices(const DailyChallengeServices& services);

  /// Nothing when that month is shown already.
  void LoadCupSprite(base::DateTime date);
  void ClearCupSprite();
  void SetCupObjectActive(bool isActive);
  void SetColor(engine::Color color);
  void Unload() { Purge(); }

  bool IsPictureShown() const;
  base::DateTime Date() const { return _date; }
  engine::Image& Picture() const { return *_image; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void SubscribeToCatalog();
  void Load();
  void Purge();
  void Request();
  void OnLoaded(base::Ref<engine::Sprite> picture, base::DateTime date);
  void OnFailed(bool isAssetIdNotEmpty);
  void OnCatalogUpdated(bool result);
  void SetLoadingCupState(bool isLoading);
  void UpdateInternetReachbilityUi(engine::NetworkReachability reachability, bool needAnimation);
  void StopAnimations();
  void ShowOfflineLook();
  static engine::Routine WaitUntilInternetAvailable(base::Ref<DailyChallengeCupImage> owner);

  awards::AwardResourceType _resourceType = awards::AwardResourceType::Thumbnail;
  base::Ref<engine::Image> _image;
  base::Ref<engine::CanvasGroup> _cupPlaceholder;
  base::Ref<engine::CanvasGroup> _cupPlaceholderLoader;
  base::Ref<engine::CanvasGroup> _offlineIcon;
  bool _skipFadeAnimations = false;

  std::shared_ptr<DailyChallengeResourceManager> _resourceManager;
  std::shared_ptr<DailyChallengeCupsProvider> _cupsProvider;
  base::DateTime _date;
  bool _loading = false;
  bool _destroyed = false;
  engine::NetworkReachability _actualReachbility = engine::NetworkReachability::NotReachable;
  bool _previousState = false;
  double _stateChangeTimer = 0;
  bool _isWaitingForContentUpdatedToLoadCup = false;
  engine::RoutineHandle _internetWait;
  engine::Tween _stateChangeSequence;
  engine::Tween _loaderSlide;
  engine::Tween _placeholderFade;
  bool _isSubscribed = false;
};

}  // namespace tessaly::daily_challenge
