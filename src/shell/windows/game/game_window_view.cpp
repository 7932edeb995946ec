/*
 * Runs what the player sees and touches during a match: the cover over the field, the state of the
 * buttons, and the taps passed back to the controller. At opening, the field is fitted behind an
 * opaque cover, which then fades; input stays locked until the extra points animation calls back.
 * A tap normally goes straight from its button to the action given to `Subscribe`. Submit has a
 * second path: a tap caught by the buttons' blocker is kept as a screen point and tried on Submit
 * once the buttons are free.
 */
#include "shell/windows/game/game_window_view.h"

#include "core/extensions/delays.h"
#include "engine/drawing/image.h"
#include "engine/input/raycast.h"
#include "engine/text/label.h"
#include "game_screen/controls/hint_button.h"
#include "game_screen/controls/shuffle_button.h"
#include "game_screen/controls/sumbit_button.h"
#include "game_screen/controls/tooltip.h"
#include "game_screen/intro/extra_points_animation.h"
#include "game_screen/menu/navigation_button_badge.h"
#include "game_screen/window/game_field_layout.h"
#include "game_screen/window/game_ui_blocker.h"
#include "game_screen/window/game_window_components_provider.h"
#include "presentation/text_helpers/outside_text.h"
#include "shell/adapters/banner_height_helper.h"
#include "shell/windows/window_cover.h"
#include "ui/buttons/zor_button.h"

