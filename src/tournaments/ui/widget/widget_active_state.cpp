/*
 * Fills one or two lines with the player's places, their changes and, for a single board, the
 * total score. The widget first passes the waiting flag, then the tournament: the flag is kept and
 * read again when the lines are filled. Ranks come in counted from 0 and are written counted from
 * 1. The second line and the score line exclude each other, and parts that the template lacks are
 * skipped.
 */
#include "tournaments/ui/widget/widget_active_state.h"

#include "base/fields.h"
#include "engine/layout/layout_controller.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/ui/widget/tournaments_widget_controller.h"

namespace tessaly::tournaments {

namespace {
/// A place as a place, "#4", and not as a bare number that reads as a score. A bundle without the pattern shows the
/// number alone.
presentation::OutsideText PlaceShown(const TournamentsTexts& texts, int place) {
  const presentation::OutsideText pattern = texts.Text("tournaments_widget_place");
  return pattern.Contains("{0}") ? pattern.Format(place) : presentation::OutsideText(std::to_string(place));
}
}  // namespace

// Only the first line's name, place and indicator are required. Both lines share the `Row` code,
// so that code tests each part for null.
void WidgetActiveState::Describe(base::Fields& fields) {
  Component::Describe(fields);
  fields.Optional("layoutElement", _layoutElement);
  fields.Required("row1Name", _row1.name);
  fields.Required("row1Position", _row1.position);
  fields.Optional("row1NoInternetContainer", _row1.noInternetContainer);
  fields.Required("row1PositionIndicator", _row1.positionIndicator);
  fields.Optional("row2Container", _row2.container);
  fields.Optional("row2Name", _row2.name);
  fields.Optional("row2Position", _row2.position);
  fields.Optional("row2NoInternetContainer", _row2.noInternetContainer);
  fields.Optional("row2PositionIndicator", _row2.positionIndicator);
  fields.Optional("rowScoreContainer", _rowScoreContainer);
  fields.Optional("rowScoreText", _rowScoreText);
}

// Without a layout element the state's own node is measured.
float WidgetActiveState::PreferredHeight() const {
  return engine::MeasureLayout(_layoutElement ? _layoutElement->GetNode() : GetNode(), engine::Axis::Vertical)
      .preferred;
}

float WidgetActiveState::MinHeight() const {
  return engine::MeasureLayout(_layoutElement ? _layoutElement->GetNode() : GetNode(), engine::Axis::Vertical).minimum;
}

void WidgetActiveState::SetStateEnabled(bool enabled) {
  GetNode().SetActive(enabled);
}

// Swaps the place for the waiting mark and back. The indicator keeps the flag itself, so a later
// `SetDelta` cannot bring it out during the wait.
void WidgetActiveState::Row::SetWaitingForUpdate(bool waiting) const {
  if (noInternetContainer) noInternetContainer->SetActive(waiting);
  if (position) position->GetNode().SetActive(!waiting);
  if (positionIndicator) positionIndicator->SetWaitingForUpdate(waiting);
}

void WidgetActiveState::Row::Show(const TournamentsTexts& texts, const presentation::OutsideText& title, int rank,
                                  int delta, bool waiting) const {
  if (container) container->SetActive(true);
  if (name) texts.Show(*name, title);
  if (position) {
    // `waiting` is tested again because this runs after `SetWaitingForUpdate` and would otherwise
    // show the place beside the mark. A negative rank means no place: the label is hidden and its
    // old text stays unread. Rank 3 is written as place 4.
    position->GetNode().SetActive(!waiting && rank >= 0);
    if (rank >= 0) texts.Show(*position, PlaceShown(texts, rank + 1));
  }
  if (positionIndicator) positionIndicator->SetDelta(delta);
}

void WidgetActiveState::SetWaitingForUpdate(bool waiting) {
  _isWaiting = waiting;
  _row1.SetWaitingForUpdate(waiting);
  _row2.SetWaitingForUpdate(waiting);
}

void WidgetActiveState::UpdateState(const TournamentEvent& tournament) {
  // With no boards there are no ranks to ask for, so the lines keep their last content.
  if (!tournament.HasLeaderboards()) return;
  const TournamentsTexts texts = _services ? _services->Texts() : TournamentsTexts();
  // Two boards need a template with a second line; without one, the first board is shown alone,
  // with the single board's title and the score.
  const bool twoBoards = tournament.Leaderboards().size() > 1 && _row2.container;
  _row1.Show(texts, texts.Text(twoBoards ? "tournaments_widget_total_score" : "tournaments_widget_position"),
             tournament.GetPlayerRank(0), tournament.GetRankDelta(0), _isWaiting);
  if (_rowScoreContainer) _rowScoreContainer->SetActive(!twoBoards);
  if (twoBoards) {
    _row2.Show(texts, texts.Text("tournaments_widget_best_score"), tournament.GetPlayerRank(1),
               tournament.GetRankDelta(1), _isWaiting);
    return;
  }
  if (_row2.container) _row2.container->SetActive(false);
  if (!_rowScoreText) return;
  // The server's total and what the levels still waiting for its answer add to it.
  const int total = tournament.LocalTotalScore();
  const std::string score = texts.FormatNumber(total);
  const TournamentsController* root = _services ? _services->Root() : nullptr;
  // The banner's sentence is named by the root's settings, so it needs both texts and root;
  // failing either, the bare formatted score is shown.
  texts.Show(*_rowScoreText,
             texts && root ? texts.Text(root->Settings().BannerDescKey, score) : presentation::OutsideText(score));
}

std::string WidgetActiveState::PlaceText() const {
  // The label keeps its old text while hidden, so the active flags are what make the result empty
  // during a wait, without a rank or in another state.
  return GetNode().IsActive() && _row1.position->GetNode().IsActive() ? _row1.position->Text() : "";
}

}  // namespace tessaly::tournaments
