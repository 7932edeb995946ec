/*
 * Shows a record's items as a row of elements drawn from a pool that belongs to the row. SetData
 * sizes the row and calls RefreshCellView, which hides the whole pool and then takes one element
 * for each item. An element's active flag is the only mark of whether it is in use, so hiding it
 * is what returns it to the pool.
 */
#include "daily_challenge/calendar/scroll_row.h"

#include "daily_challenge/screens/serialized_values.h"
#include "engine/layout/layout_element_component.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace tessaly::daily_challenge {

void DailyChallengeAbstractScrollRowElement::Describe(base::Fields& fields) {
  fields.Required("layoutElement", LayoutElement);
}

void DailyChallengeScrollRow::Describe(base::Fields& fields) {
  DailyChallengeAbstractScrollElement::Describe(fields);
  fields.Required("cellViewTemplate", _cellViewTemplate);
  fields.Required("cellParent", _cellParent);
  fields.Required("layoutGroup", _layoutGroup);
  fields.Required("layoutElement", _layoutElement);
  fields.Required("itemSize", _itemSize);
  fields.Required("layoutGroupSettings", _layoutGroupSettings);
}

void DailyChallengeScrollRow::SetData(std::shared_ptr<ICellData> data) {
  // A null record or one of another type leaves `_data` null, so the row must stop here:
  // RefreshCellView reads `_data` without a check.
  _data = std::dynamic_pointer_cast<DailyChallengeAbstractRowData>(std::move(data));
  if (!_data) {
    WillRecycle();
    return;
  }
  const float size = _itemSize->Value();
  _layoutElement->SetMinHeight(size);
  _layoutElement->SetPreferredHeight(size);
  _layoutGroup->SetSpacing(_layoutGroupSettings->Value().spacing);
  RefreshCellView();
}

void DailyChallengeScrollRow::RefreshCellView() {
  // Elements left over from the row's last record would otherwise stay beside the new ones.
  WillRecycle();
  const float size = _itemSize->Value();
  for (const std::any& item : _data->Data) {
    DailyChallengeAbstractScrollRowElement& element = TakeElement();
    element.SetData(item);
    // Activation also claims the element. If it stayed inactive, TakeElement would hand the same
    // one out for the next item.
    element.GetNode().SetActive(true);
    if (const auto layout = element.LayoutElement) {
      layout->SetMinWidth(size);
      layout->SetPreferredWidth(size);
      layout->SetMinHeight(size);
      layout->SetPreferredHeight(size);
    }
  }
}

// Gives the first inactive element, or makes one when all are in use. Rows of 5, 3 and then 7
// items make 5 elements, none, and then 2 more; the pool never shrinks.
DailyChallengeAbstractScrollRowElement& DailyChallengeScrollRow::TakeElement() {
  for (const auto& element : _templateInstances)
    if (element && !element->GetNode().IsActive()) return *element;
  auto& element = engine::Instantiate(*_cellViewTemplate, _cellParent);
  element.Init();
  _templateInstances.push_back(&element);
  return element;
}

void DailyChallengeScrollRow::WillRecycle() {
  for (const auto& element : _templateInstances)
    if (element) element->GetNode().SetActive(false);
}

}  // namespace tessaly::daily_challenge
