#pragma once

#include <any>
#include <memory>
#include <vector>

#include "base/ref.h"
#include "daily_challenge/calendar/month_pager.h"
#include "daily_challenge/data/cell_data.h"

namespace tessaly::engine {
class HorizontalLayoutGroup;
class LayoutElement;
class Node;
}  // namespace tessaly::engine

// A pager cell that shows a row of small items, each from one element template. The calendar shows no rows; another
// list of the module's may.
namespace tessaly::daily_challenge {

class SerializedFloat;
class SerializedLayoutGroupSettings;

/// A row's record: one object for each item, handed to the item's element as it is.
class DailyChallengeAbstractRowData : public ICellData {
 public:
  std::vector<std::any> Data;
};

/// One item of a row.
class DailyChallengeAbstractScrollRowElement : public engine::Component {
 public:
  base::Ref<engine::LayoutElement> LayoutElement;

  void Describe(base::Fields& fields) override;
  virtual void SetData(const std::any& data) = 0;
  /// Once, when the row makes the element.
  virtual void Init() {}
};

/// Lays out its items side by side, each square at the device's item size, reusing the elements it made before.
class DailyChallengeScrollRow : public DailyChallengeAbstractScrollElement {
 public:
  void Describe(base::Fields& fields) override;
  /// A record that is no row's puts the row away.
  void SetData(std::shared_ptr<ICellData> data) override;
  void WillRecycle() override;
  const std::vector<base::Ref<DailyChallengeAbstractScrollRowElement>>& Elements() const { return _templateInstances; }

 protected:
  virtual void RefreshCellView();

 private:
  DailyChallengeAbstractScrollRowElement& TakeElement();

  base::Ref<DailyChallengeAbstractScrollRowElement> _cellViewTemplate;
  base::Ref<engine::Node> _cellParent;
  base::Ref<engine::HorizontalLayoutGroup> _layoutGroup;
  base::Ref<engine::LayoutElement> _layoutElement;
  base::Ref<SerializedFloat> _itemSize;
  base::Ref<SerializedLayoutGroupSettings> _layoutGroupSettings;
  std::vector<base::Ref<DailyChallengeAbstractScrollRowElement>> _templateInstances;
  std::shared_ptr<DailyChallengeAbstractRowData> _data;
};

}  // namespace tessaly::daily_challenge
