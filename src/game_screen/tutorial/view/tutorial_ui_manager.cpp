/*
 * Lifts chosen parts of the match window above a dimming backdrop and later puts them back.
 * `BringToFront` gives a part one of the sorting orders below, and `RemoveCanvas` undoes it.
 * `Init` has to come first, because the window it stores is where the lifted parts are found.
 * Plates, hand, toast and tooltip are made on request and kept in references, which are tested
 * before another is made. `Hide` undoes everything in one pass, without asking which parts were in
 * use.
 */
#include "game_screen/tutorial/view/tutorial_ui_manager.h"

#include "core/extensions/nodes.h"
#include "engine/drawing/image.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "game/rules/win_condition_provider.h"
#include "game_screen/controls/sumbit_button.h"
#include "game_screen/counters/counters_view.h"
#include "game_screen/deck/answer_view.h"
#include "game_screen/deck/deck.h"
#include "game_screen/match/board.h"
#include "game_screen/tiles/cell_input_handler.h"
#include "game_screen/tutorial/tutorial.h"
#include "game_screen/tutorial/view/tutorial_hand.h"
#include "game_screen/tutorial/view/tutorial_toast.h"
#include "game_screen/tutorial/view/tutorial_tooltip.h"
#include "game_screen/window/canvas_helper.h"
#include "game_screen/window/game_ui_blocker.h"
#include "game_screen/window/game_window_components_provider.h"

