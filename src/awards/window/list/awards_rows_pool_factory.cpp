/*
 * Gives the scroller a filled row for an index, reusing a free one of the same kind where there is
 * one.
 */
#include "awards/window/list/awards_rows_pool_factory.h"

namespace tessaly::awards {

AScrollerRowItem& AwardsRowsPoolFactory::GetItem(int index) {
  const auto original = _provider->GetItemReference(index);
  const auto [pool, isNew] = _objectPools.try_emplace(original->ObjectType);
  // The first row reference of a kind becomes the template for all its copies.
  if (isNew) pool->second.Initialize(original, _parent);
  AScrollerRowItem& row = *pool->second.Collect();
  _provider->FillItem(row, index);
  return row;
}

void AwardsRowsPoolFactory::ReleaseItem(AScrollerRowItem& row) {
  _objectPools.at(row.ObjectType).Release(&row);
}

}  // namespace tessaly::awards
