/*
 * Lays out a notice in two passes. `LayOutWidth` fixes the width of the row and its block, then
 * `LayOutHeight` stacks the title and description by their preferred heights, places the block and
 * sets the row's height. The texts must be in their labels before the second pass, which measures
 * them.
 */
#include "awards/window/rows/notice_row_view.h"

#include "engine/text/label.h"
#include "presentation/labels/localized_text_component.h"

namespace tessaly::awards {

using engine::Axis;

void NoticeRowView::Describe(base::Fields& fields) {
  AScrollerRowItem::Describe(fields);
  fields.Required("title", _title);
  fields.Required("description", _description);
  fields.Required("centralBlock", _centralBlock);
  fields.Optional("spaceBeforeText", _spaceBeforeText);
  fields.Optional("spaceBetweenTexts", _spaceBetweenTexts);
  fields.Optional("autoSizeYOffset", _autoSizeYOffset);
  fields.Optional("manualSizePercent", _manualSizePercent);
  fields.Optional("xOffset", _xOffset);
  fields.Optional("manualSizeXPreferred", _manualSizeXPreferred);
}

void NoticeRowView::LayOutWidth(bool isAutoSize) {
  // The list gives the row this width only at the end of the frame.
  const float width = GetNode().Parent()->Size().x;
  GetNode().SetSize(Axis::Horizontal, width);
  // With the default values, a row 375 wide gets margins of max(32, 80) = 80, which leaves 295 for
  // the block, and a row 320 wide gets 32. An auto-sized row keeps 32 at any width.
  const float margins = isAutoSize ? 2 * _xOffset : std::max(2 * _xOffset, width - _manualSizeXPreferred);
  _centralBlock->SetSizeDelta({-margins, _centralBlock->SizeDelta().y});
  for (const auto& text : _centralBlock->GetComponentsInChildren<presentation::LocalizedTextComponent>()) {
    text->EnsureStarted();
  }
}

void NoticeRowView::LayOutHeight(std::optional<float> height) {
  // Puts a node `top` below its anchor and returns its bottom edge, from which the next one is
  // placed. Upwards is positive, hence the minus.
  const auto place = [](engine::Node& node, float top, float size) {
    node.SetAnchoredPosition({node.AnchoredPosition().x, -top});
    node.SetSize(Axis::Vertical, size);
    return top + size;
  };
  const float titleBottom = place(_title->GetNode(), _spaceBeforeText, _title->PreferredHeight());
  const float block = place(_description->GetNode(), titleBottom + _spaceBetweenTexts, _description->PreferredHeight());
  // With a height of 600 and a block of 200, 400 are free and 0.42 of them, 168, lie above.
  // Without a height, 72 lie above and below, and the row becomes 344 high.
  place(*_centralBlock, height ? (*height - block) * _manualSizePercent : _autoSizeYOffset, block);
  SetHeight(height.value_or(block + 2 * _autoSizeYOffset));
}

void EmptyRowView::SetupView(const EmptyRowData& data) {
  LayOutWidth(!data.Height);
  LayOutHeight(data.Height);
}

}  // namespace tessaly::awards