namespace tessaly::game_screen {
namespace {

using CanvasHelper::BringToFront;
using CanvasHelper::RemoveCanvas;

// Higher orders lie over lower ones: the deck's plate at 2 is behind the deck at 4, the hand at 6
// is over the tiles at 5 that it points to, and the blockers at 8 are over all the rest.
constexpr int kDeckBackSortingOrder = 2;
constexpr int kSubmitSortingOrder = 2;
constexpr int kToastSortingOrder = 2;
constexpr int kCountersSortingOrder = 3;
constexpr int kAnswerSortingOrder = 3;
constexpr int kDeckSortingOrder = 4;
constexpr int kCellsSortingOrder = 5;
constexpr int kHandSortingOrder = 6;
constexpr int kAnimationSortingOrder = 7;
constexpr int kUiBlockersSortingOrder = 8;

constexpr float kBackAlpha = 0.6f;
constexpr float kBackFadeSeconds = 0.4f;

// Fills the caller's own field through the reference, which is how a repeated call finds the plate
// and leaves it alone.
void CreatePlate(base::Ref<engine::Node>& plate, const base::Ref<engine::Node>& plateTemplate, engine::Node& parent) {
  if (plate) return;
  plate = &engine::Instantiate(*plateTemplate, &parent);
  // The first sibling is drawn before the others, so the plate lies behind the parent's content.
  plate->SetAsFirstSibling();
}

/// In Arabic some pieces of the window are mirrored and some are not. A part reads the right way round under either.
void Unmirror(engine::Node& node) {
  // Under a parent mirrored to -1, a part with scale 1 has world scale -1; flipping its own x to
  // -1 brings the world scale back to 1.
  if (node.WorldScale().x < 0) node.SetScale(node.Scale() * engine::Vec2{-1, 1});
}

}  // namespace

void TutorialUiManager::Describe(base::Fields& fields) {
  fields.Required("back", _back);
  fields.Required("tutorialCounterBackTemplate", _tutorialCounterBackTemplate);
  // Only a guided tutorial needs these.
  fields.Optional("toastTemplate", _toastTemplate);
  fields.Optional("tutorialTooltipTemplate", _tutorialTooltipTemplate);
  fields.Optional("handTemplate", _handTemplate);
  fields.Optional("tutorialDeckBackTemplate", _tutorialDeckBackTemplate);
  fields.Optional("submitBackTemplate", _submitBackTemplate);
}

void TutorialUiManager::Init(GameWindowComponentsProvider& componentsProvider,
                             const game::WinConditionProvider& winConditionProvider, Tutorial& tutorial) {
  _window = &componentsProvider;
  _target = winConditionProvider.Target();
  _tutorial = &tutorial;
}

void TutorialUiManager::SetBackEnabled(bool isEnabled, base::Action onComplete) {
  _darkTween.Kill();
  _back->GetNode().SetActive(isEnabled);
  // Switching off ends here, so `onComplete` is not called for it.
  if (!isEnabled) return;
  // Starts from clear even if the backdrop was already dark, so enabling it again repeats the
  // fade.
  _back->SetColor(_back->GetColor().WithAlpha(0));
  _darkTween = engine::Tweens::Fade(_back, kBackAlpha, kBackFadeSeconds).OnComplete(std::move(onComplete));
}

void TutorialUiManager::Hide() {
  SetBackEnabled(false, {});
  // Unlocks the whole board, not just the lifted tiles, since a step may have locked any of them.
  LockCells(_window->Board().Cells(), false);
  DestroyToast();
  DestroyTooltip();
  HideAnswerArea();
  DestroyHand();
  DestroySubmitBack();
  DestroyCounterBack();
  LowerCells();
  RemoveCanvas(_window->AnimationArea());
  RemoveCanvas(_window->SumbitButton().GetNode());
  for (const auto& blocker : Blockers()) RemoveCanvas(*blocker);
  RemoveCanvasFromCounter();
}

void TutorialUiManager::RunAfterFlyLetter(base::Action action) {
  // Counts in unscaled time, so slowing or pausing the game's clock does not hold the action back.
  engine::Tweens::After(this, game::GameConstants::Animations::FlyDuration, std::move(action)).Unscaled();
}

void TutorialUiManager::BringGameViewToFront() {
  BringToFront(_window->Deck().GetNode(), kDeckSortingOrder);
  // The plate is lifted only if `CreateDeckBack` ran before this.
  if (_deckBack) BringToFront(*_deckBack, kDeckBackSortingOrder);
  BringToFront(_window->AnimationArea(), kAnimationSortingOrder);
  BringToFront(_window->AnswerView().GetNode(), kAnswerSortingOrder);
  for (const auto& blocker : Blockers()) BringToFront(*blocker, kUiBlockersSortingOrder);
}

// Undoes only part of `BringGameViewToFront`: the animation area and the blockers stay lifted
// until `Hide`.
void TutorialUiManager::HideAnswerArea() {
  RemoveCanvas(_window->AnswerView().GetNode());
  RemoveCanvas(_window->Deck().GetNode());
  DestroyDeckBack();
}

void TutorialUiManager::BringCounterToFront() {
  BringToFront(CountersParent(), kCountersSortingOrder);
}

void TutorialUiManager::RemoveCanvasFromCounter() {
  RemoveCanvas(CountersParent());
}

void TutorialUiManager::BringSumbitToFront() {
  BringToFront(_window->SumbitButton().GetNode(), kSubmitSortingOrder);
}

// The parent is lifted rather than the view itself, so that the plate, which `CreateCounterBack`
// puts beside the view, rises with it.
engine::Node& TutorialUiManager::CountersParent() const {
  return *_window->CountersView().GetNode().Parent();
}

std::vector<base::Ref<engine::Node>> TutorialUiManager::Blockers() const {
  const GameUiBlocker& all = _window->GameUiBlocker();
  return {&all.FullscreenBlocker().GetNode(), &all.ButtonsBlocker().GetNode(), &all.NavigationBlocker().GetNode()};
}

CellList TutorialUiManager::GetCellsFromIds(const std::vector<int>& indexes) const {
  CellList cells;
  // The ids are positions in the board's list. A negative one becomes a huge unsigned number, so
  // `at` rejects it like any other that is out of range.
  for (const int index : indexes) cells.push_back(_window->Board().Cells().at(static_cast<std::size_t>(index)));
  return cells;
}

void TutorialUiManager::ShowCellsInFront(const CellList& cells) {
  for (const auto& cell : cells) {
    BringToFront(cell->GetNode(), kCellsSortingOrder);
    _liftedCells.push_back(cell);
  }
}

void TutorialUiManager::LowerCells() {
  // The list is emptied before the walk, so a second call, such as `OnDestroy` after `Hide`, finds
  // nothing left to lower.
  for (const auto& cell : std::exchange(_liftedCells, {})) {
    if (cell) RemoveCanvas(cell->GetNode());
  }
}

void TutorialUiManager::LockCells(const CellList& neededCells, bool isLocked) {
  for (const auto& cell : neededCells) {
    cell->InputHandler().SetIsClickLocked(isLocked);
    cell->InputHandler().SetIsDragLocked(isLocked);
  }
}

void TutorialUiManager::CreateDeckBack() {
  CreatePlate(_deckBack, _tutorialDeckBackTemplate, _window->Deck().Container());
}

void TutorialUiManager::CreateCounterBack() {
  CreatePlate(_counterBack, _tutorialCounterBackTemplate, CountersParent());
}

void TutorialUiManager::CreateSubmitBack() {
  // Being a child of the button, this plate rises with it and needs no sorting order of its own.
  CreatePlate(_submitBack, _submitBackTemplate, _window->SumbitButton().GetNode());
}

void TutorialUiManager::DestroyDeckBack() {
  engine::Destroy(_deckBack);
}

void TutorialUiManager::DestroyCounterBack() {
  engine::Destroy(_counterBack);
}

void TutorialUiManager::DestroySubmitBack() {
  engine::Destroy(_submitBack);
}

void TutorialUiManager::CreateHand() {
  if (_hand) return;
  _hand = &engine::Instantiate(*_handTemplate, &GetNode());
  // Without a raycaster the hand takes no input, so a tap goes through to the tile beneath it.
  BringToFront(_hand->GetNode(), kHandSortingOrder, /*withRaycaster=*/false);
}

void TutorialUiManager::DestroyHand() {
  core::DestroyWithObject(_hand);
}

void TutorialUiManager::ShowHandAtCellTarget(Cell& cell, float showDelay) {
  // The hand is what lifts the tile's click lock, so without a hand the tile stays as it was.
  if (_hand) _hand->ShowHandAtCellTarget(cell, showDelay);
}

void TutorialUiManager::ShowHandAtSubmit(float showDelay) {
  if (_hand) _hand->ShowHandAtSubmit(_window->SumbitButton().GetNode(), showDelay);
}

void TutorialUiManager::CreateToast() {
  if (_toast) return;
  _toast = &engine::Instantiate(*_toastTemplate, &_window->GameFieldParent());
  _toast->SetSortingOrder(kToastSortingOrder);
  Unmirror(_toast->GetNode());
}

void TutorialUiManager::DestroyToast() {
  // The field is cleared at once while the old toast is still sinking, so `CreateToast` can
  // already make the next one.
  if (const auto toast = std::exchange(_toast, nullptr)) toast->Hide();
}

void TutorialUiManager::SetToastContent(const std::string& text, bool showLetters) {
  if (_toast) _toast->SetContent(showLetters, text);
}

void TutorialUiManager::CreateTooltip() {
  if (_tooltip) return;
  // Made through a virtual method, so a derived manager can supply another kind of tooltip.
  _tooltip = &InstantiateTooltip(_window->CountersView().GetNode());
  _tooltip->SetSortingOrder(kCountersSortingOrder);
  Unmirror(_tooltip->GetNode());
}

TutorialTooltip& TutorialUiManager::InstantiateTooltip(engine::Node& parent) const {
  return engine::Instantiate(*_tutorialTooltipTemplate, &parent);
}

void TutorialUiManager::DestroyTooltip() {
  core::DestroyWithObject(_tooltip);
}

// Both `CreateTooltip` and `CreateCounterBack` must have run, as neither part is tested for here.
void TutorialUiManager::SetTooltipContent(const std::string& text, base::Action onComplete) {
  // The width comes first, as it decides where the lines break.
  _tooltip->SetBodyWidth(_counterBack->Size().x);
  _tooltip->SetContent(text, std::move(onComplete));
}

}  // namespace tessaly::game_screen
