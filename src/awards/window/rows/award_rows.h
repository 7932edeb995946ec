#pragma once

#include "awards/window/list/scroller_contracts.h"
#include "awards/window/rows/row_data.h"

namespace tessaly::ui {
class UIGradient;
}

namespace tessaly::awards {

class AwardsCellAbstract;

/// Cells of equal width side by side. It keeps the cells it has made, and hides those that it does not need.
class AwardsRowAbstract : public AScrollerRowItem {
 public:
  void Describe(base::Fields& fields) override;
  void OnRelease() override;

  virtual void SetData(const AwardsRowData& rowData, float maxWidth, engine::Insets paddings, float space);

 private:
  engine::Vec2 _anchorMax{0, 1};
  engine::Vec2 _anchorMin{0, 0};
  base::Ref<AwardsCellAbstract> _cellTemplate;
  base::Ref<engine::Node> _contentParent;
  float _height = 0;
  std::vector<base::Ref<AwardsCellAbstract>> _cells;
};

/// A shelf of cups.
class ChallengeRowView final : public AwardsRowAbstract {
 public:
  void Describe(base::Fields& fields) override;
  void SetData(const AwardsRowData& rowData, float maxWidth, engine::Insets paddings, float space) override;

 private:
  base::Ref<ui::UIGradient> _gradient;
};

class EventRowView final : public AwardsRowAbstract {};

}  // namespace tessaly::awards
