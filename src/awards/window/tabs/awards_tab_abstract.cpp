/*
 * Turns the awards into a flat list of row descriptions and serves them to the scroller.
 * `SetupScroller` asks the derived tab for the kind of content, fills `_items` with sections or a
 * single notice, and hands the tab to the scroller as its data provider. The scroller's side then
 * works by index: `GetItemReference` names the template for a row and `FillItem` writes the data
 * into it. Both read `_items`, so a change of content or orientation needs another
 * `SetupScroller`.
 */
#include "awards/window/tabs/awards_tab_abstract.h"

#include "awards/core/awards_manager.h"
#include "awards/texts/award_texts.h"
#include "awards/window/list/awards_rows_pool_factory.h"
#include "awards/window/list/zor_scroll_v2.h"
#include "awards/window/rows/award_rows.h"
#include "awards/window/rows/retry_row_view.h"
#include "awards/window/rows/section_rows.h"
#include "core/screen/screen_utils.h"
#include "engine/canvas/canvas_group.h"
#include "ui/screen/safe_area.h"

namespace tessaly::awards {

using core::ScreenUtils;

void AwardsTabAbstract::Describe(base::Fields& fields) {
  fields.Required("headerTemplate", _headerTemplate);
  fields.Required("spaceTemplate", _spaceTemplate);
  fields.Required("emptyTemplate", _emptyTemplate);
  fields.Required("retryTemplate", _retryTemplate);
  fields.Required("rowTemplate", _rowTemplate);
  fields.Optional("headerLeftRightSize", _headerLeftRightSize);
  fields.Optional("headerLeftRightSizeTablet", _headerLeftRightSizeTablet);
  fields.Optional("headerLeftRightSizeTabletInner", _headerLeftRightSizeTabletInner);
  fields.Optional("offsets", _offsets);
  fields.Optional("offsetsTablet", _offsetsTablet);
  fields.Optional("space", _space);
  fields.Optional("countInRowPortrait", _countInRowPortrait);
  fields.Optional("countInRowLandscape", _countInRowLandscape);
  fields.Optional("countInRowInnerPortrait", _countInRowInnerPortrait);
  fields.Optional("countInRowInnerLandscape", _countInRowInnerLandscape);
  fields.Required("scroller", _scroller);
  fields.Required("canvasGroup", _canvasGroup);
}

bool AwardsTabAbstract::OnShow() {
  // `SetupScroller` relies on `Manager` through `ChooseContent` and `AddSection`, so it must not
  // run before the first `OnShow`.
  Manager = AwardsManager::Instance();
  if (std::exchange(_isShowed, true)) return false;
  SetupScroller();
  return true;
}

void AwardsTabAbstract::OnHide() {
  // Clearing the flag makes the next `OnShow` build the list afresh.
  _isShowed = false;
  _scroller->ReleaseRows();
}

void AwardsTabAbstract::SetupScroller() {
  const Content content = ChooseContent();
  // A notice on a full page gets the page's height and can place its block within it. In inner
  // mode it gets none and fits its content.
  const auto noticeHeight = _isInnerMode ? std::nullopt : std::optional(GetNode().Size().y);
  _items.clear();
  switch (content) {
    case Content::Awards:
      AddAwards();
      break;
    case Content::EmptyNotice:
      _items.emplace_back(EmptyRowData{noticeHeight});
      break;
    case Content::RetryNotice:
      // The retry row calls this method back once a catalog has arrived or its button is pressed,
      // and the tab may then choose awards instead.
      _items.emplace_back(RetryRowData{base::Guard(this, &AwardsTabAbstract::SetupScroller), noticeHeight});
      break;
  }
  // The factory is made once and kept, so later rebuilds go on using the same one.
  if (!_rowsFactory) {
    _rowsFactory = std::make_shared<AwardsRowsPoolFactory>();
    _rowsFactory->InitializeFactory(this);
  }
  _scroller->SetEnabled(content == Content::Awards);
  _scroller->UpdateScroll(this, _rowsFactory);
  // A disabled list does not find its way back from where the awards were scrolled to.
  if (content != Content::Awards) _scroller->SetZero();
}

void AwardsTabAbstract::AddAwards() {
  SetupScrollerContent();
  _items.emplace_back(GetSpacing().AfterLastSection);
  // A gap is a whole number, so a fraction of the inset is dropped: 34.5 gives 34.
  if (_safeAreaContent) _items.emplace_back(static_cast<int>(_safeAreaContent->BottomSafeAreaSize()));
}

// Seven awards at three in a row, as the first section with the default spacing, add eight items:
// gap 16, header, gap 16, row of 3, gap 24, row of 3, gap 24, row of 1. A year without awards adds
// nothing, not even its header.
void AwardsTabAbstract::AddSection(int year, const AwardList& awards) {
  if (awards.empty()) return;
  const Spacing spacing = GetSpacing();
  // An empty list marks the first section, so nothing may be added to `_items` before it.
  _items.emplace_back(_items.empty() ? spacing.BeforeFirstSection : spacing.FinishSectionBeforeNew);
  _items.emplace_back(Manager->Texts().GetYearLocalized(std::to_string(year)));
  const int count = CountInRow();
  for (auto first = awards.begin(); first != awards.end();) {
    _items.emplace_back(first == awards.begin() ? spacing.AfterHeader : spacing.BetweenRows);
    // The step stops at the end of the list, so the last row may hold fewer awards. `count` is
    // still passed along as the size of a full row.
    const auto last = std::ranges::next(first, count, awards.end());
    _items.emplace_back(AwardsRowData{AwardList(first, last), count});
    first = last;
  }
}

// The order of the checks does not matter, but each kind must get the template whose type
// `FillItem` casts to. An index out of range throws.
base::Ref<AScrollerRowItem> AwardsTabAbstract::GetItemReference(int index) const {
  const RowDescription& item = _items.at(index);
  if (std::holds_alternative<std::string>(item)) return _headerTemplate;
  if (std::holds_alternative<int>(item)) return _spaceTemplate;
  if (std::holds_alternative<EmptyRowData>(item)) return _emptyTemplate;
  if (std::holds_alternative<RetryRowData>(item)) return _retryTemplate;
  return _rowTemplate;
}

// `row` must come from the template that `GetItemReference` gives for the same index, otherwise
// the cast to a reference throws.
void AwardsTabAbstract::FillItem(AScrollerRowItem& row, int index) {
  const RowDescription& item = _items.at(index);
  if (const auto* title = std::get_if<std::string>(&item)) {
    dynamic_cast<AwardsTabHeaderRow&>(row).SetText(*title, HeaderOffsets());
  } else if (const auto* height = std::get_if<int>(&item)) {
    row.SetHeight(static_cast<float>(*height));
  } else if (const auto* empty = std::get_if<EmptyRowData>(&item)) {
    dynamic_cast<EmptyRowView&>(row).SetupView(*empty);
  } else if (const auto* retry = std::get_if<RetryRowData>(&item)) {
    dynamic_cast<RetryRowView&>(row).SetupView(*retry);
  } else {
    const engine::Insets paddings = ScreenUtils::IsTablet() ? _offsetsTablet : _offsets;
    dynamic_cast<AwardsRowAbstract&>(row).SetData(std::get<AwardsRowData>(item), Width(), paddings, _space);
  }
}

// The landscape counts apply to tablets only; a phone on its side keeps the portrait ones. The
// result is at least 1, because with 0 the loop in `AddSection` would never advance.
int AwardsTabAbstract::CountInRow() const {
  const bool isWide = ScreenUtils::IsTablet() && ScreenUtils::IsLandscape();
  if (_isInnerMode) return std::max(1, isWide ? _countInRowInnerLandscape : _countInRowInnerPortrait);
  return std::max(1, isWide ? _countInRowLandscape : _countInRowPortrait);
}

float AwardsTabAbstract::HeaderOffsets() const {
  // On a phone the offset is the same in inner mode and outside it.
  if (!ScreenUtils::IsTablet()) return _headerLeftRightSize;
  return _isInnerMode ? _headerLeftRightSizeTabletInner : _headerLeftRightSizeTablet;
}

void AwardsTabAbstract::ResetScroller() {
  _scroller->ResetScrollPosition();
}

void AwardsTabAbstract::SetSafeAreaData(bool use, const base::Ref<ui::SafeAreaContent>& safeArea) {
  // The gap is added while the list is built, so a change here shows only after the next
  // `SetupScroller`.
  _safeAreaContent = use ? safeArea : nullptr;
}

float AwardsTabAbstract::GetContentHeight() const {
  return _scroller->GetContentHeight();
}

}  // namespace tessaly::awards
