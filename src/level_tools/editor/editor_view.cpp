/*
 * Connects the editor's controls to the controller and writes its results as text. Dropdown
 * options are plain numbers, so their order carries meaning: size option 0 is no board and option
 * n is entry n - 1 of `AvailableSizes`, while a win type's option is its enum value. A change runs
 * from a control through a handler to the controller, and results come back through
 * `UpdateResults`. Loading a level sets the same controls, in an order that matters.
 */
#include "level_tools/editor/editor_view.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "base/unicode.h"
#include "engine/layout/grid_layout_group.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/text_input.h"
#include "game/levels/generated_level_data.h"
#include "level_tools/analysis/report.h"
#include "level_tools/editor/editor_controller.h"
#include "ui/buttons/zor_toggle.h"

namespace tessaly::level_tools {
namespace {

using Controller = LevelGeneratorControllerV2;
using game::WinCondition;

/// A level made by hand may be as poor as its designer likes.
constexpr RichnessLimits kNoLimits{0, 0, 0};

// Letters a and b become "(A,B)". The last reveal step opens nothing and gets no brackets.
std::string StepLetters(std::u32string_view letters) {
  if (letters.empty()) return {};
  return '(' + base::Join(letters, ",", [](char32_t letter) { return base::ToUtf8(base::ToUpper(letter)); }) + ')';
}

// With limits of 0 no rank group turns red, since no count is below 0. A letter used too often
// still does, because its maximum isn't part of the limits.
std::string ReportOf(const LevelGeneratorResultsV2& result, int tiles) {
  std::string text =
      Report::Letters(result, kNoLimits) + "\n<b>Length Analysis(all words)</b>\n" + Report::Lengths(result, tiles);
  // Without reveal data the report ends after the word lengths.
  if (!result.LetterRevealData) return text;
  text += "\n<b>Letter Reveal Analysis:</b>\n";
  for (const LevelGeneratorLetterRevealDataV2& step : *result.LetterRevealData) {
    text += base::Format("Step {0} {1}/{2} {3}\n", step.Step, step.TotalPopularWords, result.TotalWordsCount,
                         StepLetters(step.Letters));
  }
  return text;
}

std::vector<std::string> WinTypeOptions() {
  std::vector<std::string> options;
  // Stops at the first value that isn't known, so the win conditions must run from 0 without a
  // gap. Only then does each option's position equal its enum value, which `OnWinTypeChanged` and
  // `ForceUpdate` rely on.
  for (std::uint8_t value = 0; game::WinConditionExtensions::IsKnown(WinCondition{value}); ++value) {
    options.emplace_back(base::EnumName(WinCondition{value}));
  }
  return options;
}

}  // namespace

void LevelGeneratorViewV2::Describe(base::Fields& fields) {
  fields.Required("sizeDropdown", _sizeDropdown);
  fields.Required("gridLayout", _gridLayout);
  fields.Required("winTypeDropdown", _winTypeDropdown);
  fields.Required("targetRoot", _targetRoot);
  fields.Required("targetInputField", _targetInputField);
  fields.Required("pointsToggle", _pointsToggle);
  fields.Required("exportLevelButton", _exportLevelButton);
  fields.Required("loadLevelButton", _loadLevelButton);
  fields.Required("levelString", _levelString);
  fields.Required("possibleWords", _possibleWords);
  fields.Required("lettersCount", _lettersCount);
  fields.Required("results", _results);
}

void LevelGeneratorViewV2::Subscribe(Controller& controller) {
  using Self = LevelGeneratorViewV2;
  _controller = &controller;
  // This entry takes option 0 and moves each board size up by one, so 5x4 is option 1.
  _sizeDropdown->SetOptions({"None"});
  _sizeDropdown->AddOptions(Report::SizeOptions());
  _winTypeDropdown->SetOptions(WinTypeOptions());
  _pointsToggle->SetStartValue(false);

  _sizeDropdown->ValueChanged.Subscribe(this, &Self::OnSizeChanged);
  _winTypeDropdown->ValueChanged.Subscribe(this, &Self::OnWinTypeChanged);
  _targetInputField->ValueChanged.Subscribe(this, &Self::OnTargetScoreChanged);
  _pointsToggle->Subscribe(&controller, &Controller::OnPointsToggleChanged);
  _exportLevelButton->Clicked.Subscribe(&controller, &Controller::OnExportLevel);
  _loadLevelButton->Clicked.Subscribe(&controller, &Controller::OnLoadLevel);
}

void LevelGeneratorViewV2::UpdateResults(const LevelGeneratorResultsV2& result) {
  const int tiles = _controller->TotalLevelCharacters();
  _lettersCount->SetText(Report::LettersCount(result.Level, tiles));
  _possibleWords->SetText(Report::PossibleWords(result));
  _results->SetText(ReportOf(result, tiles));
  _levelString->SetText(result.Level);
}

void LevelGeneratorViewV2::ForceUpdate(const game::GeneratedLevelData& level) {
  _pointsToggle->SetStartValue(level.PointsEnabled);
  // Told before the size is chosen, so that cells laid out for the new size start with the right
  // points display.
  _controller->OnPointsToggleChanged(level.PointsEnabled);
  // A level of 25 letters has size index 1 and selects option 2. A length that fits no board gives
  // -1 and so selects option 0, "None".
  _sizeDropdown->SetValue(SizeIndexOf(base::CharacterCount(level.Level)) + 1);
  _winTypeDropdown->SetValue(static_cast<int>(level.WinCondition));
  // Comes after the win type, because choosing `NeutralTiles` clears the target field and would
  // wipe a score written earlier.
  _targetInputField->SetText(std::to_string(level.ScoreToWin));
}

void LevelGeneratorViewV2::OnSizeChanged(int option) {
  // A default size has no tiles, so the controller takes the grid away. The layout keeps its last
  // constraint, as there is nothing to arrange.
  if (option == 0) return _controller->OnSizeChanged({});
  const BoardSize size = LevelGeneratorConstants::AvailableSizes.at(option - 1);
  _controller->OnSizeChanged(size);
  // The game lays a board out with its first number across.
  _gridLayout->SetConstraintCount(size.Rows);
}

void LevelGeneratorViewV2::OnWinTypeChanged(int option) {
  const auto winType = static_cast<WinCondition>(option);
  _controller->OnWinConditionChanged(winType);
  // The target field is shown for each win condition except `NeutralTiles`, which plays without a
  // score.
  _targetRoot->SetActive(winType != WinCondition::NeutralTiles);
  if (winType != WinCondition::NeutralTiles) return;
  _targetInputField->SetText("");
  // Resets the goal directly, so it doesn't depend on how the emptied field above is parsed.
  _controller->OnTargetScoreChanged(0);
}

void LevelGeneratorViewV2::OnTargetScoreChanged(const std::string& text) {
  // Text that doesn't parse leaves the last target in force.
  if (const auto target = base::ParseInt(text)) _controller->OnTargetScoreChanged(*target);
}

}  // namespace tessaly::level_tools
