/*
 * Shows one editable tile and recycles such tiles through a pool. A cell's `_tile` holds the
 * letter and the reveal round, and the setters change it together with the labels, so the two stay
 * in step. The pool wipes a cell when it comes back, not when it is taken.
 */
#include "level_tools/editor/cell.h"

#include "base/unicode.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "game/board/cell_config.h"
#include "level_tools/editor/editor_controller.h"

namespace tessaly::level_tools {

void LevelGeneratorCell::Describe(base::Fields& fields) {
  fields.Required("button", _button);
  fields.Required("letterText", _letterText);
  fields.Required("pointsText", _pointsText);
  fields.Required("letterRevealValueText", _letterRevealValueText);
  fields.Required("closedRoot", _closedRoot);
}

void LevelGeneratorCell::Init(LevelGeneratorControllerV2& controller) {
  // A recycled cell is initialised again for each new grid; without this check it would subscribe
  // to its button once more each time.
  if (_cellConfig) return;
  _cellConfig = controller.CellConfig();
  _button->Clicked.Subscribe(&controller, [&controller, self = base::Ref(this)] { controller.OpenTilesPopup(*self); });
}

void LevelGeneratorCell::Show(bool pointsEnabled) {
  SetLetterRevealValue(_tile.RevealRound);
  UpdatePointsText(pointsEnabled);
}

void LevelGeneratorCell::SetLetter(char32_t letter) {
  _tile.Letter = letter;
  // An empty tile needs no points, so clearing a cell works even before `Init` has set
  // `_cellConfig`. Any other letter needs `Init` first.
  const bool isEmpty = letter == U'\0';
  _letterText->SetText(isEmpty ? "" : base::ToUtf8(base::ToUpper(letter)));
  _pointsText->SetText(isEmpty ? ""
                               : std::to_string(_cellConfig->GetPointsForLetter(static_cast<char16_t>(letter), true)));
}

void LevelGeneratorCell::SetLetterRevealValue(int round) {
  _tile.RevealRound = round;
  _letterRevealValueText->SetText(std::to_string(round));
  // The cover shows from round 1 up; round 0 means the tile starts open.
  _closedRoot->SetActive(round > 0);
}

void LevelGeneratorCell::UpdatePointsText(bool pointsEnabled) {
  // Only hides or shows the label. Its text is kept up to date by `SetLetter`, so switching points
  // on needs no new lookup.
  _pointsText->GetNode().SetActive(pointsEnabled);
}

void LevelGeneratorPool::Describe(base::Fields& fields) {
  fields.Required("cellTemplate", _cellTemplate);
  fields.Required("cellsRoot", _cellsRoot);
}

void LevelGeneratorPool::ReleaseCell(LevelGeneratorCell& cell) {
  // Must come before the return, since `onTake` only activates the node and would hand out the old
  // letter and round.
  cell.SetLetterRevealValue(0);
  cell.SetLetter(U'\0');
  _cellPool->Return(&cell);
}

void LevelGeneratorPool::OnCreate() {
  using Pool = engine::ObjectPool<LevelGeneratorCell>;
  Pool::Settings settings;
  // The pool is a member, so its callbacks cannot outlive this.
  settings.create = [this] { return base::Ref(&engine::Instantiate(*_cellTemplate, &GetNode())); };
  settings.onTake = [](LevelGeneratorCell& cell) { cell.GetNode().SetActive(true); };
  settings.onReturn = [this](LevelGeneratorCell& cell) {
    cell.GetNode().SetActive(false);
    cell.GetNode().SetParent(_cellsRoot, engine::Keep::Local);
  };
  // Room for the last size listed, 6x6 with 36 tiles, which is also the largest.
  settings.initialCapacity = LevelGeneratorConstants::AvailableSizes.back().Tiles();
  _cellPool = std::make_unique<Pool>(std::move(settings));
}

}  // namespace tessaly::level_tools
