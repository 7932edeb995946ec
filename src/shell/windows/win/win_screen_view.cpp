/*
 * Fills the result column, plays its entrance once and decides whether it scrolls. Init must come
 * first: it builds the widgets controller that creating, subscribing and resizing the widgets rely
 * on. Anything that depends on the column's height is put off with DoAfterFrame, and then ends in
 * UpdateGradients, which refreshes the more button too. The scroll view's enabled flag links these
 * steps: Init clears it, UpdateScrollAvailability sets it from the measured heights, and the more
 * button stays hidden while it is off.
 */
#include "shell/windows/win/win_screen_view.h"

#include "core/di/project_context.h"
#include "engine/drawing/image.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/scroll_view.h"
#include "game_screen/texts/tessaly_localization_controller.h"
#include "game_screen/win_screen/win_result_view.h"
#include "game_screen/win_screen/win_screen_gradients.h"
#include "game_screen/win_screen/win_screen_particles.h"
#include "shell/constants.h"
#include "shell/windows/win/widgets/widgets_view_controller.h"
#include "ui/buttons/zor_button.h"
#include "ui/design/animation_utils.h"
#include "ui/routine_utils.h"

namespace tessaly::shell {
namespace {

namespace Keys = game_screen::TessalyLocalizationKeys;
using engine::Axis;
using game_screen::WinStatus;
using ui::AnimationUtils::CreateCurve;

constexpr float kAppearSeconds = 0.6f;
constexpr float kResultStartScale = 0.5f;
/// Less than this hidden below the column's edge is a rounding of the layout, not a card.
constexpr float kHiddenCardSlack = 1;
constexpr float kScrollToCardsSeconds = 0.45f;

const char* TitleKeyOf(WinStatus status) {
  switch (status) {
    case WinStatus::Win:
      return Keys::WinScreenTitleWon;
    case WinStatus::Lose:
      return Keys::WinScreenTitleLose;
    case WinStatus::Tie:
      return Keys::WinScreenTie;
    default:
      return "";
  }
}

}  // namespace

void WinScreenView::Describe(base::Fields& fields) {
  AbstractWindowView::Describe(fields);
  fields.Required("scrollView", _scrollView);
  fields.Required("scrollLayoutGroup", _scrollLayoutGroup);
  fields.Required("widgetsRoot", _widgetPositioning.Root);
  fields.Required("widgetContainerTemplate", _widgetPositioning.ContainerTemplate);
  fields.Required("emptySpaceTemplate", _widgetPositioning.EmptySpaceTemplate);
  fields.Required("mainMenuButton", _mainMenuButton);
  fields.Required("nextGameButton", _nextGameButton);
  // The only field optional here, so the code that touches the button tests it for null first.
  fields.Optional("moreButton", _moreButton);
  fields.Required("nextGameMainText", _nextGameMainText);
  fields.Required("nextGameSecondaryText", _nextGameSecondaryText);
  fields.Required("particles", _particles);
  fields.Required("gradients", _gradients);
  fields.Required("whiteCover", _whiteCover);
  fields.Required("levelText", _levelText);
  fields.Required("titleText", _titleText);
  fields.Required("resultView", _resultView);
  fields.Required("rays", _rays);
}

void WinScreenView::Init(const WinScreenSettings& settings, WidgetAdapters widgetAdapters) {
  // Off until the heights have been measured. UpdateScrollAvailability also takes the change from
  // off to on as its cue to move the column to its top.
  _scrollView->SetEnabled(false);
  _result = settings.WinScreenGameInfo;
  _needAnimation = settings.NeedAnimation;
  // The action decides, not the number: NamedLevel is 0 by default, and without this test the
  // button could name a level 0 that cannot be started.
  _namedLevel = settings.PlayNamedLevel ? std::optional(settings.NamedLevel) : std::nullopt;

  _widgetsController = std::make_shared<WidgetsViewController>(std::move(widgetAdapters), _widgetPositioning);
  // Connected before CreateAndSubscribeWidgets makes the widgets, so that sizes reported while
  // they are being shown are not missed.
  _widgetsController->OnWidgetSizeChanged.Subscribe(this, &WinScreenView::OnWidgetsResized);
  _widgetsController->OnAllWidgetsShown.Subscribe(this, &WinScreenView::OnWidgetsResized);

  UpdateViewComponents(/*isOrientationChange=*/false);
  _gradients->SetupBackground(settings.WinScreenMode);
  _resultView->UpdateScores(_result.Player1Score, _result.Player2Score, _result.WinStatus);
  _rays->SetActive(_result.IsWin());
  ShowTexts();
}

void WinScreenView::ShowTexts() {
  const auto texts = core::ProjectContext::GetInstance<game_screen::TessalyLocalizationController>();
  const bool isWin = _result.IsWin();
  _levelText->SetText(texts->GetLevelTitle(_result.Level));
  _titleText->SetText(texts->GetLocalization(TitleKeyOf(_result.WinStatus)));
  if (!_namedLevel) {
    ShowContinueOnly(texts->GetLocalization(Constants::Localization::WinScreenContinueTitleKey));
    return;
  }
  _nextGameMainText->SetText(
      texts->GetLocalization(isWin ? Keys::WinScreenButtonNewGame : Keys::WinScreenButtonRestart));
  _nextGameSecondaryText->SetText(texts->GetLevelTitle(*_namedLevel));
}

void WinScreenView::ShowContinueOnly(const std::string& text) {
  _nextGameSecondaryText->GetNode().SetActive(false);
  // The one line takes the middle of the button that it shared with the level's name.
  engine::Node& label = _nextGameMainText->GetNode();
  // Averages the two vertical insets, so the label is centred and keeps its height. With a minimum
  // of 60 and a maximum of -20, the margin is (60 + 20) / 2 = 40, and the offsets become 40 and
  // -40. A second call would compute the same values.
  const float margin = (label.OffsetMin().y - label.OffsetMax().y) / 2;
  label.SetOffsets({label.OffsetMin().x, margin}, {label.OffsetMax().x, -margin});
  _nextGameMainText->SetText(text);
}

void WinScreenView::Subscribe(base::Action onMainMenu, base::Action onNewGame) {
  _mainMenuButton->Subscribe(this, std::move(onMainMenu));
  _nextGameButton->Subscribe(this, std::move(onNewGame));
  if (_moreButton) _moreButton->Subscribe(this, &WinScreenView::ScrollToCards);
  // The token is kept because OnUnsubscribe removes just this listener from the scroll view, while
  // the buttons drop all of theirs.
  _scrollToken = _scrollView->ValueChanged.Subscribe(this, [this](engine::Vec2) { UpdateGradients(); });
}

void WinScreenView::CreateAndSubscribeWidgets() {
  _widgetsController->InitializeWidgets();
  _widgetsController->ShowWidgets();
  _widgetsController->SubscribeWidgets();
}

void WinScreenView::OnUnsubscribe() {
  _mainMenuButton->UnsubscribeAll();
  _nextGameButton->UnsubscribeAll();
  if (_moreButton) _moreButton->UnsubscribeAll();
  _scrollView->ValueChanged.Unsubscribe(_scrollToken);
  _widgetsController->UnsubscribeWidgets();
}

void WinScreenView::UpdateViewComponents(bool isOrientationChange) {
  // Vertical position 1 is the top of the column. The gradients are computed again inside, because
  // the call below sees the position from before this move.
  ui::RoutineUtils::DoAfterFrame(this, [this] {
    _scrollView->SetNormalizedPosition(Axis::Vertical, 1);
    UpdateGradients();
  });
  UpdateGradients();
  // Init gets here before any widget has been made, so only a turn of the screen goes on to lay
  // out the widgets and measure again.
  if (!isOrientationChange) return;
  _particles->StopAllParticles();
  _widgetsController->OnOrientationChanged();
  OnWidgetsResized();
}

void WinScreenView::UpdateGradients() {
  _gradients->CalculateScrollGradientsAlpha(*_scrollView);
  UpdateMoreButton();
}

void WinScreenView::UpdateMoreButton() {
  if (!_moreButton) return;
  // Position 1 is the top and 0 the bottom, so position times overflow is the height still hidden
  // below. Content of 1500 in a viewport of 1200 overflows by 300: at the top 300 is hidden, at
  // 0.5 it is 150, and at 0.002 it is 0.6, which is within the slack and hides the button.
  const float overflow = _scrollView->Content()->Size().y - _scrollView->Viewport()->Size().y;
  const float hiddenBelow = _scrollView->NormalizedPosition(Axis::Vertical) * overflow;
  _moreButton->GetNode().SetActive(_scrollView->IsEnabled() && overflow > 0 && hiddenBelow > kHiddenCardSlack);
}

void WinScreenView::ScrollToCards() {
  // Momentum left from a swipe would pull against the tween, so it is stopped first.
  _scrollView->StopMovement();
  _scrollingToCards = engine::Tweens::ScrollY(*_scrollView, 0, kScrollToCardsSeconds);
}

void WinScreenView::OnWidgetsResized() {
  // A widget may report its size before the layout has passed it on to the column, so measuring
  // waits for the end of the frame.
  ui::RoutineUtils::DoAfterFrame(this, [this] { UpdateScrollAvailability(); });
}

void WinScreenView::UpdateScrollAvailability() {
  const bool scrolls = _scrollView->Content()->Size().y > _scrollView->Viewport()->Size().y;
  // The column is centred while it fits, so a column that has just outgrown its viewport would start scrolled to
  // its middle, the heading cut above and the first card below: it starts at its top, as the screen opened.
  if (scrolls && !_scrollView->IsEnabled()) _scrollView->SetNormalizedPosition(Axis::Vertical, 1);
  // Has to follow the test above, which needs the old flag. A column that was already scrolling
  // keeps its place when a widget changes size.
  _scrollView->SetEnabled(scrolls);
  UpdateGradients();
}

void WinScreenView::PlayShow(base::Action showLogic, base::Action onComplete) {
  showLogic();
  // The entrance plays at most once for this view; when the window is shown again, it goes
  // straight to the final state.
  if (!_needAnimation || _wasAnimationPlayed) {
    FinishAppearing();
    return onComplete();
  }

  engine::Node& result = _resultView->GetNode();
  _whiteCover->GetNode().SetActive(true);
  if (_result.IsWin()) _particles->PlayParticles();
  result.SetScale(kResultStartScale);
  // Fade and scale run side by side for the same 0.6 seconds, and onComplete waits for both.
  _appearing =
      engine::Sequence(this)
          .Append(engine::Tweens::Fade(_whiteCover, 0, kAppearSeconds).Eased(CreateCurve(0.64f, 0.04f, 0.35f, 1)))
          .Join(engine::Tweens::Scale(result, 1, kAppearSeconds).Eased(CreateCurve(0.56f, -0.45f, 0.03f, 1.5f)))
          .Unscaled()
          .OnComplete([this, onComplete] {
            FinishAppearing();
            onComplete();
          });
}

// The final state for both paths of PlayShow. The path without animation needs it as well, in case
// the cover is still active or the result still scaled.
void WinScreenView::FinishAppearing() {
  _wasAnimationPlayed = true;
  _whiteCover->GetNode().SetActive(false);
  _resultView->GetNode().SetScale(1);
}

// There is no closing animation, so the window is hidden and reported as done in the same call.
void WinScreenView::PlayHide(base::Action hideLogic, base::Action onComplete) {
  hideLogic();
  onComplete();
}

void WinScreenView::ShowLogic(base::Action onComplete) {
  _scrollLayoutGroup->SetEnabled(true);
  AbstractWindowView::ShowLogic(std::move(onComplete));
}

void WinScreenView::HideLogic(base::Action onComplete) {
  AbstractWindowView::HideLogic(std::move(onComplete));
  // The reverse of ShowLogic: the layout group is on before the base class shows the window and
  // goes off only after the base class's hiding step.
  _scrollLayoutGroup->SetEnabled(false);
  // Brought to its end, not left midway: a window hidden during its entrance would otherwise keep
  // a half-grown result.
  _appearing.Complete();
  _particles->StopAllParticles();
  // Null if the view is hidden without Init having run.
  if (_widgetsController) _widgetsController->HideWidgets();
}

}  // namespace tessaly::shell
