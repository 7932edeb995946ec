/*
 * Animates the difficulty sheet in and out and passes its buttons' clicks to the actions it was
 * given. `PlayShow` fades the background in and either slides the phone's sheet up or, a frame
 * later, lets the tablet's panel rise over `TargetRect`. `PlayHide` runs the same way backwards
 * and puts the content back in its place at the end.
 */
#include "shell/windows/action_sheet/action_sheet_window_view.h"

#include "core/screen/screen_utils.h"
#include "engine/canvas/bounds.h"
#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/tween/tweens.h"
#include "ui/buttons/zor_button.h"
#include "ui/design/design_constants.h"
#include "ui/routine_utils.h"

namespace tessaly::shell {
namespace {

namespace Tweens = engine::Tweens;
using engine::Vec2;

constexpr float kDuration = 0.3f;
constexpr Vec2 kTabletDrop{0, -10};

engine::Tween Styled(const engine::Tween& tween) {
  return tween.Eased(ui::DesignConstants::Default).Unscaled();
}

}  // namespace

void ActionSheetWindowView::Describe(base::Fields& fields) {
  AbstractWindowView::Describe(fields);
  fields.Required("easyButton", _easyButton);
  fields.Required("mediumButton", _mediumButton);
  fields.Required("hardButton", _hardButton);
  fields.Required("expertButton", _expertButton);
  fields.Required("cancelButtons", _cancelButtons);
  fields.Required("content", _content);
  fields.Required("contentGroup", _contentGroup);
  fields.Required("background", _background);
}

void ActionSheetWindowView::Init() {
  AbstractWindowView::Init();
  // The colour set on the image is the fade's end; its start is the same colour at zero alpha, so
  // just the opacity changes.
  _endColor = _background->GetColor();
  _startColor = _endColor.WithAlpha(0);
}

void ActionSheetWindowView::Subscribe(const Actions& actions) {
  _easyButton->Subscribe(this, actions.onEasy);
  _mediumButton->Subscribe(this, actions.onMedium);
  _hardButton->Subscribe(this, actions.onHard);
  _expertButton->Subscribe(this, actions.onExpert);
  for (const auto& button : _cancelButtons) button->Subscribe(this, actions.onCancel);
}

void ActionSheetWindowView::OnUnsubscribe() {
  for (const auto& button : {_easyButton, _mediumButton, _hardButton, _expertButton}) button->UnsubscribeAll();
  for (const auto& button : _cancelButtons) button->UnsubscribeAll();
}

void ActionSheetWindowView::PlayShow(base::Action showLogic, base::Action onComplete) {
  FadeBackground(_startColor, _endColor);
  // Hides the content until it is in position; otherwise the tablet could show it out of place for
  // a frame.
  _contentGroup->SetAlpha(0);
  showLogic();

  if (core::ScreenUtils::IsTablet()) {
    // The target may not have been laid out yet.
    ui::RoutineUtils::DoAfterFrame(this, [this, onComplete] { RiseOnTarget(onComplete); });
    return;
  }
  _contentGroup->SetAlpha(1);
  // One height below its rest: a sheet 400 high goes from y = -400 to 0.
  _content->SetAnchoredPosition({0, -_content->Size().y});
  Styled(Tweens::Move(_content, {}, kDuration)).OnComplete(std::move(onComplete));
}

void ActionSheetWindowView::RiseOnTarget(base::Action onComplete) {
  PlaceOnTarget();
  // Taken after the panel has moved to its target, so the short rise ends there and not at the old
  // spot.
  const Vec2 place = _content->AnchoredPosition();
  _content->SetAnchoredPosition(place + kTabletDrop);
  Styled(Tweens::Fade(_contentGroup, 1, kDuration));
  // A rotation on the way has moved the target.
  Styled(Tweens::Move(_content, place, kDuration)).OnComplete(this, [this, onComplete] {
    PlaceOnTarget();
    onComplete();
  });
}

void ActionSheetWindowView::PlayHide(base::Action hideLogic, base::Action onComplete) {
  FadeBackground(_endColor, _startColor);
  const bool isTablet = core::ScreenUtils::IsTablet();
  const Vec2 place = isTablet ? _content->AnchoredPosition() : Vec2{};
  const Vec2 drop = isTablet ? kTabletDrop : Vec2{0, -_content->Size().y};
  if (isTablet) Styled(Tweens::Fade(_contentGroup, 0, kDuration));
  // Lets the target go, which also keeps `PlaceOnTarget` from moving the panel if a rotation comes
  // during the hide.
  TargetRect = nullptr;
  Styled(Tweens::Move(_content, place + drop, kDuration)).OnComplete(this, [this, place, hideLogic, onComplete] {
    // Runs before the content returns to its place, so that the jump back isn't part of what the
    // player sees.
    hideLogic();
    _content->SetAnchoredPosition(place);
    onComplete();
  });
}

void ActionSheetWindowView::OnOrientationChanged(ui::ZorScreenOrientation orientation) {
  AbstractWindowView::OnOrientationChanged(orientation);
  if (core::ScreenUtils::IsTablet()) ui::RoutineUtils::DoAfterFrame(this, [this] { PlaceOnTarget(); });
}

void ActionSheetWindowView::PlaceOnTarget() {
  if (!TargetRect) return;
  // Shifts the content by the gap between the two centres, so its pivot doesn't matter: with its
  // position at 100, its centre at 150 and the target's centre at 400, it goes to 350. A second
  // call then moves nothing.
  _content->SetWorldPosition(_content->WorldPosition() + engine::WorldCenterOf(*TargetRect) -
                             engine::WorldCenterOf(*_content));
}

void ActionSheetWindowView::FadeBackground(engine::Color from, engine::Color to) {
  _background->SetColor(from);
  Styled(Tweens::Recolor(_background, to, kDuration));
}

}  // namespace tessaly::shell
