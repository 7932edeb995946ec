#pragma once

#include "banners/view/banner_view.h"

namespace tessaly::banners {

/// Orders banners by priority, then by start date where both have one, then by their last slot, a newcomer first.
/// That is no strict weak order: it can be cyclic where only some banners have a start date.
class BannersOrderComparer {
 public:
  /// Negative when `x` goes first. A side without a view or metadata goes first, and is reported.
  int Compare(const ViewRef& x, const ViewRef& y) const;

 private:
  static int CompareByStartDate(const IBannerMetaData& x, const IBannerMetaData& y);
  static int CompareByLastIndexes(const IBannerMetaData& x, const IBannerMetaData& y);
};

}  // namespace tessaly::banners
