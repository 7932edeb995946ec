/*
 * Builds a stage's postcard as a grid of covered pieces, of which at most one can be clicked. The
 * card's Setup throws away the old pieces, instantiates one per level from the template and passes
 * the click callback on to them. Each piece keeps its own copy of its level, and CompleteCount
 * reads those copies, so a change in progress shows only after another Setup.
 */
#include "liveops/postcard/postcard_card.h"

#include <cmath>
#include <string>

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"

namespace tessaly::liveops {

void PostcardLevelView::Describe(base::Fields& fields) {
  fields.Required("button", _button);
  fields.Required("cover", _cover);
  fields.Optional("number", _number);
  fields.Optional("current", _current);
}

void PostcardLevelView::Setup(const LiveOpsLevel& level, bool isCurrent,
                              std::function<void(PostcardLevelView&)> onClick) {
  _level = level;
  _isCurrent = isCurrent;
  _onClick = std::move(onClick);
  _cover->SetActive(!level.IsComplete());
  if (_current) _current->SetActive(isCurrent);
  if (_number) _number->SetText(std::to_string(level.LevelNum));
  _button->SetInteractable(isCurrent);
  // Setup may run again on the same view, so the old subscription goes first and a click is
  // handled once.
  _button->Clicked.UnsubscribeAll(this);
  _button->Clicked.Subscribe(this, &PostcardLevelView::OnClick);
}

void PostcardLevelView::OnClick() {
  if (!_isCurrent || !_onClick) return;
  // The copy keeps the function alive during the call, even if the callback runs Setup again and
  // replaces `_onClick`.
  const auto callback = _onClick;
  callback(*this);
}

void PostcardCard::Describe(base::Fields& fields) {
  fields.Required("picture", _picture);
  fields.Required("grid", _grid);
  fields.Required("cellTemplate", _cellTemplate);
  fields.Optional("dim", _dim);
}

void PostcardCard::Setup(std::int32_t stage, const std::vector<const LiveOpsLevel*>& levels,
                         base::Ref<engine::Sprite> picture, bool isPlayable,
                         std::function<void(PostcardLevelView&)> onClick) {
  _stage = stage;
  for (const auto& cell : _cells) {
    if (cell) cell->GetNode().Destroy();
  }
  _cells.clear();
  // Without a new picture the card keeps the sprite it had.
  if (picture) _picture->SetSprite(picture);
  if (_dim) _dim->SetActive(!isPlayable && CompleteCount() == 0);
  // Square counts make whole rows: 9 levels are 3 × 3.
  const std::int32_t count = std::int32_t(levels.size());
  // At least one column keeps the division below valid for an empty list, which gives 0 rows and
  // skips the loop. 5 levels give round(2.24) = 2 columns and (5 + 1) / 2 = 3 rows, the last one
  // partly filled.
  const std::int32_t columns = std::max(1, std::int32_t(std::lround(std::sqrt(double(count)))));
  const std::int32_t rows = (count + columns - 1) / columns;
  bool currentGiven = false;
  for (std::int32_t i = 0; i < count; ++i) {
    const LiveOpsLevel& level = *levels[std::size_t(i)];
    PostcardLevelView& cell = engine::Instantiate(*_cellTemplate, _grid);
    engine::Node& node = cell.GetNode();
    node.SetActive(true);
    const float column = float(i % columns), row = float(i / columns);
    // Anchors are fractions of the grid with y growing upwards, so row 0 lies at the top. In a 3 ×
    // 3 grid, i = 4 is column 1, row 1 and spans 1/3 to 2/3 both ways. The zero size delta and
    // position below make the cell fill exactly that area.
    node.SetAnchors({column / float(columns), 1 - (row + 1) / float(rows)},
                    {(column + 1) / float(columns), 1 - row / float(rows)});
    node.SetSizeDelta({0, 0});
    node.SetAnchoredPosition({0, 0});
    // The first level not yet complete is the current one; a card that isn't playable has none.
    const bool isCurrent = isPlayable && !currentGiven && !level.IsComplete();
    currentGiven = currentGiven || isCurrent;
    cell.Setup(level, isCurrent, onClick);
    _cells.push_back(&cell);
  }
  // CompleteCount reads the cells, so this has to follow the loop. A card that can't be played
  // stays undimmed once one of its levels is won.
  if (_dim) _dim->SetActive(!isPlayable && CompleteCount() == 0);
}

std::int32_t PostcardCard::CompleteCount() const {
  std::int32_t complete = 0;
  for (const auto& cell : _cells) complete += cell && cell->Level().IsComplete();
  return complete;
}

}  // namespace tessaly::liveops
