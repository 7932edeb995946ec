/*
 * Stacks a block's visible rows from the top down and sizes the block's node to fit them. Two
 * lists carry the state: all rows, filled once through the subclass's `PopulateItemsList`, and the
 * visible ones, kept in that same order. Initialising, showing or hiding a row, and a row's resize
 * all end in the same two steps, first the height and then the positions. Listeners of
 * `MenuBlockSizeChanged` are therefore told the new height before the rows move.
 */
#include "ui/menu/items_menu_block.h"

#include <algorithm>

#include "base/errors.h"
#include "engine/math/scalar.h"
#include "engine/scene/node.h"

namespace tessaly::ui {

void ItemsContainerSettings::Describe(base::Fields& fields) {
  fields.Optional("top", Top);
  fields.Optional("bottom", Bottom);
  fields.Optional("padding", Padding);
}

void ItemsMenuBlock::Describe(base::Fields& fields) {
  fields.Optional("containerSettings", _containerSettings);
}

void ItemsMenuBlock::Initialize() {
  // The flag is set before any work, so a second call ends here and no row is subscribed twice.
  if (std::exchange(_isInitialized, true)) return;
  PopulateItemsList(_allItems);
  for (const auto& item : _allItems) {
    item->SetActive(true);
    item->ItemSizeChanged.Subscribe(this, &ItemsMenuBlock::OnItemSizeChanged);
  }
  _activeItems = _allItems;
  UpdateRoundings();
  ApplyActualSize();
  PlaceItemsInOrder();
}

void ItemsMenuBlock::SetActive(SettingsMenuItem& item, bool isActive) {
  // The index counts the visible rows that precede this one in the full list, so it is both where
  // a visible row stands and where a hidden one belongs. With rows A, B, C and only A and C
  // visible, B and C both give 1: C is found there, while B is not and would go in before C. A row
  // of another block throws here, before anything has changed.
  const auto place = _activeItems.begin() + CalculateActiveIndex(item);
  const bool isListed = place != _activeItems.end() && place->Get() == &item;
  // The row's own flag is compared too, since it can differ from the list. Such a row skips both
  // branches below and only has its node brought into line.
  if (isListed == isActive && item.IsActive() == isActive) return;

  if (isActive && !isListed) {
    _activeItems.insert(place, &item);
    item.ItemSizeChanged.Subscribe(this, &ItemsMenuBlock::OnItemSizeChanged);
  } else if (!isActive && isListed) {
    _activeItems.erase(place);
    item.ItemSizeChanged.Unsubscribe(this, &ItemsMenuBlock::OnItemSizeChanged);
  }
  // Showing a row shows its separator, which the rounding then takes from the last row again.
  item.SetActive(isActive);
  UpdateRoundings();
  ApplyActualSize();
  PlaceItemsInOrder();
}

std::ptrdiff_t ItemsMenuBlock::IndexOf(const SettingsMenuItem& item) const {
  const auto found = std::ranges::find(_allItems, &item, &base::Ref<SettingsMenuItem>::Get);
  if (found == _allItems.end()) throw base::ArgumentError(item.GetNode().Path() + " is no row of " + GetNode().Path());
  return found - _allItems.begin();
}

std::ptrdiff_t ItemsMenuBlock::CalculateActiveIndex(const SettingsMenuItem& item) const {
  const std::ptrdiff_t index = IndexOf(item);
  return std::ranges::count_if(_activeItems, [&](const auto& active) { return IndexOf(*active) < index; });
}

void ItemsMenuBlock::OnItemSizeChanged(SettingsMenuItem& /*item*/, engine::Vec2 /*newSize*/) {
  ApplyActualSize();
  PlaceItemsInOrder();
}

void ItemsMenuBlock::UpdateRoundings() {
  using enum ButtonRounding;
  for (const auto& item : _activeItems) {
    const bool isFirst = item == _activeItems.front();
    const bool isLast = item == _activeItems.back();
    item->ApplyRounding(isFirst ? (isLast ? Around : Top) : (isLast ? Bottom : None));
  }
}

float ItemsMenuBlock::RecalculateHeight() const {
  float height = _containerSettings.Top + _containerSettings.Bottom;
  // Each row brings a gap with it, and the one after the last row is taken off again below.
  // Margins of 10 and 10, a gap of 4 and rows of 50 and 60 give 20 + 54 + 64 - 4 = 134.
  for (const auto& item : _activeItems) height += item->ItemTransform().Size().y + _containerSettings.Padding;
  return _activeItems.empty() ? height : height - _containerSettings.Padding;
}

void ItemsMenuBlock::ApplyActualSize() {
  const float height = RecalculateHeight();
  if (engine::Approximately(height, GetNode().Size().y)) return;
  GetNode().SetSize(engine::Axis::Vertical, height);
  MenuBlockSizeChanged.Raise(*this, height);
}

void ItemsMenuBlock::PlaceItemsInOrder() {
  if (_activeItems.empty()) return;
  // All rows take the x of the first visible one. Going down is negative y: with a top margin of
  // 10, a gap of 4 and a first row of 50, the rows start at -10 and -64.
  engine::Vec2 position{_activeItems.front()->ItemTransform().AnchoredPosition().x, -_containerSettings.Top};
  for (const auto& item : _activeItems) {
    item->ItemTransform().SetAnchoredPosition(position);
    position.y -= item->ItemTransform().Size().y + _containerSettings.Padding;
  }
}

void PlainMenuBlock::PopulateItemsList(Items& targetList) {
  targetList = GetNode().GetComponentsInChildren<SettingsMenuItem>();
}

}  // namespace tessaly::ui
