/*
 * Carries out what the generator's view asks for, either at once or in a routine that makes one
 * attempt a frame. Random and imported levels both pass through GenerateLevel, which stores a
 * success in `_latestResult`; KeepLatestResult then copies it to the presets in `_results`. A
 * level shown in the view's input field comes back through OnLevelChanged, which fills in the
 * report. Start has to build the tools before it subscribes the view, since the handlers use them.
 */
#include "level_tools/generator/generator_controller.h"

#include <algorithm>

#include "engine/device/shared_random.h"
#include "engine/scene/node.h"
#include "level_tools/analysis/analysis_tool.h"
#include "level_tools/analysis/word_source.h"
#include "level_tools/generator/export_tools.h"
#include "level_tools/generator/generator_view.h"
#include "level_tools/generator/letter_reveal_view.h"

namespace tessaly::level_tools {

void LevelGeneratorController::Describe(base::Fields& fields) {
  fields.Required("view", _view);
  fields.Required("levelGeneratorLetterRevealView", _levelGeneratorLetterRevealView);
  fields.Required("words", _words);
}

void LevelGeneratorController::Start() {
  // Loaded first, because both generators below are built on it.
  _analysisTool = _words->LoadAnalysisTool();
  _randomLevelGenerator.emplace(_analysisTool, engine::SharedRandom().NextBits());
  _letterRevealTool.emplace(_analysisTool, engine::SharedRandom().NextBits());
  _levelGeneratorLetterRevealView->Init();
  // Comes last: from here on the view can call OnLevelChanged, which needs the analysis tool.
  _view->Subscribe(*this);
}

void LevelGeneratorController::OnGenerateSingleLevel() {
  StartRoutine(GenerateSingleLevelRoutine());
}

void LevelGeneratorController::OnGeneratePresets() {
  const auto settings = _view->GetLevelGenerationSettings();
  if (!settings) return;
  if (_importTools.HasImported()) {
    StartRoutine(GeneratePresetsFromImportRoutine());
  } else if (std::ssize(_results) < settings->TotalGeneratedLevels) {
    // The setting is a total, not an addition: with 30 presets and a total of 50, the run makes 20
    // more. With 50 or more, nothing starts.
    StartRoutine(GeneratePresetsRoutine(settings->TotalGeneratedLevels));
  }
}

void LevelGeneratorController::OnAddPreset() {
  // A second click adds nothing, because the level then matches a preset.
  if (_latestResult && !IsLevelExisting(_latestResult->Level)) KeepLatestResult(false);
}

void LevelGeneratorController::OnClearPresets() {
  // The latest result stays, so it can be added again afterwards.
  _results.clear();
  _view->SetPresets(_results, false);
}

void LevelGeneratorController::OnImportPresets() {
  const auto settings = _view->GetLevelGenerationSettings();
  if (!settings) return;
  _importTools.ImportPresets(*settings, _size);
  _view->SetImportedDropdown(_importTools.ImportedPresets());
}

void LevelGeneratorController::OnExportPresets() {
  if (const auto settings = _view->GetLevelGenerationSettings()) {
    LevelGeneratorExportTools::ExportPresets(_results, _analysisTool->AllCharacters(), *settings);
  }
}

void LevelGeneratorController::OnExportPopular() {
  if (const auto settings = _view->GetLevelGenerationSettings()) {
    LevelGeneratorExportTools::ExportPopularWords(_analysisTool->AllWords(), *settings);
  }
}

void LevelGeneratorController::OnOpenLetterRevealGeneratorView() {
  _levelGeneratorLetterRevealView->GetNode().SetActive(true);
}

void LevelGeneratorController::OnLevelChanged(const std::string& level) {
  // When the text is that of the latest result, the result is kept along with its hidden letters.
  // Other text is analysed anew and has no reveal sequence.
  if (!_latestResult || _latestResult->Level != level) {
    _latestResult = {_analysisTool->Analyze(level, TotalLevelCharacters(), true)};
  }
  _view->UpdateResults(*_latestResult);
}

void LevelGeneratorController::OnPresetChanged(int index) {
  // The level goes through the input field, so its analysis follows as for typed text.
  if (const auto level = _importTools.GetImportedLevel(index)) _view->SetNewLevel(*level);
}

void LevelGeneratorController::OnRankingChanged(int index) {
  if (_latestResult) _view->SetWordResults(_latestResult->RankingViewInfos.at(index).Words);
}

// The runs read the settings anew for each attempt, and end when those cannot be read.

engine::Routine LevelGeneratorController::GenerateSingleLevelRoutine() {
  _view->SetGenerateButtonsInteractable(false);
  while (true) {
    const auto settings = _view->GetLevelGenerationSettings();
    // Repeats until an attempt succeeds, with no upper limit. The detailed analysis is asked for
    // because this result is shown.
    if (!settings || GenerateLevel(*settings, true)) break;
    co_await engine::NextFrame();
  }
  _view->SetGenerateButtonsInteractable(true);
}

engine::Routine LevelGeneratorController::GeneratePresetsRoutine(int levelsNeeded) {
  _view->SetGenerateButtonsInteractable(false);
  // The count is read anew each frame, so presets added or cleared during the run change how many
  // are still made.
  while (std::ssize(_results) < levelsNeeded) {
    const auto settings = _view->GetLevelGenerationSettings();
    if (!settings) break;
    // Only the preset that completes the total gets the detailed analysis and the full list. With
    // 3 needed, that is the attempt made while 2 are held, repeated until it succeeds.
    const bool isLast = std::ssize(_results) + 1 == levelsNeeded;
    if (GenerateLevel(*settings, isLast)) KeepLatestResult(isLast);
    co_await engine::NextFrame();
  }
  _view->SetGenerateButtonsInteractable(true);
}

engine::Routine LevelGeneratorController::GeneratePresetsFromImportRoutine() {
  while (_importTools.HasImported()) {
    const auto settings = _view->GetLevelGenerationSettings();
    if (!settings) break;
    // Taken out before the check for the last one, which asks whether any others remain. Each
    // imported level gets a single attempt, and a rejected one is not tried again.
    const std::optional<std::string> level = _importTools.ExtractLevel();
    const bool isLast = !_importTools.HasImported();
    if (GenerateLevel(*settings, isLast, level)) KeepLatestResult(isLast);
    co_await engine::NextFrame();
  }
  // Done once after the loop. If unreadable settings ended the run, the levels still waiting are
  // listed.
  _view->SetImportedDropdown(_importTools.ImportedPresets());
}

bool LevelGeneratorController::GenerateLevel(const LevelGeneratorSettings& settings, bool needsDetailedResults,
                                             const std::optional<std::string>& importedLevel) {
  // The designer's own levels need not be rich enough.
  std::optional<LevelAnalysis> analysis =
      importedLevel ? _analysisTool->Analyze(*importedLevel, TotalLevelCharacters(), needsDetailedResults)
                    : _randomLevelGenerator->GenerateLevel(settings, _size, needsDetailedResults);
  // A duplicate counts as a failed attempt, just like letters that are not rich enough.
  if (!analysis || IsLevelExisting(analysis->Level)) return false;
  auto sequence = _letterRevealTool->GetSequence(*analysis, _levelGeneratorLetterRevealView->Rules());
  if (!sequence) return false;

  // Assigned only after every check has passed, so a failed attempt leaves the previous result in
  // place.
  _latestResult = {std::move(*analysis), std::move(sequence)};
  if (needsDetailedResults) _view->SetNewLevel(_latestResult->Level);
  return true;
}

void LevelGeneratorController::KeepLatestResult(bool needsDetailedResults) {
  _results.push_back(*_latestResult);
  _view->SetPresets(_results, needsDetailedResults);
}

bool LevelGeneratorController::IsLevelExisting(std::string_view level) const {
  if (_results.empty()) return false;
  const auto isSame = [&](const LevelGeneratorResults& preset) { return HaveSameLetters(preset.Level, level); };
  return std::ranges::any_of(_results, isSame) || _importTools.IsLevelInImportedPresets(level);
}

}  // namespace tessaly::level_tools
