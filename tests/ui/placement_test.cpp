/*
 * Measures where nodes of the placement page stand on a tall phone, whose safe area borders push
 * content inwards, and whether they follow later changes.
 */
#include "ui/screen/placement.h"

#include "support/ui/ui_test.h"
#include "ui/screen/safe_area.h"

namespace tessaly::test {
namespace {

using Placement = UiTest;

float HeightAboveBottom(const engine::Node& node) {
  // Local y counts from the parent's centre: at y = -200 in a parent 1000 high the result is 300.
  return node.LocalPosition().y + node.Parent()->Size().y / 2;
}

TEST_F(Placement, NodesKeepTheirPlacesBetweenTheBordersOfATallPhone) {
  engine::Device::SetProfile(engine::DeviceProfile::TallPhone());
  const engine::Node& page = ShowOnBlankWindow("showcase/windows/placement");
  RunFrames(3);
  const auto borders = page.GetComponent<ui::SafeAreaBorders>();
  const float top = borders->Top()->Size().y;
  const float bottom = borders->Bottom()->Size().y;
  ASSERT_GT(top, 20);
  ASSERT_LT(top, 100);

  const engine::Node& quarter = *page.Find("quarter");
  EXPECT_NEAR(HeightAboveBottom(quarter), 250 + bottom, 0.01);
  // Takes effect without a frame: 10 percent gives 100 above the bottom border.
  quarter.GetComponent<ui::PercentOfParentHeight>()->SetPercent(10);
  EXPECT_NEAR(HeightAboveBottom(quarter), 100 + bottom, 0.01);

  // Halfway between 40 and 900 is 470; raising the footer by 60 moves the lower edge to 100 and
  // the middle to 500.
  EXPECT_NEAR(HeightAboveBottom(*page.Find("middle")), (900 + 40) / 2, 0.01);
  page.Find("footer")->SetAnchoredPosition({0, 60});
  RunFrames();
  EXPECT_NEAR(HeightAboveBottom(*page.Find("middle")), (900 + 100) / 2, 0.01);
}

}  // namespace
}  // namespace tessaly::test
