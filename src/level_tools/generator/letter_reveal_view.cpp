/*
 * Lets the designer edit a LetterRevealRules object that the window itself owns. Each handler
 * parses its text and changes the rules at once, so a caller of Rules() sees an edit without any
 * confirmation, except for a new edge, which waits for its confirm button. The table of edges is
 * only a picture of the rules and is rebuilt from them after each addition. Init must run before
 * the controls do anything.
 */
#include "level_tools/generator/letter_reveal_view.h"

#include "base/numbers.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_input.h"

namespace tessaly::level_tools {
namespace {

using base::NumberText;

// The fields show percentages while the rules hold shares: 0.25 is shown as 25.
constexpr float kPercent = 100;

}  // namespace

void LevelGeneratorLetterRevealEdgeView::Describe(base::Fields& fields) {
  fields.Required("popularWordsCount", _popularWordsCount);
  fields.Required("closedLettersCount", _closedLettersCount);
}

void LevelGeneratorLetterRevealEdgeView::Show(const LevelGeneratorLetterRevealEdge& edge) {
  _popularWordsCount->SetText(NumberText(edge.PopularWords));
  _closedLettersCount->SetText(NumberText(edge.LettersCount));
}

void LevelGeneratorLetterRevealView::Describe(base::Fields& fields) {
  fields.Required("root", _root);
  fields.Required("closeButton", _closeButton);
  fields.Required("addButton", _addButton);
  fields.Required("confirmAddButton", _confirmAddButton);
  fields.Required("edgeViewTemplate", _edgeViewTemplate);
  fields.Required("edgeViewsParent", _edgeViewsParent);
  fields.Required("confirmAddObjects", _confirmAddObjects);
  fields.Required("popularWordsField", _popularWordsField);
  fields.Required("closedLettersField", _closedLettersField);
  fields.Required("maxClosedLettersField", _maxClosedLettersField);
  fields.Required("minimumPercentageValue", _minimumPercentageValue);
  fields.Required("maximumPercentageValue", _maximumPercentageValue);
  fields.Required("interactables", _interactables);
}

void LevelGeneratorLetterRevealView::Init() {
  using Self = LevelGeneratorLetterRevealView;
  _closeButton->Clicked.Subscribe(this, &Self::OnCloseButtonClick);
  _addButton->Clicked.Subscribe(this, &Self::OnAddButtonClick);
  _confirmAddButton->Clicked.Subscribe(this, &Self::OnConfirmAddButtonClick);

  // The start values are written before the handlers are subscribed, so they cannot come back in
  // as edits.
  _maxClosedLettersField->SetText(NumberText(_rules.MaxClosedLettersCount));
  _minimumPercentageValue->SetText(NumberText(_rules.MinimumPercentage * kPercent));
  _maximumPercentageValue->SetText(NumberText(_rules.MaximumPercentage * kPercent));
  _maxClosedLettersField->ValueChanged.Subscribe(this, &Self::OnMaxClosedLetters);
  _minimumPercentageValue->ValueChanged.Subscribe(this, &Self::OnMinimumPercentage);
  _maximumPercentageValue->ValueChanged.Subscribe(this, &Self::OnMaximumPercentage);
  InitEdgeViews();
}

void LevelGeneratorLetterRevealView::OnCloseButtonClick() {
  _root->SetActive(false);
}

// A toggle: a second click puts the input row away again without adding anything. The graphics in
// `_interactables` always get the opposite state, so they take clicks only while the row is
// hidden.
void LevelGeneratorLetterRevealView::OnAddButtonClick() {
  _addState = !_addState;
  for (const auto& node : _confirmAddObjects) node->SetActive(_addState);
  for (const auto& graphic : _interactables) graphic->SetRaycastTarget(!_addState);
}

void LevelGeneratorLetterRevealView::OnConfirmAddButtonClick() {
  const auto popularWords = base::ParseInt(_popularWordsField->Text());
  const auto lettersCount = base::ParseInt(_closedLettersField->Text());
  // Both numbers must parse before the rules change. Otherwise the typed text stays in place to be
  // corrected.
  if (!popularWords || !lettersCount) return;
  _rules.AddEdge({*popularWords, *lettersCount});
  // The new edge may belong in the middle of the table, so all rows are built anew instead of one
  // being appended.
  InitEdgeViews();
  // Only the texts are cleared. `_addState` stays as it is, so several edges can be entered in a
  // row.
  _popularWordsField->SetText("");
  _closedLettersField->SetText("");
}

void LevelGeneratorLetterRevealView::OnMaxClosedLetters(const std::string& text) {
  const auto count = base::ParseInt(text);
  if (!count) return;
  // Stored without a range check; GetLettersNeeded clamps the count when it is used.
  _rules.MaxClosedLettersCount = *count;
  // Shows the number as it was understood. Writing without notice keeps this handler from being
  // called by its own change.
  _maxClosedLettersField->SetTextWithoutNotify(NumberText(*count));
}

void LevelGeneratorLetterRevealView::OnMinimumPercentage(const std::string& text) {
  const auto percent = base::ParseInt(text);
  if (!percent) return;
  // Whole percentages only: 30 is stored as 0.3.
  _rules.MinimumPercentage = static_cast<float>(*percent) / kPercent;
  _minimumPercentageValue->SetTextWithoutNotify(NumberText(*percent));
}

void LevelGeneratorLetterRevealView::OnMaximumPercentage(const std::string& text) {
  const auto percent = base::ParseFloat(text);
  if (!percent) return;
  // Fractions count here: "12.5" is stored as 0.125 and the text stays as typed.
  _rules.MaximumPercentage = *percent / kPercent;
  // Writing "12." or "12.0" back as "12" would make a fraction impossible to type.
  if (text.find('.') == text.npos) _maximumPercentageValue->SetTextWithoutNotify(NumberText(*percent));
}

void LevelGeneratorLetterRevealView::InitEdgeViews() {
  // The old rows go first, or each rebuild would show the earlier edges again.
  for (const auto& row : _edgeViewsParent->Children()) row->Destroy();
  for (const LevelGeneratorLetterRevealEdge& edge : _rules.LetterRevealEdges) {
    engine::Instantiate(*_edgeViewTemplate, _edgeViewsParent).Show(edge);
  }
}

}  // namespace tessaly::level_tools
