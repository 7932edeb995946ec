/*
 * Shows a month's cup in one of two looks, chosen by `IsWon()`. `Fill` writes the texts and the
 * bar's width from the model, while `AfterSetSprite` sets the colours, what is visible and where
 * the progress text stands. `HideDetails` switches off the details that `AfterSetSprite` switches
 * on, so they come back only through the latter. A click passes the cup's year and month to the
 * calendar.
 */
#include "awards/window/rows/challenge_cell_view.h"

#include "awards/core/awards_manager.h"
#include "awards/texts/award_texts.h"
#include "awards/window/palette.h"
#include "awards/window/rows/awards_progress_bar.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"

namespace tessaly::awards {

void ChallengeCellView::Describe(base::Fields& fields) {
  AwardsCellAbstract::Describe(fields);
  fields.Required("textTitle", _textTitle);
  fields.Required("progressBar", _progressBar);
  fields.Required("textProgress", _textProgress);
  fields.Required("progressGO", _progressGO);
  fields.Required("completedIcon", _completedIcon);
  fields.Required("completedIconMark", _completedIconMark);
  fields.Required("button", _button);
  fields.Optional("anchoredPosInProgress", _anchoredPosInProgress);
  fields.Optional("anchoredPosDone", _anchoredPosDone);
}

void ChallengeCellView::OnCreate() {
  _button->Clicked.Subscribe(this, &ChallengeCellView::OnClick);
}

void ChallengeCellView::Fill() {
  // `Cup()` casts without a check, so this cell must be given a challenge award.
  const AwardChallengeModel& cup = Cup();
  const AwardTexts& texts = Manager->Texts();
  _textTitle->SetText(
      texts.GetMonthLocalized(Manager->GetMonthParam(cup.AwardId), /*fullname=*/true, /*withFix=*/true));
  _textProgress->SetText(cup.IsWon() ? texts.GetDcCompleted() : texts.GetProgressTextLocalized(cup));
  // A required value of 0 counts as no progress, which avoids a division by zero. The cast makes
  // the division a floating one, so 7 of 28 gives 0.25.
  const float progress = cup.RequiredValue == 0 ? 0 : static_cast<float>(cup.CurrentValue) / cup.RequiredValue;
  _progressBar->SetProgress(progress, Manager->ShowProgressOnZero());
}

void ChallengeCellView::AfterSetSprite() {
  const bool isWon = Cup().IsWon();
  _icon->SetColor(isWon ? engine::Color::White() : Palette::Of(PaletteKeys::awards_dc_locked_cup));
  _textTitle->SetColor(Palette::Of(PaletteKeys::Label));
  _textTitle->SetEnabled(true);
  _completedIcon->SetColor(Palette::Of(PaletteKeys::MainColor));
  _completedIcon->SetEnabled(isWon);
  _completedIconMark->SetColor(Palette::Of(PaletteKeys::awards_dc_complete_mark));
  _completedIconMark->SetEnabled(isWon);
  _progressBar->UpdateColors();
  _progressGO->SetActive(!isWon);
  // A won cup has no bar, so its text moves up into the freed place, by default from -46 to -24.
  _textProgress->GetNode().SetAnchoredPosition(isWon ? _anchoredPosDone : _anchoredPosInProgress);
  _textProgress->SetColor(Palette::Of(PaletteKeys::Label2));
  _textProgress->SetEnabled(true);
}

void ChallengeCellView::HideDetails() {
  _progressGO->SetActive(false);
  _textTitle->SetEnabled(false);
  _textProgress->SetEnabled(false);
  _completedIcon->SetEnabled(false);
  _completedIconMark->SetEnabled(false);
}

void ChallengeCellView::OnClick() {
  // A cell whose sprite is not set yet ignores clicks.
  if (!IsSpriteSet()) return;
  const std::uint32_t awardId = Award()->AwardId;
  // The sound and the analytics action follow only if the calendar did open.
  if (!Manager->AdapterChallenges().OpenCalendar(Manager->GetYearParam(awardId), Manager->GetMonthParam(awardId)))
    return;
  Manager->Sounds().SoundRequest(AwardsSoundPlacements::click);
  Analytics::Action(AwardsActions::dc_calendar);
}

}  // namespace tessaly::awards
