#pragma once

#include <vector>

#include "banners/order/banners_order_comparer.h"

namespace tessaly::banners {

class IBannersCountProvider {
 public:
  /// Raised with the new count, when the order and the indexes are up to date.
  base::Event<int> ActiveBannersCountChanged;

  virtual ~IBannersCountProvider() = default;

  virtual int ActiveBannersCount() const = 0;
};

/// The banners in the row, from left to right. Each one's metadata holds its slot.
class IBannersViewOrderProvider : public IBannersCountProvider {
 public:
  virtual const std::vector<ViewRef>& Order() const = 0;
  /// False, and no event, when the view is there already.
  virtual bool Add(const ViewRef& view) = 0;
  /// Also gives the view's slot, or -1 when it was dropped for lack of metadata.
  virtual bool Add(const ViewRef& view, int& index) = 0;
  /// The view keeps its last index.
  virtual bool Remove(const ViewRef& view) = 0;
  virtual void Clear() = 0;

  void Dispose() { Clear(); }
};

class BannersViewOrderProvider final : public IBannersViewOrderProvider {
 public:
  int ActiveBannersCount() const override { return static_cast<int>(_order.size()); }
  const std::vector<ViewRef>& Order() const override { return _order; }
  bool Add(const ViewRef& view) override;
  bool Add(const ViewRef& view, int& index) override;
  bool Remove(const ViewRef& view) override;
  void Clear() override;

 private:
  int IndexOf(const ViewRef& view) const;
  void SortAndUpdateIndexes();
  /// Drops, with a report, what cannot be numbered.
  void UpdateIndexes();
  void DropDestroyedViews();

  std::vector<ViewRef> _order;
  BannersOrderComparer _comparer;
};

}  // namespace tessaly::banners
