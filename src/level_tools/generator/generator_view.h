#pragma once

#include "engine/scene/component.h"
#include "level_tools/generator/letter_reveal_tool.h"
#include "level_tools/generator/settings_form.h"

namespace tessaly::level_tools {

class LevelGeneratorController;

/// The random generator's window. It formats, and hands every action to the controller.
class LevelGeneratorView final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Fills the dropdowns and wires the controls.
  void Subscribe(LevelGeneratorController& controller);

  /// Nothing, after logging why, when a field does not hold what it should.
  std::optional<LevelGeneratorSettings> GetLevelGenerationSettings() const { return _settings.Read(); }

  void UpdateResults(const LevelGeneratorResults& results);
  /// The controller hears of it with the next frame, as of typing.
  void SetNewLevel(const std::string& level);
  void SetWordResults(const std::string& words);
  void SetPresets(const std::vector<LevelGeneratorResults>& presets, bool needsDetailedResults);
  /// Also shows the level that is then chosen.
  void SetImportedDropdown(const std::vector<std::string>& importedPresets);
  void SetGenerateButtonsInteractable(bool isEnabled);

 private:
  void OnCreate() override;
  void Update() override;

  void InitDropdowns();
  void OnSizeDropdownValueChanged(int index);
  void UpdateLettersCount();

  base::Ref<engine::TextInput> _inputField;
  base::Ref<engine::Dropdown> _rankingsDropdown;
  base::Ref<engine::Dropdown> _sizeDropdown;
  base::Ref<engine::Dropdown> _presetsDropdown;
  base::Ref<engine::Label> _results;
  base::Ref<engine::Label> _possibleWords;
  base::Ref<engine::Label> _lettersCount;
  base::Ref<engine::Label> _wordResults;
  base::Ref<engine::Label> _presetsResults;
  base::Ref<engine::Button> _exportLevelBtn;
  base::Ref<engine::Button> _exportLevelStatsBtn;
  base::Ref<engine::Button> _generatePresetsBtn;
  base::Ref<engine::Button> _exportPresetsBtn;
  base::Ref<engine::Button> _clearPresetsBtn;
  base::Ref<engine::Button> _generateSingleLevelBtn;
  base::Ref<engine::Button> _addSingleLevelBtn;
  base::Ref<engine::Button> _importPresetsBtn;
  base::Ref<engine::Button> _exportPopularBtn;
  base::Ref<engine::Button> _letterRevealViewButton;
  SettingsForm _settings;

  base::Ref<LevelGeneratorController> _controller;
  /// The level last reported and the level last typed. Comparing them once a frame makes a paste cost one analysis.
  std::string _lastLevel;
  std::string _tempLevel;
};

}  // namespace tessaly::level_tools
