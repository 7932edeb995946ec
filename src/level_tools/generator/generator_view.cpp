/*
 * Connects the generator's widgets with the controller and writes results into labels. Text from
 * the input field is kept in lower case in `_tempLevel`; Update compares it with `_lastLevel` and
 * hands a change to the controller, which answers through UpdateResults. Button clicks go straight
 * to the controller, while a new size passes through the view first. Subscribe has to run before
 * the methods that use `_controller`; Update alone waits for it.
 */
#include "level_tools/generator/generator_view.h"

#include "base/format.h"
#include "base/unicode.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/text_input.h"
#include "level_tools/analysis/report.h"
#include "level_tools/generator/generator_controller.h"

namespace tessaly::level_tools {
namespace {

using Controller = LevelGeneratorController;

std::string ReportOf(const LevelGeneratorResults& results, const RichnessLimits& limits, int tiles) {
  std::string text =
      Report::Letters(results, limits) + "\nLength Analysis(all words)\n" + Report::Lengths(results, tiles);
  // Without a reveal sequence, as for a typed level, the report ends here.
  if (!results.LetterRevealData) return text;
  text += "<b>Letter Reveal Analysis:</b>\n";
  for (const LevelGeneratorLetterRevealData& entry : *results.LetterRevealData) {
    // A letter with Step 5 and TotalPopularWords 40 prints "adds 5: 40->45".
    text += base::Format("Letter {0} adds {1}: {2}->{3} \n", base::ToUtf8(entry.Character), entry.Step,
                         entry.TotalPopularWords, entry.TotalPopularWords + entry.Step);
  }
  return text;
}

}  // namespace

void LevelGeneratorView::Describe(base::Fields& fields) {
  fields.Required("inputField", _inputField);
  fields.Required("rankingsDropdown", _rankingsDropdown);
  fields.Required("sizeDropdown", _sizeDropdown);
  fields.Required("presetsDropdown", _presetsDropdown);
  fields.Required("results", _results);
  fields.Required("possibleWords", _possibleWords);
  fields.Required("lettersCount", _lettersCount);
  fields.Required("wordResults", _wordResults);
  fields.Required("presetsResults", _presetsResults);
  fields.Required("exportLevelBtn", _exportLevelBtn);
  fields.Required("exportLevelStatsBtn", _exportLevelStatsBtn);
  fields.Required("generatePresetsBtn", _generatePresetsBtn);
  fields.Required("exportPresetsBtn", _exportPresetsBtn);
  fields.Required("clearPresetsBtn", _clearPresetsBtn);
  fields.Required("generateSingleLevelBtn", _generateSingleLevelBtn);
  fields.Required("addSingleLevelBtn", _addSingleLevelBtn);
  fields.Required("importPresetsBtn", _importPresetsBtn);
  fields.Required("exportPopularBtn", _exportPopularBtn);
  fields.Required("letterRevealViewButton", _letterRevealViewButton);
  _settings.Describe(fields);
}

void LevelGeneratorView::OnCreate() {
  _settings.InitGenerationFields();
  // Only notes the text and leaves the analysis to Update, so several changes within a frame cost
  // one analysis.
  _inputField->ValueChanged.Subscribe(this,
                                      [this](const std::string& text) { _tempLevel = base::ToLowerInvariant(text); });
}

void LevelGeneratorView::Update() {
  // Text that arrives before Subscribe is not lost: it stays in `_tempLevel` and is handed over
  // once there is a controller.
  if (!_controller || _lastLevel == _tempLevel) return;
  // Stored before the call, because the controller calls back into UpdateResults, which counts the
  // letters of `_lastLevel`.
  _lastLevel = _tempLevel;
  _controller->OnLevelChanged(_lastLevel);
}

void LevelGeneratorView::Subscribe(Controller& controller) {
  // Set first, since InitDropdowns and UpdateLettersCount below read the board size from it.
  _controller = &controller;
  _exportLevelBtn->Clicked.Subscribe(&controller, &Controller::OnExportLevel);
  _exportLevelStatsBtn->Clicked.Subscribe(&controller, &Controller::OnExportLevelAndStats);
  _generateSingleLevelBtn->Clicked.Subscribe(&controller, &Controller::OnGenerateSingleLevel);
  _generatePresetsBtn->Clicked.Subscribe(&controller, &Controller::OnGeneratePresets);
  _clearPresetsBtn->Clicked.Subscribe(&controller, &Controller::OnClearPresets);
  _exportPresetsBtn->Clicked.Subscribe(&controller, &Controller::OnExportPresets);
  _addSingleLevelBtn->Clicked.Subscribe(&controller, &Controller::OnAddPreset);
  _importPresetsBtn->Clicked.Subscribe(&controller, &Controller::OnImportPresets);
  _exportPopularBtn->Clicked.Subscribe(&controller, &Controller::OnExportPopular);
  _letterRevealViewButton->Clicked.Subscribe(&controller, &Controller::OnOpenLetterRevealGeneratorView);

  // The lists are filled before their handlers are subscribed, so filling them cannot call the
  // controller.
  InitDropdowns();
  _rankingsDropdown->ValueChanged.Subscribe(&controller, &Controller::OnRankingChanged);
  _presetsDropdown->ValueChanged.Subscribe(&controller, &Controller::OnPresetChanged);
  _sizeDropdown->ValueChanged.Subscribe(this, &LevelGeneratorView::OnSizeDropdownValueChanged);
  UpdateLettersCount();
  SetPresets({}, false);
}

void LevelGeneratorView::UpdateResults(const LevelGeneratorResults& results) {
  // While a setting cannot be read the report still follows the typing, judged by the start values.
  const LevelGeneratorSettings settings = GetLevelGenerationSettings().value_or(LevelGeneratorSettings());
  _results->SetText(ReportOf(results, settings, _controller->TotalLevelCharacters()));
  UpdateLettersCount();
  _possibleWords->SetText(Report::PossibleWords(results));
  // Treats the current rank group as if it had just been picked, so the word list follows the new
  // level. The controller answers through SetWordResults.
  _controller->OnRankingChanged(_rankingsDropdown->Value());
}

void LevelGeneratorView::SetNewLevel(const std::string& level) {
  // The field's change event carries the level to Update, the same path that typing takes.
  _inputField->SetText(level);
}

void LevelGeneratorView::SetWordResults(const std::string& words) {
  _wordResults->SetText(words);
}

void LevelGeneratorView::SetPresets(const std::vector<LevelGeneratorResults>& presets, bool needsDetailedResults) {
  std::string text = base::Format("Presets: {0}\n", presets.size());
  // The list of levels grows with the presets, so it is written only on request. Otherwise the
  // count stands alone, as in "Presets: 3".
  if (needsDetailedResults) {
    for (const LevelGeneratorResults& preset : presets) text += preset.Level + ',';
  }
  _presetsResults->SetText(std::move(text));
}

void LevelGeneratorView::SetImportedDropdown(const std::vector<std::string>& importedPresets) {
  _presetsDropdown->SetOptions(importedPresets);
  // Called directly, so that the selected import appears in the input field without the designer
  // picking it.
  _controller->OnPresetChanged(_presetsDropdown->Value());
}

// Both buttons switch together, because the runs they start share the latest result and the
// presets.
void LevelGeneratorView::SetGenerateButtonsInteractable(bool isEnabled) {
  _generateSingleLevelBtn->SetInteractable(isEnabled);
  _generatePresetsBtn->SetInteractable(isEnabled);
}

void LevelGeneratorView::InitDropdowns() {
  std::vector<std::string> groups;
  for (const RankRange group : LevelGeneratorRankingTools::RankingGroups) {
    // A group from 1 to 100 reads "1-100". The options keep the order of RankingGroups, since the
    // chosen index later selects the group's words.
    groups.push_back(base::Format("{0}-{1}", group.First, group.Last));
  }
  _rankingsDropdown->SetOptions(std::move(groups));
  _presetsDropdown->ClearOptions();
  _sizeDropdown->SetOptions(Report::SizeOptions());
  // Shows the size that the controller already has, so there is nothing to report back.
  _sizeDropdown->SetValueWithoutNotify(SizeIndexOf(_controller->TotalLevelCharacters()));
}

void LevelGeneratorView::OnSizeDropdownValueChanged(int index) {
  // The index is looked up in AvailableSizes, so the options have to be listed in that same order.
  _controller->OnSizeChanged(LevelGeneratorConstants::AvailableSizes.at(index));
  UpdateLettersCount();
}

void LevelGeneratorView::UpdateLettersCount() {
  _lettersCount->SetText(Report::LettersCount(_lastLevel, _controller->TotalLevelCharacters()));
  // Keeps the input within the board: a 5x5 board takes 25 characters.
  _inputField->SetCharacterLimit(_controller->TotalLevelCharacters());
}

}  // namespace tessaly::level_tools
