#pragma once

#include "ui/recycler/recycling_scroll_view.h"
#include "ui/slides/nested_scroll_view.h"

namespace tessaly::ui {

extern template class NestedScroll<RecyclingScrollView>;

/// A recycled list inside a page of a horizontal pager, which hands sideways drags to the pager as `NestedScrollView`
/// does.
///
///     - NestedRecyclingScrollView: {content: content, vertical: true, horizontal: false}
class NestedRecyclingScrollView final : public NestedScroll<RecyclingScrollView> {};

}  // namespace tessaly::ui
