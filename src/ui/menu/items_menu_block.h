#pragma once

#include <vector>

#include "ui/menu/settings_menu_item.h"

namespace tessaly::ui {

struct ItemsContainerSettings {
  /// The margins above the first row and below the last, and the gap between rows.
  float Top = 0;
  float Bottom = 0;
  float Padding = 0;

  void Describe(base::Fields& fields);
};

/// A card of rows. It stacks the visible ones, rounds the outer corners and sets its own height. The rows are anchored
/// to its top and have their pivot there.
class ItemsMenuBlock : public engine::Component {
 public:
  using Items = std::vector<base::Ref<SettingsMenuItem>>;

  base::Event<ItemsMenuBlock&, float> MenuBlockSizeChanged;

  void Describe(base::Fields& fields) override;

  /// Shows all rows, once. A subclass hides some after calling this.
  virtual void Initialize();
  /// Throws `base::ArgumentError` for a row of another block.
  void SetActive(SettingsMenuItem& item, bool isActive);

  const Items& AllItems() const { return _allItems; }
  /// The visible rows, in the order of all.
  const Items& ActiveItems() const { return _activeItems; }

 protected:
  virtual void PopulateItemsList(Items& targetList) = 0;

 private:
  std::ptrdiff_t IndexOf(const SettingsMenuItem& item) const;
  std::ptrdiff_t CalculateActiveIndex(const SettingsMenuItem& item) const;
  void OnItemSizeChanged(SettingsMenuItem& item, engine::Vec2 newSize);
  void UpdateRoundings();
  float RecalculateHeight() const;
  void ApplyActualSize();
  void PlaceItemsInOrder();

  ItemsContainerSettings _containerSettings;
  Items _allItems;
  Items _activeItems;
  bool _isInitialized = false;
};

/// A block of the rows below its node, for a card that needs no code of its own. It initialises itself at its start.
class PlainMenuBlock final : public ItemsMenuBlock {
 private:
  void Start() override { Initialize(); }
  void PopulateItemsList(Items& targetList) override;
};

}  // namespace tessaly::ui
