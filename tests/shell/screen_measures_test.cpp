/*
 * Checks conversions between pixels, points, millimetres and viewport shares, the banner's place
 * on the screen and the rotation lock of a tablet.
 */
#include "core/screen/screen_utils.h"
#include "engine/device/device.h"
#include "shell/adapters/banner_height_helper.h"
#include "shell/adapters/screen_conversions.h"
#include "shell/boot/orientation_utils.h"
#include "support/platform/plugins_test.h"

namespace tessaly::shell {
namespace {

using namespace engine;

// The phone is 375 by 667 points, at two pixels a point.
using ScreenMeasures = test::PluginsTest;

TEST_F(ScreenMeasures, APointIsA160thOfAnInch) {
  EXPECT_FLOAT_EQ(ScreenConversions::PixelsToPoints(750), 375);
  // 160 points at two pixels each make 320 pixels, one inch or 25.4 mm.
  EXPECT_FLOAT_EQ(ScreenConversions::PixelsToMillimeters(320), 25.4f);
  EXPECT_FLOAT_EQ(ScreenConversions::PointsToScreenViewportWidth(75), 0.2f);
  EXPECT_FLOAT_EQ(ScreenConversions::PointsToScreenViewportHeight(667), 1);
}

TEST_F(ScreenMeasures, ThePhonesBannerKeepsItsShapeAndItsBorderAboveTheSafeAreasEdge) {
  const Rect banner = BannerHeightHelper::GetBannerNormalizedRect();
  // The rect is in shares of the screen, so times 667 gives points: 375 / 6.4 is about 58.6.
  EXPECT_NEAR(banner.height * 667, 375 / 6.4, 0.01);
  // SafeArea is in pixels and is halved to points.
  EXPECT_NEAR((banner.y + banner.height) * 667, 667 - 5 - core::ScreenUtils::SafeArea().y / 2, 0.01);
}

TEST_F(ScreenMeasures, ATabletRotatesOnlyWhenAllowedTo) {
  Device::SetProfile(DeviceProfile::Tablet());
  OrientationUtils::CalculateOrientation(/*autorotate=*/true);
  Device::Rotate(ScreenOrientation::Landscape);
  OrientationUtils::CalculateOrientation(/*autorotate=*/false);
  Device::Rotate(ScreenOrientation::Portrait);
  // The first turn was allowed; the second came after the lock and left the tablet in landscape.
  EXPECT_EQ(Device::Orientation(), ScreenOrientation::Landscape);
}

}  // namespace

}  // namespace tessaly::shell
