/*
 * Joins a data provider to reusable rows, so that a scroller can ask for them by index alone.
 */
#pragma once

#include <map>

#include "awards/window/list/scroller_contracts.h"

namespace tessaly::awards {

/// Keeps one pool for each kind of row.
class AwardsRowsPoolFactory final : public IScrollerFactory {
 public:
  void InitializeFactory(base::Ref<IScrollerDataProvider> provider) override { _provider = std::move(provider); }
  AScrollerRowItem& GetItem(int index) override;
  void ReleaseItem(AScrollerRowItem& row) override;
  // Needed before the first `GetItem`: a pool keeps the parent it was made with, so a later change
  // reaches only new kinds.
  void SetParent(base::Ref<engine::Node> parent) override { _parent = std::move(parent); }

 private:
  base::Ref<IScrollerDataProvider> _provider;
  base::Ref<engine::Node> _parent;
  // Keyed by `ObjectType`, which must not change while a row is out, since its release looks up
  // the pool by it.
  std::map<std::string, Pooling<AScrollerRowItem>> _objectPools;
};

}  // namespace tessaly::awards
