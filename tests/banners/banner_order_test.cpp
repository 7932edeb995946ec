/*
 * Checks how the provider sorts banners and keeps each one's Index equal to its slot. Add makes a
 * banner, sets its start date and hands its view to the provider, whose Order() the tests then
 * compare.
 */
#include "banners/order/banners_view_order_provider.h"
#include "support/banners/carousel_test.h"

namespace tessaly::banners {
namespace {

class BannerOrderTest : public test::CarouselTest {
 public:
  ViewRef Add(int priority, std::optional<std::uint32_t> startDate = {}) {
    const ViewRef view = AddBanner(priority).view;
    view->MetaData()->StartDate = startDate;
    order.Add(view);
    return view;
  }

  BannersViewOrderProvider order;
};

TEST_F(BannerOrderTest, PriorityThenStartDateThenNewcomerFirst) {
  // The later date lies above the range of a signed 32-bit number, where it would turn negative
  // and sort first.
  const ViewRef early = Add(3, 100), late = Add(3, 4'000'000'000), old = Add(1), fresh = Add(1);
  EXPECT_EQ(order.Order(), (std::vector{fresh, old, early, late}));
  EXPECT_FALSE(order.Add(old));

  EXPECT_TRUE(order.Remove(old));
  EXPECT_EQ(late->MetaData()->Index, 2);
  // Coming back does not make `old` the newcomer: it stays behind `fresh`.
  order.Add(old);
  EXPECT_EQ(order.Order(), (std::vector{fresh, old, early, late}));
}

TEST_F(BannerOrderTest, CyclicComparisonStillNumbersEveryBanner) {
  // By date, banner 1 precedes 3; by newcomer first, 3 precedes 2 and 2 precedes 1. Such a circle
  // has no right order, so only the numbering is checked.
  for (std::uint32_t count = 0; count < 20; ++count) Add(3, count % 2 ? std::optional(count) : std::nullopt);
  ASSERT_EQ(order.ActiveBannersCount(), 20);
  for (int slot = 0; const ViewRef& view : order.Order()) EXPECT_EQ(view->MetaData()->Index, slot++);
}

TEST_F(BannerOrderTest, BannerWithoutMetadataIsReportedAndDropped) {
  const ViewRef good = Add(1), bare = AddBanner(0).view;
  bare->Initialize(nullptr);
  int index = 0;
  EXPECT_TRUE(order.Add(bare, index));
  // Add still answers true, and only the index tells that the view got no slot.
  EXPECT_EQ(index, -1);
  EXPECT_EQ(order.Order(), std::vector{good});

  const auto reports = test::HandledExceptions();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0]["source"], "order_comparer");
  EXPECT_EQ(reports[1]["source"], "order_provider");
  EXPECT_EQ(reports[1]["module"], "com.zorvane.zorbanners");
}

}  // namespace
}  // namespace tessaly::banners