namespace tessaly::shell {
namespace {

// `kUncoverSeconds` also times the wait in `LayOutAndUncover`, so the opening fade and that wait
// change together.
constexpr float kUncoverSeconds = 0.1f;
constexpr float kCoverAtEndSeconds = 0.3f;
constexpr float kCoverForAdSeconds = 0.4f;

}  // namespace

void GameWindowView::Describe(base::Fields& fields) {
  AbstractWindowView::Describe(fields);
  fields.Required("back", _back);
  fields.Required("settings", _settings);
  fields.Required("title", _title);
  fields.Required("hintButton", _hintButton);
  fields.Required("shuffleButton", _shuffleButton);
  fields.Required("definitionButton", _definitionButton);
  fields.Required("cover", _cover);
  fields.Required("bannerHeight", _bannerHeight);
  fields.Required("componentsProvider", _componentsProvider);
  fields.Required("fieldLayout", _fieldLayout);
  fields.Required("zendeskBadge", _zendeskBadge);
  fields.Required("extraPointsAnimation", _extraPointsAnimation);
}

void GameWindowView::Init() {
  AbstractWindowView::Init();
  _extraPointsAnimation->Init(_componentsProvider->Board());
}

void GameWindowView::OnOrientationChanged(ui::ZorScreenOrientation orientation) {
  AbstractWindowView::OnOrientationChanged(orientation);
  _componentsProvider->Tooltip().OnOrientationChanged(orientation);
}

// The cover turns opaque before the routine starts, so the fitting, which may take several frames,
// goes on behind it. `onComplete` is called when the cover has faded, not on return from here.
void GameWindowView::PlayShow(base::Action showLogic, base::Action onComplete) {
  showLogic();
  _cover->SetAlpha(1);
  StartRoutine(LayOutAndUncover(std::move(onComplete)));
}

engine::Routine GameWindowView::LayOutAndUncover(base::Action onComplete) {
  co_await _fieldLayout->FitToWindow();
  FadeCoverOut(*_cover, kUncoverSeconds, base::Guard(this, [this, onComplete] {
    // Locked before `onComplete`, so that nothing the completion enables can take a tap ahead of
    // the extra points animation.
    _extraPointsAnimation->LockInput(true);
    onComplete();
  }));
  // The fade runs beside this routine. Waiting out its 0.1 s and one more frame lets its callback
  // take the lock before `TryPlay` can release it; in the other order the lock would come last and
  // stay on.
  co_await engine::Seconds(kUncoverSeconds);
  co_await engine::NextFrame();
  _extraPointsAnimation->TryPlay(base::Guard(this, [this] { _extraPointsAnimation->LockInput(false); }));
}

void GameWindowView::Subscribe(const Actions& actions) {
  // Kept besides the button's own subscription, because a tap carried over from the blocker has to
  // call the action itself.
  _onSubmit = actions.onSubmit;
  _componentsProvider->GameUiBlocker().ButtonsBlocker().Released.Subscribe(this,
                                                                           &GameWindowView::OnButtonsBlockerReleased);
  _back->Subscribe(this, actions.onBack);
  _settings->Subscribe(this, actions.onSettings);
  _componentsProvider->SumbitButton().ZorButton().Subscribe(this, actions.onSubmit);
  _hintButton->ZorButton().Subscribe(this, actions.onHint);
  _shuffleButton->ZorButton().Subscribe(this, actions.onShuffle);
  _definitionButton->Subscribe(this, actions.onDefinition);
}

void GameWindowView::OnUnsubscribe() {
  // With the action and the point cleared, a `SubmitIfFree` still waiting for its frame does
  // nothing, and an old tap cannot submit after the next `Subscribe`.
  _onSubmit = {};
  _pendingSubmitPoint.reset();
  _componentsProvider->GameUiBlocker().ButtonsBlocker().Released.UnsubscribeAll(this);
  _back->UnsubscribeAll();
  _settings->UnsubscribeAll();
  _componentsProvider->SumbitButton().ZorButton().UnsubscribeAll();
  _hintButton->ZorButton().UnsubscribeAll();
  _shuffleButton->ZorButton().UnsubscribeAll();
  _definitionButton->UnsubscribeAll();
}

void GameWindowView::SetLevelTitle(const std::string& title) {
  // A daily or live-ops level's title comes from a package.
  presentation::ShowOutsideText(*_title, title, /*texts=*/nullptr);
}

void GameWindowView::UpdateSumbitButton(bool isEnabled, bool greyOut, bool glow) {
  game_screen::SumbitButton& submit = _componentsProvider->SumbitButton();
  submit.SetEnabled(isEnabled);
  submit.SetGreyOutAndGlow(greyOut, glow);
}

void GameWindowView::UpdateSecondaryButtonsInteractivity(bool isHintEnabled, bool isShuffleEnabled) {
  _hintButton->SetEnabled(isHintEnabled);
  _shuffleButton->SetEnabled(isShuffleEnabled);
}

void GameWindowView::UpdateShuffleButton(game_screen::ShuffleButtonMode mode) {
  _shuffleButton->SetMode(mode);
}

void GameWindowView::BlockUi(bool isBlocked) {
  // Unlike `BlockButtons`, this leaves no flag for `SubmitIfFree` to check.
  _componentsProvider->GameUiBlocker().SetUiBlocked(isBlocked);
}

void GameWindowView::BlockButtons(bool isBlocked) {
  _areButtonsBlocked = isBlocked;
  _componentsProvider->GameUiBlocker().SetButtonsBlocked(isBlocked);
  // Not from inside the landing tile's own step: the word's animations start on that tile.
  if (!isBlocked && _pendingSubmitPoint) core::DelayFrames(*this, base::Guard(this, &GameWindowView::SubmitIfFree), 1);
}

void GameWindowView::OnButtonsBlockerReleased(engine::Vec2 screenPoint) {
  // The last letter of a word is still in the air for a moment after Submit has lit; a player who taps it then, or
  // whose tap waited out a stalled frame, means it. The tap may end after the tiles have landed.
  if (!_onSubmit) return;
  // A later tap replaces the earlier one, so several taps during one flight give at most one
  // submit.
  _pendingSubmitPoint = screenPoint;
  // If the buttons are already free, no coming `BlockButtons(false)` can be relied on to pick the
  // point up, so it is tried at once.
  if (!_areButtonsBlocked) SubmitIfFree();
}

void GameWindowView::SubmitIfFree() {
  // The point is taken before the checks, so each tap is tried once, whatever the outcome. If it
  // ends in frame 10 and the tiles land in frame 14, it is tried a frame later; if the buttons are
  // blocked again by then, it is dropped.
  const auto point = std::exchange(_pendingSubmitPoint, std::nullopt);
  if (!point || !_onSubmit || _areButtonsBlocked) return;
  // Only where Submit itself takes the tap now: not under the guided steps' backdrop, nor under the whole field's lock.
  const game_screen::SumbitButton& submit = _componentsProvider->SumbitButton();
  const base::Ref<engine::Node> hit = engine::Raycast(*point);
  // The raycast may hit nothing, or a node nested in the button, hence the null test and
  // `IsInside` rather than a comparison.
  if (hit && hit->IsInside(submit.GetNode()) && submit.ZorButton().Button().Interactable()) _onSubmit();
}

void GameWindowView::SetZendeskUnreadMessageCount(int count) {
  _zendeskBadge->SetCount(count);
}

void GameWindowView::UpdateBannerHeight() {
  _bannerHeight->SetBannerNormalizedRect(BannerHeightHelper::GetBannerNormalizedRect());
  _bannerHeight->SetBannerHeight();
}

void GameWindowView::OnShowWinAnimation(base::Action onDone) {
  FadeCoverIn(*_cover, kCoverAtEndSeconds, std::move(onDone));
}

// Leaves the cover on until something fades it out, as `HidewWhiteForGameIntestitial` does: 0.4 s
// to cover, 0.1 s to uncover.
void GameWindowView::ShowWhiteForGameIntestitial(base::Action doneCallback) {
  FadeCoverIn(*_cover, kCoverForAdSeconds, std::move(doneCallback));
}

void GameWindowView::HidewWhiteForGameIntestitial(base::Action doneCallback) {
  FadeCoverOut(*_cover, kUncoverSeconds, std::move(doneCallback));
}

}  // namespace tessaly::shell
