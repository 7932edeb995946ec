#pragma once

#include "awards/window/list/scroller_contracts.h"
#include "awards/window/rows/row_data.h"

namespace tessaly::engine {
class Label;
}

namespace tessaly::awards {

/// What a tab shows instead of awards: a block of a picture, a title and a description, a little above the middle.
class NoticeRowView : public AScrollerRowItem {
 public:
  void Describe(base::Fields& fields) override;

 protected:
  explicit NoticeRowView(float spaceBeforeText) : _spaceBeforeText(spaceBeforeText) {}

  /// In this order, because the texts wrap at the block's width. Without a `height` the row fits its content.
  void LayOutWidth(bool isAutoSize);
  void LayOutHeight(std::optional<float> height);

  base::Ref<engine::Label> _title;
  base::Ref<engine::Label> _description;

 private:
  base::Ref<engine::Node> _centralBlock;
  float _spaceBeforeText;
  float _spaceBetweenTexts = 8;
  float _autoSizeYOffset = 72;
  /// The share of the free height that lies above the block.
  float _manualSizePercent = 0.42f;
  float _xOffset = 16;
  float _manualSizeXPreferred = 295;
};

/// Says that there is no award yet.
class EmptyRowView final : public NoticeRowView {
 public:
  EmptyRowView() : NoticeRowView(109) {}

  void SetupView(const EmptyRowData& data);
};

}  // namespace tessaly::awards
