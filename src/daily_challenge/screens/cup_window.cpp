/*
 * Shows a won month's cup flying from its place on the calling screen to the middle of a reward
 * window, while the background, rays and texts fade in around it. Open stores the settings that
 * the rest reads, PlayShow prepares the text and the picture, and WinAnimationRoutine builds the
 * timeline. Closing is locked by _canBeClosed until the timeline reaches UnlockClose, and both the
 * button and the escape action go through that check. Toast requests from the cup image are
 * limited to one of each type per show, and held back while the window is not subscribed.
 * HideLogic stops the animations and releases the picture.
 */
#include "daily_challenge/screens/cup_window.h"
#include "daily_challenge/data/daily_dates.h"

#include "base/format.h"
#include "core/utils/application_utils.h"
#include "daily_challenge/daily_challenge_analytics.h"
#include "daily_challenge/daily_challenge_settings.h"
#include "daily_challenge/daily_challenge_sound_controller.h"
#include "daily_challenge/screens/cup_image.h"
#include "daily_challenge/screens/daily_toast.h"
#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "game_screen/win_screen/win_screen_particles.h"
#include "presentation/arabic/arabic_lines_order.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/themes/theme_manager.h"
#include "ui/popups/toast_controller.h"

namespace tessaly::daily_challenge {

using namespace engine;
using presentation::ThemeManager;

namespace {

constexpr float kParticlesPause = 3.5f;
constexpr float kParticlesFade = 1;

}  // namespace

void DailyChallengeCupWindow::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("contentTransform", _contentTransform);
  fields.Required("collectButton", _collectButton);
  fields.Required("confetti", _confetti);
  fields.Required("particlesGroup", _particlesGroup);
  // Optional, so StartParticles and StopParticles check it for null.
  fields.Optional("flaresEffect", _flaresEffect);
  fields.Required("cupImage", _cupImage);
  fields.Required("cupImageRect", _cupImageRect);
  fields.Required("targetRect", _targetRect);
  fields.Required("backgroundGroup", _backgroundGroup);
  fields.Required("title", _title);
  fields.Required("description", _description);
  fields.Required("buttonGroup", _buttonGroup);
  fields.Required("raysParent", _raysParent);
  fields.Optional("flareGroups", _flareGroups);
  fields.Required("toastTemplate", _toastTemplate);
  fields.Required("windowGroup", _windowGroup);
}

void DailyChallengeCupWindow::OnInit() {
  // The window stays transparent until WinAnimationRoutine has everything in its starting place.
  _windowGroup->SetAlpha(0);
  _rays = _raysParent->GetComponentsInChildren<Image>();
  const Color rays = ThemeManager::ColorOf("win_screen_rays_color");
  for (const auto& ray : _rays) ray->SetColor(rays.WithAlpha(0));
}

// Has to come before PlayShow, which reads the month from these settings and loads through the
// services handed to the cup image here. Without services the texts and sounds are left out
// wherever their null checks fail.
void DailyChallengeCupWindow::Open(DailyChallengeCupWindowSettings settings) {
  _settings = std::move(settings);
  if (const auto& services = _settings.Services) {
    _localization = services->localization;
    _soundController = services->soundController;
    _cupImage->UseServices(*services);
  }
}

void DailyChallengeCupWindow::PlaceCupOverCorners() {
  const Node* root = &GetNode();
  while (root->Parent()) root = root->Parent();
  const Vec2 size = root->Size();
  // The corners are fractions of the root's size, with p the lower one on both axes. On a root
  // 1000 wide, x from 0.2 to 0.4 gives a position of 300 - 500 = -200 from the centre and a width
  // of 200.
  const auto [p, q] = _settings.CupRectCorners;
  Node& cup = *_cupImageRect;
  // Both anchors sit on one point, so the position counts from the centre and the size delta is
  // the whole size, which the size tween later relies on.
  cup.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  cup.SetAnchoredPosition({size.x * (p.x + q.x) / 2 - size.x / 2, size.y * (p.y + q.y) / 2 - size.y / 2});
  cup.SetSizeDelta({size.x * (q.x - p.x), size.y * (q.y - p.y)});
}

void DailyChallengeCupWindow::PlayShow(base::Action showLogic, base::Action onComplete) {
  // Locks the window for the whole entry, also when the same window is shown a second time.
  _canBeClosed = false;
  _windowGroup->SetAlpha(0);
  const base::DateTime month = _settings.Month;
  if (_localization) {
    const auto& texts = *_localization;
    const std::string monthText = base::Format(
        texts.GetValueByKey(DailyChallengeUtils::MonthTextKey("month_{0}_year_in_sentence", month)), month.Year());
    // Composed with the month, so its Arabic lines are ordered beside the label and not by a key's.
    _description->GetNode().GetComponent<presentation::ArabicLinesOrder>()->Show(
        texts.ForDisplay(base::Format(texts.GetValueByKey("dc_complete_reward"), monthText)), texts.IsArabic());
  }
  showLogic();
  // The same colour that the routine's tint starts from, so the cup does not jump when the tween
  // begins.
  _cupImage->Picture().SetColor(ThemeManager::ColorOf("cup_locked"));
  _cupImage->LoadCupSprite(month);
  StartRoutine(WinAnimationRoutine(std::move(onComplete)));
}

