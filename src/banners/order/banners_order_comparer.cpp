/*
 * Compares two banners by a chain of criteria, in which the first one that tells them apart
 * decides.
 */
#include "banners/order/banners_order_comparer.h"

#include "banners/analytics.h"

namespace tessaly::banners {
namespace {

template <class T>
int Sign(const T& x, const T& y) {
  // Needs nothing but `<`, so one template serves flags, dates and optionals.
  return x < y ? -1 : y < x ? 1 : 0;
}

}  // namespace

int BannersOrderComparer::Compare(const ViewRef& x, const ViewRef& y) const {
  const IBannerMetaData* left = x ? x->MetaData() : nullptr;
  const IBannerMetaData* right = y ? y->MetaData() : nullptr;
  if (!left || !right) {
    Analytics::HandledException("order_comparer", platform::HandledExceptionReason::no_data, {},
                                "banner or meta to compare is null");
    // False is less than true, so a missing side goes first, and two missing sides are equal.
    return Sign(left != nullptr, right != nullptr);
  }
  if (const int byPriority = Sign(left->OrderPriority(), right->OrderPriority())) return byPriority;
  if (const int byStart = CompareByStartDate(*left, *right)) return byStart;
  return CompareByLastIndexes(*left, *right);
}

int BannersOrderComparer::CompareByStartDate(const IBannerMetaData& x, const IBannerMetaData& y) {
  // At equal priority this can form a cycle: with A dated 1 in slot 2, B undated in slot 1 and C
  // dated 2 in slot 0, A precedes C by date, but C precedes B and B precedes A by slot.
  return x.StartDate && y.StartDate ? Sign(*x.StartDate, *y.StartDate) : 0;
}

int BannersOrderComparer::CompareByLastIndexes(const IBannerMetaData& x, const IBannerMetaData& y) {
  // An empty optional is less than any other.
  return Sign(x.Index, y.Index);
}

}  // namespace tessaly::banners
