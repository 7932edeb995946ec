#pragma once

#include "engine/scene/component.h"
#include "level_tools/widgets.h"

// The editor's popups. Each lies inactive in the scene until it is shown.

namespace tessaly::level_tools {

class LevelGeneratorCell;
class LevelGeneratorControllerV2;

/// Edits one tile. Every change reaches the tile at once, so there is no cancel.
class LevelGeneratorTilePopup final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void Show(LevelGeneratorCell& cell, LevelGeneratorControllerV2& controller);

 private:
  void OnCreate() override;
  void OnLetterChanged(const std::string& text);
  void OnRevealValueChanged(const std::string& text);
  void OnRevealToggled(bool isOn);
  void OnSubmit();

  base::Ref<engine::TextInput> _letterInputField;
  base::Ref<ui::ZorToggle> _revealEnabledToggle;
  base::Ref<engine::Node> _revealValueRoot;
  base::Ref<engine::TextInput> _revealValueInputField;
  base::Ref<engine::Button> _submitButton;

  base::Ref<LevelGeneratorCell> _cell;
  base::Ref<LevelGeneratorControllerV2> _controller;
};

/// Shows a level line for copying.
class LevelGeneratorExportLevelPopup final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void Show(const std::string& level);
  void Hide();

 private:
  void OnCreate() override;
  void OnCopy();

  base::Ref<engine::Label> _levelString;
  base::Ref<engine::Button> _copyButton;
};

/// Takes a pasted level line.
class LevelGeneratorLoadLevelPopup final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void Show(LevelGeneratorControllerV2& controller);
  void Hide();

 private:
  void OnCreate() override;
  void OnLoad();

  base::Ref<engine::TextInput> _levelInputField;
  base::Ref<engine::Button> _loadButton;
  base::Ref<LevelGeneratorControllerV2> _controller;
};

}  // namespace tessaly::level_tools