Routine DailyChallengeCupWindow::WinAnimationRoutine(base::Action onComplete) {
  const Color from = ThemeManager::ColorOf("cup_locked");
  const Color to = ThemeManager::ColorOf("cup_unlocked");
  _backgroundGroup->SetAlpha(0);
  _title->SetColor(ThemeManager::ColorOf("win_screen_title_text_color").WithAlpha(0));
  _description->SetColor(ThemeManager::ColorOf("win_screen_description_text_color").WithAlpha(0));
  _buttonGroup->SetAlpha(0);
  for (const auto& flare : _flareGroups) flare->SetAlpha(0);
  PlaceCupOverCorners();
  // The target's position and size are read after this wait, so layout done during the rest of the
  // frame is taken into account.
  co_await EndOfFrame();

  // A timeline left from an earlier show would otherwise move the same nodes and still fire its
  // calls.
  _showSequence.Kill();
  const auto& s = _settings;
  const float delay = s.CupShowScreenElementsMovingDelay;
  const float elements = s.CupShowScreenElementsMovingDuration;
  // The rays fade up to the theme's own alpha, not to 1 like the other elements.
  const float raysAlpha = ThemeManager::ColorOf("win_screen_rays_color").a;
  Image& cup = _cupImage->Picture();
  Sequence sequence(this);
  sequence.Insert(0, Tweens::Value(*_cupImageRect, _cupImageRect->AnchoredPosition(), _targetRect->AnchoredPosition(),
                                   s.CupShowCupMovingDuration,
                                   [node = _cupImageRect](Vec2 at) {
                                     if (node) node->SetAnchoredPosition(at);
                                   })
                         .Eased(Ease::InOutCubic));
  sequence.Insert(
      0, Tweens::SizeDelta(*_cupImageRect, _targetRect->Size(), s.CupShowCupMovingDuration).Eased(Ease::InOutCubic));
  sequence.Insert(0, Tweens::Fade(*_backgroundGroup, 1, s.CupShowBackFadeDuration).Eased(Ease::InOutCubic));
  sequence.Insert(
      0, Tweens::Value(cup, from, to, s.CupShowCupMovingDuration, [image = base::Ref<Image>(&cup)](Color color) {
           if (image) image->SetColor(color);
         }).Eased(Ease::InOutCubic));
  sequence.CallAt(delay, [this] { StartParticles(); });
  for (const auto& ray : _rays) sequence.Insert(delay, Tweens::Fade(*ray, raysAlpha, elements));
  for (const auto& flare : _flareGroups) sequence.Insert(delay, Tweens::Fade(*flare, 1, elements));
  sequence.Insert(delay, Tweens::Fade(*_title, 1, elements).Eased(Ease::InOutCubic));
  sequence.Insert(delay, Tweens::Fade(*_description, 1, elements).Eased(Ease::InOutCubic));
  sequence.Insert(delay, Tweens::Fade(*_buttonGroup, 1, elements).Eased(Ease::InOutCubic));
  // With a delay of 0.5 and a duration of 0.3, closing is allowed at 0.8 seconds, when the button
  // group has fully appeared.
  sequence.CallAt(delay + elements, [this] { UnlockClose(); });
  // The show is reported as complete at a fixed 0.4 seconds, whatever the settings say, so this
  // can come before the window may be closed.
  sequence.CallAt(0.4f, [onComplete] {
    if (onComplete) onComplete();
  });
  if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::CupScreenAnimation);
  _cupImageRect->SetActive(true);
  _windowGroup->SetAlpha(1);
  // Called once the window is visible with its own cup over the starting corners, so a cup that
  // the callback hides is replaced at once.
  if (_settings.OnHideCup) _settings.OnHideCup();
  // Kept so that HideLogic can stop it before its remaining calls are made.
  _showSequence = sequence;
}

void DailyChallengeCupWindow::StartParticles() {
  _particlesGroup->SetAlpha(1);
  _particlesGroup->GetNode().SetActive(true);
  _confetti->PlayParticles();
  if (_flaresEffect) _flaresEffect->SetActive(true);
  // The fade of an earlier burst would otherwise dim this one and stop it too soon.
  _particleFade.Kill();
  _particleFade = Tweens::Fade(*_particlesGroup, 0, kParticlesFade).Delayed(kParticlesPause).OnComplete(this, [this] {
    StopParticles();
  });
}

void DailyChallengeCupWindow::StopParticles() {
  _confetti->StopAllParticles();
  if (_flaresEffect) _flaresEffect->SetActive(false);
}

