/*
 * Checks screen classification, safe areas, application folders, version order and checksums
 * against a simulated device. Screen tests set a profile with SetScreen and then ask ScreenUtils,
 * which keeps its results between calls; much of the testing is about when a kept result is
 * replaced. The application tests work on the device's data folder, and the last two need no
 * engine.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "core/screen/screen_utils.h"
#include "core/utils/application_utils.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/device/device.h"
#include "engine/native/native_classes.h"
#include "engine/scene/node.h"
#include "support/engine/engine_test.h"

namespace tessaly::core {
namespace {

using engine::Rect;
using enum TypeOfMobileDevice;

// Takes pixels and turns them into the points of the profile, with 160 dpi as scale 1. At 480 dpi
// the scale is 3, so 1080 by 1920 pixels become 360 by 640 points.
void SetScreen(float width, float height, float dpi = 160) {
  engine::DeviceProfile profile;
  profile.scale = dpi / 160;
  profile.points = engine::Vec2{width, height} / profile.scale;
  engine::Device::SetProfile(profile);
}

using ScreenTest = test::EngineTest;
using ApplicationUtilsTest = test::EngineTest;

TEST_F(ScreenTest, ClassifiesByAspectAndSize) {
  const std::tuple<float, float, float, TypeOfMobileDevice> screens[] = {
      {1080, 1920, 480, Phone5}, {1080, 2000, 480, Phone},  {1080, 2400, 400, PhoneX}, {2400, 1080, 400, PhoneX},
      {1200, 1920, 240, Tablet}, {1200, 1920, 320, Phone5}, {1536, 2048, 640, Tablet},
  };
  for (const auto& [width, height, dpi, type] : screens) {
    SetScreen(width, height, dpi);
    // The device type is found once and then kept, so each round needs a new detector to classify
    // its own screen.
    ScreenUtils::SetDeviceTypeDetector(std::make_shared<DeviceTypeDetectorCommon>());
    EXPECT_EQ(ScreenUtils::DeviceType(), type) << width << " by " << height << " at " << dpi;
  }
}

TEST_F(ScreenTest, ClassifiesOnceAndAnnouncesIt) {
  int notices = 0;
  ScreenUtils::DeviceTypeChanged().Subscribe([&](auto) { ++notices; });
  ScreenUtils::AspectChanged().Subscribe([&](float) { ++notices; });
  SetScreen(1000, 2000, 480);
  EXPECT_EQ(ScreenUtils::ScreenAspect(), 2);

  auto& scaler = engine::Node::Create("canvas").AddComponent<engine::CanvasScaler>();
  scaler.SetReferenceResolution({500, 800});
  // The smaller ratio wins: 1000 / 500 is 2 and 2000 / 800 is 2.5. Below, 10 and 5 give 5.
  EXPECT_EQ(ScreenUtils::GetScaleForExpandMode(scaler), 2);
  scaler.SetReferenceResolution({100, 400});
  EXPECT_EQ(ScreenUtils::GetScaleForExpandMode(scaler), 5);

  SetScreen(2000, 1500);
  // The new screen has an aspect of 1.33, but the type found for the first one stays, and no
  // further notice comes.
  EXPECT_FALSE(DeviceTypeProvider().IsTablet());
  EXPECT_EQ(notices, 2);
}

TEST_F(ScreenTest, CachesTheSafeAreaForSixtyFramesOrUntilTheWidthChanges) {
  int statusBar = 72;
  const auto plugin = engine::RegisterNativeClass("com.zorvane.core.CoreEngineUtils");
  plugin->Define("GetStatusBarHeight", [&] { return statusBar; });
  plugin->Define("PointsToPixels", [](int points) { return points * 21 / 8; });
  SetScreen(1080, 2340);
  // The height is 2340 less the 72 of the status bar and the offset of 42.
  EXPECT_EQ(ScreenUtils::SafeArea(), (Rect{0, 42, 1080, 2226}));
  // The given rectangle is half the screen's size, so 42 becomes 21 and 2226 becomes 1113; its own
  // position of 9, 9 does not count.
  EXPECT_EQ(ScreenUtils::ScaledSafeArea(Rect{9, 9, 540, 1170}), (Rect{0, 21, 540, 1113}));

  statusBar = 0;
  // After 60 frames the old area still holds; one more frame brings 2340 - 42 = 2298.
  RunFrames(60);
  EXPECT_EQ(ScreenUtils::SafeArea().height, 2226);
  RunFrames();
  EXPECT_EQ(ScreenUtils::SafeArea().height, 2298);
  SetScreen(2340, 1080);
  // No frame has to pass here, because the width differs: 1080 - 42 = 1038.
  EXPECT_EQ(ScreenUtils::SafeArea().height, 1038);

  ScreenUtils::SafeAreaDetector().SetPauseSafeAreaUpdate(true);
  SetScreen(1080, 2340);
  EXPECT_EQ(ScreenUtils::SafeArea().height, 1038);
  // The forced call measures anew in spite of the pause, which held the plain call at 1038.
  EXPECT_EQ(ScreenUtils::SafeAreaForce().height, 2298);
}

TEST_F(ScreenTest, AnOldSmallPhoneGetsRoomForItsStatusBar) {
  SafeAreaDetectorIos detector(60);
  SetScreen(640, 1136);
  // The first screen loses 32 pixels of its height, the second none.
  EXPECT_EQ(detector.SafeArea(false), (Rect{0, 0, 640, 1104}));
  SetScreen(750, 1334);
  EXPECT_EQ(detector.SafeArea(false), (Rect{0, 0, 750, 1334}));
}

TEST_F(ApplicationUtilsTest, KeepsSavesInsideAndDownloadsBesideThePersistentPath) {
  const base::Path data = engine::Device::DataFolder();
  EXPECT_EQ(ApplicationUtils::OpsSaveDirectory(), data / "files/save/ops");
  EXPECT_EQ(ApplicationUtils::GameResources(), data / "ZorvaneData/resources/game");
  EXPECT_TRUE(ApplicationUtils::CreateDirectory(ApplicationUtils::OpsResources()));
  EXPECT_TRUE(base::FolderExists(data / "ZorvaneData/resources/ops"));

  // A plain file stands where a parent folder is needed, so creation must return false and fill in
  // the error.
  base::WriteFile(data / "file", "in the way");
  std::string error;
  EXPECT_FALSE(ApplicationUtils::CreateDirectory(data / "file/folder", &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(ApplicationUtilsTest, GoingToTheBackgroundDoesNotQuit) {
  ApplicationUtils::GoToBackground();
  EXPECT_EQ(Host().minimizeCount, 1);
  EXPECT_FALSE(App().HasQuit());
}

TEST(Versions, TheLowerFirstGivesOne) {
  // The result is 1 when the first version is lower, the reverse of the usual comparison. Parts
  // compare as numbers, 2 before 10, and a missing part equals 0. An empty or unreadable part
  // ranks below 0 and even -5; two unreadable ones end the comparison as equal, so the last parts
  // of 1.a.1 and 1.b.2 do not matter.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"1.2", "1.10", 1}, {"2.0", "2", 0},       {"3.1.0", "3.0.9", -1}, {"", "1", 1},
      {"", "", 0},        {"1.a.1", "1.b.2", 0}, {"1..2", "1.0.2", 1},   {"1.x", "1.-5", 1},
  };
  for (const auto& [first, second, order] : cases) {
    EXPECT_EQ(ApplicationUtils::CompareVersions(first, second), order) << first << " and " << second;
    EXPECT_EQ(ApplicationUtils::CompareVersions(second, first), -order) << second << " and " << first;
  }
}

TEST(Checksums, SumBytesAndWideCharacters) {
  // The sum is kept to one byte: 300 - 256 = 44.
  EXPECT_EQ(ApplicationUtils::CalculateChecksum(base::Bytes{200, 100}), 44);
  // Both bytes of a 16-bit character are added; the euro sign is U+20AC and gives AC and 20.
  EXPECT_EQ(ApplicationUtils::CalculateChecksum("a€"), (0x61 + 0xAC + 0x20) % 256);
}

}  // namespace
}  // namespace tessaly::core
