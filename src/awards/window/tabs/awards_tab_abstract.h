#pragma once

#include "awards/window/list/scroller_contracts.h"
#include "awards/window/rows/row_data.h"

namespace tessaly::engine {
class CanvasGroup;
}
namespace tessaly::ui {
class SafeAreaContent;
}

namespace tessaly::awards {

class AwardsManager;
class AwardsRowAbstract;
class AwardsTabHeaderRow;
class AwardsTabSpaceRow;
class EmptyRowView;
class RetryRowView;
class ZorScrollV2;

/// A page of the awards window. It turns the collection into the rows of its list: sections of awards under year
/// headers, or one notice.
class AwardsTabAbstract : public engine::Component, public IScrollerDataProvider {
 public:
  void Describe(base::Fields& fields) override;

  int GetCount() const override { return static_cast<int>(_items.size()); }
  base::Ref<AScrollerRowItem> GetItemReference(int index) const override;
  void FillItem(AScrollerRowItem& row, int index) override;

  /// Builds the list unless it is shown already, and answers whether it did.
  bool OnShow();
  /// Gives back every row, and so every picture.
  void OnHide();
  bool IsShowed() const { return _isShowed; }
  /// Chooses the content and builds the list, for the present orientation.
  void SetupScroller();
  void ResetScroller();

  /// With a safe area, the list ends with a gap as high as its bottom inset.
  void SetSafeAreaData(bool use, const base::Ref<ui::SafeAreaContent>& safeArea);
  /// Inside the island, notices are only as high as their content.
  void SetInnerMode(bool isInnerMode) { _isInnerMode = isInnerMode; }

  const std::vector<RowDescription>& Items() const { return _items; }
  ZorScrollV2& Scroller() const { return *_scroller; }
  engine::CanvasGroup& Group() const { return *_canvasGroup; }
  float Width() const { return GetNode().Size().x; }
  float GetContentHeight() const;

 protected:
  enum class Content { Awards, EmptyNotice, RetryNotice };

  /// The gaps around the sections.
  struct Spacing {
    int BeforeFirstSection = 16;
    int FinishSectionBeforeNew = 24;
    int AfterHeader = 16;
    int BetweenRows = 24;
    int AfterLastSection = 24;
  };

  virtual Content ChooseContent() const = 0;
  /// Calls `AddSection` for each year.
  virtual void SetupScrollerContent() = 0;
  virtual Spacing GetSpacing() const { return {}; }

  void AddSection(int year, const AwardList& awards);
  bool IsInnerMode() const { return _isInnerMode; }

  base::Ref<AwardsManager> Manager;

 private:
  int CountInRow() const;
  float HeaderOffsets() const;
  void AddAwards();

  base::Ref<AwardsTabHeaderRow> _headerTemplate;
  base::Ref<AwardsTabSpaceRow> _spaceTemplate;
  base::Ref<EmptyRowView> _emptyTemplate;
  base::Ref<RetryRowView> _retryTemplate;
  base::Ref<AwardsRowAbstract> _rowTemplate;
  float _headerLeftRightSize = 16;
  float _headerLeftRightSizeTablet = 20;
  float _headerLeftRightSizeTabletInner = 16;
  /// The side paddings of a row of awards, and the gap between its cells.
  engine::Insets _offsets;
  engine::Insets _offsetsTablet;
  float _space = 0;
  int _countInRowPortrait = 3;
  int _countInRowLandscape = 3;
  int _countInRowInnerPortrait = 3;
  int _countInRowInnerLandscape = 4;
  base::Ref<ZorScrollV2> _scroller;
  base::Ref<engine::CanvasGroup> _canvasGroup;

  std::vector<RowDescription> _items;
  std::shared_ptr<IScrollerFactory> _rowsFactory;
  base::Ref<ui::SafeAreaContent> _safeAreaContent;
  bool _isInnerMode = false;
  bool _isShowed = false;
};

}  // namespace tessaly::awards
