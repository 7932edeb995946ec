#pragma once

#include "engine/scene/component.h"
#include "level_tools/generator/letter_reveal_tool.h"
#include "level_tools/widgets.h"

namespace tessaly::level_tools {

/// One row of the table of thresholds.
class LevelGeneratorLetterRevealEdgeView final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void Show(const LevelGeneratorLetterRevealEdge& edge);

 private:
  base::Ref<engine::Label> _popularWordsCount;
  base::Ref<engine::Label> _closedLettersCount;
};

/// The window in which the designer sets how much the generator hides. Text that does not parse changes nothing.
class LevelGeneratorLetterRevealView final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Writes the start values and wires the controls; the window may be closed.
  void Init();
  const LetterRevealRules& Rules() const { return _rules; }

 private:
  void OnCloseButtonClick();
  void OnAddButtonClick();
  void OnConfirmAddButtonClick();
  void OnMaxClosedLetters(const std::string& text);
  void OnMinimumPercentage(const std::string& text);
  void OnMaximumPercentage(const std::string& text);
  void InitEdgeViews();

  base::Ref<engine::Node> _root;
  base::Ref<engine::Button> _closeButton;
  base::Ref<engine::Button> _addButton;
  base::Ref<engine::Button> _confirmAddButton;
  base::Ref<LevelGeneratorLetterRevealEdgeView> _edgeViewTemplate;
  base::Ref<engine::Node> _edgeViewsParent;
  /// Shown only while a row is being added.
  std::vector<base::Ref<engine::Node>> _confirmAddObjects;
  base::Ref<engine::TextInput> _popularWordsField;
  base::Ref<engine::TextInput> _closedLettersField;
  base::Ref<engine::TextInput> _maxClosedLettersField;
  base::Ref<engine::TextInput> _minimumPercentageValue;
  base::Ref<engine::TextInput> _maximumPercentageValue;
  /// These take no clicks meanwhile.
  std::vector<base::Ref<engine::Graphic>> _interactables;

  bool _addState = false;
  LetterRevealRules _rules;
};

}  // namespace tessaly::level_tools
