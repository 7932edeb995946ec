/*
 * Checks what the engine reports about the device and what it takes from the system: screen,
 * rotation, addresses, streaming assets, clock and languages. The device tests switch profiles or
 * settings and read the result back through Device or the fake host. The last test sets
 * environment variables and needs no engine.
 */
#include "engine/device/device.h"

#include <gmock/gmock.h>

#include "base/tasks.h"
#include "engine/device/system_defaults.h"
#include "engine/device/wall_clock.h"
#include "support/base/time_zone.h"
#include "support/engine/engine_test.h"

namespace tessaly::engine {
namespace {

using testing::ElementsAre;
using DeviceTest = test::EngineTest;

TEST_F(DeviceTest, MeasuresTheSafeAreaInPixelsFromTheBottom) {
  Device::SetProfile(*DeviceProfile::Find("tall-phone"));
  EXPECT_EQ(Device::ScreenSize(), (Vec2{1170, 2532}));
  // The area starts 102 pixels above the bottom edge and leaves 2532 - 102 - 2289 = 141 at the
  // top.
  EXPECT_EQ(Device::SafeArea(), (Rect{0, 102, 1170, 2289}));
  EXPECT_EQ(Device::Dpi(), 480);
}

TEST_F(DeviceTest, OnlyAnUnlockedTabletRotates) {
  Device::Rotate(ScreenOrientation::Landscape);
  EXPECT_EQ(Device::Orientation(), ScreenOrientation::Portrait);

  Device::SetProfile(DeviceProfile::Tablet());
  int changes = 0;
  Device::ScreenChanged().Subscribe([&] { ++changes; });
  Device::SetOrientationLock(ScreenOrientation::Portrait);
  // Has no effect while the lock holds, but is remembered: lifting the lock carries out the turn
  // and reports the one change.
  Device::Rotate(ScreenOrientation::Landscape);
  EXPECT_EQ(changes, 0);
  Device::SetOrientationLock(std::nullopt);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Device::ScreenWidth(), 2048);
}

TEST_F(DeviceTest, OpensOnlyAddresses) {
  // Options, paths, file addresses in any case and text with a line break are dropped. The dollar
  // sign and brackets in the first address must arrive unchanged.
  for (const char* url :
       {"https://example.com/?a=$(b)", "--help", "/bin/sh", "FILE:///bin/sh", "a:b\n", "mailto:a@b"}) {
    Device::OpenUrl(url);
  }
  EXPECT_THAT(Host().openedUrls, ElementsAre("https://example.com/?a=$(b)", "mailto:a@b"));
}

TEST_F(DeviceTest, ReadsStreamingAssetsOnlyFromTheirFolder) {
  const test::TempFolder content;
  base::ReplaceFile(content / "streaming/en/words", "abc");
  // The file does exist, so the refusal below is due to the path leaving the streaming folder.
  base::ReplaceFile(content / "other", "x");
  Device::Configure({.contentFolder = content.Path()});
  EXPECT_EQ(Device::ReadStreamingAsset("en/words"), base::ToBytes("abc"));
  EXPECT_FALSE(Device::ReadStreamingAsset("../other"));
}

TEST_F(DeviceTest, TheWallClockFollowsTheApplicationOnAnyThread) {
  test::UseTimeZone(test::kCentralEuropeanZone);
  // Central European time is an hour ahead of UTC in January, so 01:00 on the wall is 00:00 UTC.
  // The 60 s skipped make it 00:01.
  Clock().SetWall(WallClock::ToWallTime(base::DateTime(2030, 1, 1, 1)));
  Skip(60);
  EXPECT_EQ(base::RunTask(&WallClock::UtcNow).Get(), base::DateTime(2030, 1, 1, 0, 1));
  EXPECT_EQ(WallClock::Now(), base::DateTime(2030, 1, 1, 1, 1));
}

TEST(SystemDefaults, TurnLocalesIntoLanguageTags) {
  setenv("LANGUAGE", "pt_BR:de", 1);
  setenv("LC_ALL", "fr_FR.UTF-8@euro", 1);
  // The LANGUAGE list comes before the locale, and the encoding and the modifier after it are cut
  // off.
  EXPECT_THAT(SystemLanguages(), ElementsAre("pt-BR", "de", "fr-FR"));
  unsetenv("LANGUAGE");
  setenv("LC_ALL", "C.UTF-8", 1);
  // The C locale names no language, so a default takes its place.
  EXPECT_THAT(SystemLanguages(), ElementsAre("en-US"));
}

}  // namespace
}  // namespace tessaly::engine
