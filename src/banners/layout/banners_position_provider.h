/*
 * Turns a slot number into horizontal positions, computed at each call from the layout's padding,
 * banner width and spacing, so no position is stored here that a layout change could make stale.
 */
#pragma once

#include <algorithm>
#include <memory>

#include "banners/layout/banners_layout_data_provider.h"

namespace tessaly::banners {

/// Where a slot lies, from the content's left edge. A slot beyond the last lies where it would be added.
class IBannersPositionProvider {
 public:
  virtual ~IBannersPositionProvider() = default;

  virtual float GetLeftCornerPosition(int index) const = 0;
  virtual float GetRightCornerPosition(int index) const = 0;
  virtual float GetCenterPosition(int index) const = 0;
};

class BannersPositionProvider final : public IBannersPositionProvider {
 public:
  explicit BannersPositionProvider(std::shared_ptr<const IBannersLayoutDataProvider> dataProvider)
      : _dataProvider(std::move(dataProvider)) {}

  float GetLeftCornerPosition(int index) const override {
    // With padding 42, width 100 and spacing 8, slot 2 starts at 42 + 108 * 2 = 258 and has its
    // centre at 308. A negative index counts as slot 0, and there is no upper limit.
    return _dataProvider->DynamicPadding() + (Width() + _dataProvider->Spacing()) * std::max(index, 0);
  }
  float GetRightCornerPosition(int index) const override { return GetLeftCornerPosition(index) + Width(); }
  float GetCenterPosition(int index) const override { return GetLeftCornerPosition(index) + Width() / 2; }

 private:
  float Width() const { return _dataProvider->BannerSize().x; }

  std::shared_ptr<const IBannersLayoutDataProvider> _dataProvider;
};

}  // namespace tessaly::banners
