#pragma once

#include "engine/scene/component.h"

namespace tessaly::ui {

/// A cell that a `RecyclingScrollView` shows for one data index and lends out again when it leaves the view. Cells of
/// one template share a template id, by which recycled cells are found again: give each template its own.
class RecyclerCell : public engine::Component {
 public:
  void Describe(base::Fields& fields) override { fields.Required("templateId", _templateId); }

  int TemplateId() const { return _templateId; }
  /// For a template made in code.
  void SetTemplateId(int id) { _templateId = id; }
  /// The index the cell shows now; -1 while it waits in the recycled pile.
  int DataIndex() const { return _dataIndex; }

 private:
  friend class RecyclingScrollView;

  int _templateId = 0;
  int _dataIndex = -1;
};

}  // namespace tessaly::ui
