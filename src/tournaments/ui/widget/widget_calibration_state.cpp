/*
 * Shows a calibrating player either the number of games left or a notice that the result awaits
 * the server, and reports a height that follows that text. UpdateState picks the text and then
 * lays the node out again, so heights read afterwards fit the new wrapping. SetWaitingForUpdate
 * switches the notice's container separately, and an active container adds to the height. Without
 * a root controller the label keeps its earlier text.
 */
#include "tournaments/ui/widget/widget_calibration_state.h"

#include "base/fields.h"
#include "engine/layout/layout_controller.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "presentation/localization/localization_controller.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"

namespace tessaly::tournaments {

void WidgetCalibrationState::Describe(base::Fields& fields) {
  Component::Describe(fields);
  fields.Required("calibrationText", _calibrationText);
  fields.Optional("noInternetContainer", _noInternetContainer);
  fields.Optional("layoutGroup", _layoutGroup);
  fields.Optional("noInternetElement", _noInternetElement);
  fields.Optional("descriptionElement", _descriptionElement);
}

void WidgetCalibrationState::SetWaitingForUpdate(bool waiting) {
  if (_noInternetContainer) _noInternetContainer->SetActive(waiting);
}

void WidgetCalibrationState::UpdateState(const TournamentEvent& tournament) {
  ShowText(tournament);
  // The text's height is read next, for the widget's: it must wrap at the width the group gives it now.
  engine::RebuildLayoutNow(GetNode());
}

void WidgetCalibrationState::ShowText(const TournamentEvent& tournament) {
  const TournamentsTexts texts = _services ? _services->Texts() : TournamentsTexts();
  const TournamentsController* root = _services ? _services->Root() : nullptr;
  if (!texts || !root) return;
  // The wait is read from the tournament, not from the container, and takes precedence over the
  // games left.
  if (tournament.WaitingForUpdate()) {
    texts.Show(*_calibrationText, texts.Text("tournaments_widget_calibration_no_internet"));
    return;
  }
  const int count = tournament.CalibrationGamesLeft();
  const TournamentsSettings& settings = root->Settings();
  // Exactly one game left has its own key and is shown unformatted; other counts, zero included,
  // go through Format, as 3 does.
  const std::string& key = count == 1 ? settings.WidgetCalibrationSingleLevelKey : settings.WidgetCalibrationLevelKey;
  const presentation::OutsideText plain = texts.Text(key).WithoutMarkers("c_desc_h");
  texts.Show(*_calibrationText, count == 1 ? plain : plain.Format(count));
}

void WidgetCalibrationState::SetStateEnabled(bool enabled) {
  GetNode().SetActive(enabled);
}

const std::string& WidgetCalibrationState::Text() const {
  return _calibrationText->Text();
}

// Adds up the column by hand: with a text of 40, an active notice of 20, spacing 8 and padding 6
// above and below, the result is 80. With the notice inactive its spacing goes too, leaving 52.
float WidgetCalibrationState::Height(bool preferred) const {
  const auto measure = [preferred](const engine::Node& node) {
    const engine::LayoutSizes sizes = engine::MeasureLayout(node, engine::Axis::Vertical);
    return preferred ? sizes.preferred : sizes.minimum;
  };
  const engine::Node& description = _descriptionElement ? *_descriptionElement : _calibrationText->GetNode();
  float height = measure(description);
  if (_noInternetContainer && _noInternetContainer->IsActive() && _noInternetElement) {
    height += measure(*_noInternetElement) + (_layoutGroup ? _layoutGroup->Spacing() : 0);
  }
  if (_layoutGroup) height += _layoutGroup->Padding().top + _layoutGroup->Padding().bottom;
  return height;
}

}  // namespace tessaly::tournaments
