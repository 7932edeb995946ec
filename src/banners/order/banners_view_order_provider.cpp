/*
 * Keeps the row's views sorted and writes each one's slot into its metadata. Adding and removing
 * edit the list, renumber it and only then raise the count event, so listeners find a finished
 * order. Clearing raises a count of 0 and leaves the old indexes in the metadata.
 */
#include "banners/order/banners_view_order_provider.h"

#include <algorithm>

#include "banners/analytics.h"

namespace tessaly::banners {

bool BannersViewOrderProvider::Add(const ViewRef& view) {
  if (IndexOf(view) >= 0) return false;
  // Must come before the sort, since the comparer and the renumbering both report an empty
  // reference as an error.
  DropDestroyedViews();
  _order.push_back(view);
  SortAndUpdateIndexes();
  ActiveBannersCountChanged.Raise(ActiveBannersCount());
  return true;
}

bool BannersViewOrderProvider::Add(const ViewRef& view, int& index) {
  const bool wasAdded = Add(view);
  // Looked up after the sort, so it is the final slot; a view that was already in the row gets its
  // present one.
  index = IndexOf(view);
  return wasAdded;
}

bool BannersViewOrderProvider::Remove(const ViewRef& view) {
  if (std::erase(_order, view) == 0) return false;
  DropDestroyedViews();
  // Closes the gap without a new sort: when slot 1 of three goes, the banner in slot 2 moves to 1.
  UpdateIndexes();
  ActiveBannersCountChanged.Raise(ActiveBannersCount());
  return true;
}

void BannersViewOrderProvider::Clear() {
  _order.clear();
  ActiveBannersCountChanged.Raise(0);
}

int BannersViewOrderProvider::IndexOf(const ViewRef& view) const {
  const auto place = std::find(_order.begin(), _order.end(), view);
  return place == _order.end() ? -1 : static_cast<int>(place - _order.begin());
}

// By insertion, because the standard sorts are undefined for a comparison that can be cyclic.
void BannersViewOrderProvider::SortAndUpdateIndexes() {
  for (std::size_t next = 1; next < _order.size(); ++next) {
    // A view moves left only while it goes strictly before its neighbour, so equal views keep
    // their order. The loops are bounded by the slots, so they end even when the comparison is
    // cyclic.
    for (std::size_t slot = next; slot > 0 && _comparer.Compare(_order[slot], _order[slot - 1]) < 0; --slot) {
      std::swap(_order[slot], _order[slot - 1]);
    }
  }
  UpdateIndexes();
}

void BannersViewOrderProvider::UpdateIndexes() {
  // The list starts again from empty, so its growing size is the next slot number and a dropped
  // view leaves no gap.
  for (const ViewRef& view : std::exchange(_order, {})) {
    if (IBannerMetaData* metaData = view ? view->MetaData() : nullptr) {
      metaData->Index = ActiveBannersCount();
      _order.push_back(view);
    } else {
      Analytics::HandledException("order_provider", platform::HandledExceptionReason::no_data, {},
                                  "banner or meta is null");
    }
  }
}

// No failure to report: their own removal is merely due at the end of the frame.
void BannersViewOrderProvider::DropDestroyedViews() {
  std::erase_if(_order, [](const ViewRef& view) { return !view; });
}

}  // namespace tessaly::banners
