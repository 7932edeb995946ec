/*
 * Gives other code of the game screen one place to get the parts of the game field from, as
 * GameFieldLayout does for board, deck and answer view. Most getters return what Describe has
 * filled in. The counters view and the tutorial are copies that exist only once Init has chosen
 * their templates, and the templates themselves are not handed out.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/rules/win_condition.h"

namespace tessaly::engine {
class Canvas;
class LayoutElement;
}  // namespace tessaly::engine

namespace tessaly::game_screen {

// Declarations are enough here, because the class only holds and returns references to the parts.
// Code that calls into a part includes that part's own header.
class AnswerView;
class Board;
class CountersView;
class Deck;
class DefinitionView;
class DragArea;
class GameUiBlocker;
class SumbitButton;
class Tooltip;
class Tutorial;

/// Holds every part of the game field, and makes the two that depend on the level's goal.
class GameWindowComponentsProvider final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// Makes the counters and, unless the player has been through it, the tutorial.
  void Init(game::WinCondition winCondition);

  // The getters are named like the types they return. Inside the class the bare name means the
  // method, so the types need their namespace in front.
  game_screen::Board& Board() const { return *_board; }
  game_screen::AnswerView& AnswerView() const { return *_answerView; }
  game_screen::Deck& Deck() const { return *_deck; }
  game_screen::DefinitionView& DefinitionView() const { return *_definitionView; }
  game_screen::DragArea& DragArea() const { return *_dragArea; }
  game_screen::Tooltip& Tooltip() const { return *_tooltip; }
  game_screen::SumbitButton& SumbitButton() const { return *_submitButton; }
  game_screen::GameUiBlocker& GameUiBlocker() const { return *_gameUiBlocker; }
  engine::Node& SumbitBtnTooltipTransform() const { return *_sumbitBtnTooltipTransform; }
  engine::Node& AnimationArea() const { return *_animationArea; }
  engine::Node& BoardDeckAdaptiveSpace() const { return *_boardDeckAdaptiveSpace; }
  engine::Node& GameFieldParent() const { return *_gameFieldParent; }
  // Found by a search at each call, not held in a field.
  engine::Canvas& RootCanvas() const;

  // After `Init`.
  game_screen::CountersView& CountersView() const { return *_countersView; }
  /// Empty when there is none.
  const base::Ref<game_screen::Tutorial>& Tutorial() const { return _tutorial; }

 private:
  // The tutorial comes as a Ref because it is dereferenced only if it has to be made.
  void MakeParts(const game_screen::CountersView& counters, const base::Ref<game_screen::Tutorial>& tutorial,
                 bool isTutorialDone);

  base::Ref<game_screen::Board> _board;
  base::Ref<game_screen::AnswerView> _answerView;
  base::Ref<game_screen::Deck> _deck;
  base::Ref<game_screen::DefinitionView> _definitionView;
  base::Ref<game_screen::DragArea> _dragArea;
  base::Ref<game_screen::Tooltip> _tooltip;
  base::Ref<game_screen::SumbitButton> _submitButton;
  base::Ref<game_screen::GameUiBlocker> _gameUiBlocker;
  base::Ref<engine::Node> _sumbitBtnTooltipTransform;
  base::Ref<engine::Node> _animationArea;
  base::Ref<engine::Node> _boardDeckAdaptiveSpace;
  base::Ref<engine::Node> _gameFieldParent;

  // Templates, of which Init copies one. The turns goal, the neutral tiles and the constant
  // captures have their own; the first serves the rest.
  base::Ref<game_screen::CountersView> _defaultCountersView;
  base::Ref<game_screen::CountersView> _turnsCountersView;
  base::Ref<game_screen::CountersView> _neutralTilesCountersView;
  base::Ref<game_screen::CountersView> _defaultConstantCapturedCountersView;
  base::Ref<engine::LayoutElement> _countersParent;

  // Templates in the same four kinds; the rounds tutorial belongs to the turns goal.
  base::Ref<game_screen::Tutorial> _defaultTutorial;
  base::Ref<game_screen::Tutorial> _roundsTutorial;
  base::Ref<game_screen::Tutorial> _neutralTilesTutorial;
  base::Ref<game_screen::Tutorial> _defaultConstantCapturedTutorial;
  base::Ref<engine::Node> _tutorialParent;

  // The copies made by Init, both empty before it. The getter of the counters view dereferences
  // its field, so it must not be called earlier.
  base::Ref<game_screen::CountersView> _countersView;
  base::Ref<game_screen::Tutorial> _tutorial;
};

}  // namespace tessaly::game_screen