void DailyChallengeCupWindow::UnlockClose() {
  _canBeClosed = true;
  // OnSubscribe may have set an action that does nothing while the window was locked; this puts
  // the real one in its place.
  if (_manager) _manager->SetOnEscape(base::Guard(this, &DailyChallengeCupWindow::OnBack));
}

void DailyChallengeCupWindow::NextLevel() {
  if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::Click);
  OnBack();
}

// The button stays clickable during the entry, so the lock is checked here: an early press makes
// its sound and closes nothing.
void DailyChallengeCupWindow::OnBack() {
  if (_canBeClosed && _manager) _manager->Back();
}

void DailyChallengeCupWindow::OnSubscribe() {
  _collectButton->Clicked.Subscribe(this, &DailyChallengeCupWindow::NextLevel);
  // The subscription can come before or after the unlock. Before it, escape gets an empty action,
  // so the press is taken and ignored until UnlockClose replaces it.
  if (_manager)
    _manager->SetOnEscape(_canBeClosed ? base::Action(base::Guard(this, &DailyChallengeCupWindow::OnBack))
                                       : base::Action([] {}));
  StartRoutine(ShowPendingToast());
}

Routine DailyChallengeCupWindow::ShowPendingToast() {
  co_await NextFrame();
  // Reading and clearing in one step lets a held request through once. Its type was not stored, so
  // the present connection picks it: a request made offline turns into an error toast if the
  // internet is back by now.
  if (!std::exchange(_needToShowToastAfterSubscribe, false)) co_return;
  OnToastRequest(core::ApplicationUtils::IsInternetConnection() ? DailyChallengeToastType::error
                                                                : DailyChallengeToastType::offline);
}

void DailyChallengeCupWindow::OnUnsubscribe() {
  _collectButton->Clicked.UnsubscribeAll(this);
  if (_manager) _manager->SetOnEscape({});
}

void DailyChallengeCupWindow::ShowLogic(base::Action onComplete) {
  // Subscribed before the base call, so a request raised while the window is appearing is not
  // lost; OnToastRequest holds it if need be.
  _cupImage->ToastRequest.Subscribe(this, &DailyChallengeCupWindow::OnToastRequest);
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
  _isToastOfflineAvailable = _isToastErrorAvailable = true;
}

std::pair<std::string, std::string> DailyChallengeCupWindow::ToastTexts() const {
  if (!_localization) return {};
  return DailyToast::Texts(*_localization, "dc_win_toast_description", "dc_win_toast_offline_description");
}

void DailyChallengeCupWindow::OnToastRequest(DailyChallengeToastType type) {
  // A reference, so that clearing it below uses up the flag of this type alone. One show can
  // therefore bring an offline toast and an error toast, but neither twice.
  bool& available = type == DailyChallengeToastType::offline ? _isToastOfflineAvailable : _isToastErrorAvailable;
  if (!available) return;
  if (!IsSubscribed()) {
    // The type's flag stays untouched here, or the held request would be refused when
    // ShowPendingToast repeats it.
    _needToShowToastAfterSubscribe = true;
    return;
  }
  available = false;
  DailyChallengeAnalytics::DailyChallengeToastShow(ToastScreen::cup, type);
  _toast.Show(*this, *_contentTransform, *_toastTemplate, ToastTexts(), base::Guard(this, [this] {
    if (_soundController) _soundController->PlaySound(DailyChallengeSoundType::Click);
    _toast.Close();
  }));
}

void DailyChallengeCupWindow::ApplyLocalization(const std::string& languageCode) {
  AbstractWindowViewController::ApplyLocalization(languageCode);
  // The description's label turns itself back inside the mirrored window, as every label here does.
  _toast.SetTexts(ToastTexts());
}

void DailyChallengeCupWindow::OnOrientationChanged(ui::ZorScreenOrientation orientation) {
  AbstractWindowViewController::OnOrientationChanged(orientation);
  StopParticles();
  _toast.OnOrientationChanged();
}

void DailyChallengeCupWindow::HideLogic(base::Action onComplete) {
  // Goes first, so that no pending call starts the particles or sets the escape action on a
  // closing window.
  _showSequence.Kill();
  _cupImage->ToastRequest.UnsubscribeAll(this);
  _cupImage->ClearCupSprite();
  if (_settings.OnCloseWindow) _settings.OnCloseWindow();
  _toast.HideNow();
  AbstractWindowViewController::HideLogic(std::move(onComplete));
  // Its completion handler would only do later what the next line does now.
  _particleFade.Kill();
  StopParticles();
  const Color rays = ThemeManager::ColorOf("win_screen_rays_color");
  // The entry routine resets the other elements to transparent but not the rays, so they have to
  // be cleared here for the next show.
  for (const auto& ray : _rays) ray->SetColor(rays.WithAlpha(0));
}

}  // namespace tessaly::daily_challenge
