#pragma once

#include "engine/scene/component.h"
#include "level_tools/analysis/reveal_steps.h"
#include "level_tools/widgets.h"

namespace tessaly::level_tools {

class LevelGeneratorControllerV2;

/// The editor's controls and its report.
class LevelGeneratorViewV2 final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Gives the controls their start values and wires them.
  void Subscribe(LevelGeneratorControllerV2& controller);
  void UpdateResults(const LevelGeneratorResultsV2& result);
  /// Sets the controls as the designer would, so the controller hears of each change.
  void ForceUpdate(const game::GeneratedLevelData& level);

 private:
  void OnSizeChanged(int option);
  void OnWinTypeChanged(int option);
  void OnTargetScoreChanged(const std::string& text);

  base::Ref<engine::Dropdown> _sizeDropdown;
  base::Ref<engine::GridLayoutGroup> _gridLayout;
  base::Ref<engine::Dropdown> _winTypeDropdown;
  base::Ref<engine::Node> _targetRoot;
  base::Ref<engine::TextInput> _targetInputField;
  base::Ref<ui::ZorToggle> _pointsToggle;
  base::Ref<engine::Button> _exportLevelButton;
  base::Ref<engine::Button> _loadLevelButton;
  base::Ref<engine::Label> _levelString;
  base::Ref<engine::Label> _possibleWords;
  base::Ref<engine::Label> _lettersCount;
  base::Ref<engine::Label> _results;

  base::Ref<LevelGeneratorControllerV2> _controller;
};

}  // namespace tessaly::level_tools
