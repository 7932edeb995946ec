/*
 * Lays out a row's awards as cells of equal width and hands each award to its cell. Cells are made
 * on first need and stay with the row, so a row that comes back from its pool fills them again.
 */
#include "awards/window/rows/award_rows.h"

#include "awards/window/palette.h"
#include "awards/window/rows/awards_cell_abstract.h"
#include "ui/gradients/ui_gradient.h"

namespace tessaly::awards {

void AwardsRowAbstract::Describe(base::Fields& fields) {
  AScrollerRowItem::Describe(fields);
  fields.Optional("anchorMax", _anchorMax);
  fields.Optional("anchorMin", _anchorMin);
  fields.Required("cellTemplate", _cellTemplate);
  fields.Required("contentParent", _contentParent);
  fields.Required("height", _height);
}

void AwardsRowAbstract::OnRelease() {
  AScrollerRowItem::OnRelease();
  // Lets the cells give their pictures back while the row waits in its pool.
  for (const auto& cell : _cells) cell->Deactivate();
}

void AwardsRowAbstract::SetData(const AwardsRowData& rowData, float maxWidth, engine::Insets paddings, float space) {
  SetHeight(_height);
  // A maxWidth of 360, paddings of 20 on each side, a space of 10 and 3 in a row give 100, with
  // cells at 20, 130 and 240. CountInRow must not be 0. A row with fewer awards keeps this width.
  const float width = (maxWidth - paddings.Total().x - space * (rowData.CountInRow - 1)) / rowData.CountInRow;
  for (std::size_t index = 0; index < rowData.Awards.size(); ++index) {
    const bool isNew = index == _cells.size();
    if (isNew) _cells.push_back(&engine::Instantiate(*_cellTemplate, _contentParent));
    AwardsCellAbstract& cell = *_cells[index];
    // Placed first: a cached picture arrives inside the call, and its texts wrap at the cell's width.
    cell.GetNode().SetAnchors(_anchorMin, _anchorMax);
    cell.GetNode().SetAnchoredPosition({paddings.left + (space + width) * index, 0});
    cell.GetNode().SetSizeDelta({width, 0});
    // A used cell may still hold a picture, which SetNewData gives back first.
    isNew ? cell.SetData(rowData.Awards[index]) : cell.SetNewData(rowData.Awards[index]);
  }
  for (std::size_t index = rowData.Awards.size(); index < _cells.size(); ++index) _cells[index]->Deactivate();
}

void ChallengeRowView::Describe(base::Fields& fields) {
  AwardsRowAbstract::Describe(fields);
  fields.Required("gradient", _gradient);
}

void ChallengeRowView::SetData(const AwardsRowData& rowData, float maxWidth, engine::Insets paddings, float space) {
  // Read at each fill, so a row takes on a changed theme when it is next filled.
  _gradient->Color1 = Palette::Of(PaletteKeys::awards_dc_background_row_top);
  _gradient->Color2 = Palette::Of(PaletteKeys::awards_dc_background_row_down);
  _gradient->ManualUpdate();
  AwardsRowAbstract::SetData(rowData, maxWidth, paddings, space);
}

}  // namespace tessaly::awards
