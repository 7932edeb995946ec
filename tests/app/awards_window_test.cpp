/*
 * Taps through the awards window of a booted app and checks the notices, the unread counter, the
 * requests made and the pictures held loaded. Each test boots to the menu first, then opens the
 * window and from there the events tab. The awards come from the backend, from claims on the
 * manager, or from both.
 */
#include "awards/core/awards_manager.h"
#include "engine/device/device.h"
#include "engine/text/label.h"
#include "platform/app/app_controller.h"
#include "support/app/app_test.h"
#include "support/backend/user_awards.h"

namespace tessaly::test {
namespace {

class AwardsWindowJourney : public AppTest {
 protected:
  void OpenAwards() {
    Tap(FindNode("bar/awards"));
    AwaitScreen("awards_screen");
    RunSeconds(1);
  }
  void OpenEventsTab() {
    Tap(FindNode("switch/items").Child(1));
    RunSeconds(1);
  }
};

TEST_F(AwardsWindowJourney, AFreshInstallationShowsBothNoticesAndThenLeavesTheServerAlone) {
  BootToMenu();
  EXPECT_FALSE(IsShown("awards/counter"));
  OpenAwards();
  // The daily challenge has claimed the cups of its calendar, so the tab lists them in place of the retry notice.
  EXPECT_FALSE(IsShown("challenges/retry"));
  EXPECT_TRUE(IsShown("cup/month"));
  // Counted with the window already open, so the later comparison covers just the events tab and
  // the five seconds on it.
  const int calls = Backend().CountCalls("/awards-catalog/api");
  OpenEventsTab();
  EXPECT_TRUE(IsShown("events/empty"));
  RunSeconds(5);
  EXPECT_EQ(Backend().CountCalls("/awards-catalog/api"), calls);
  PressBack();
  AwaitScreen("main_screen");
}

TEST_F(AwardsWindowJourney, AwardsFromTheServerAndFromPlayAppearAndOpeningTheirTabClearsTheCounter) {
  BootToMenu();
  // Needs the first boot, as the Zuid comes from the running app; 202503 becomes the cup labelled
  // March.
  PostAwards(Backend(), Service<platform::IZorAppController>().Zuid(),
             {{202503, 1'743'000'000}, {2001, 1'743'000'000}, {2003, 1'744'000'000}});
  Relaunch();
  auto& manager = Service<awards::AwardsManager>();
  RunUntil([&] { return manager.HasCollectedEventAwards(); });
  manager.ClaimAward({1001, awards::AwardType::Event, true});
  ASSERT_TRUE(IsShown("awards/counter"));

  OpenAwards();
  EXPECT_EQ(FindComponent<engine::Label>("cup/month").Text(), "March");
  OpenEventsTab();
  // The three medals, and the cups of the challenge tab.
  const std::size_t loaded = manager.Pictures().LoadedCount();
  // 2001 and 2003 from the server and 1001 claimed above make three; cups can only add to that.
  EXPECT_GE(loaded, 3u);
  Tap(FindNode("done"));
  AwaitScreen("main_screen");
  EXPECT_FALSE(IsShown("awards/counter"));
  EXPECT_EQ(manager.Pictures().LoadedCount(), 0u);

  Relaunch();
  OpenAwards();
  OpenEventsTab();
  // Fetched anew, since `manager` dates from before this relaunch. Nothing is claimed again, so an
  // equal count needs 1001 to have been kept.
  EXPECT_EQ(Service<awards::AwardsManager>().Pictures().LoadedCount(), loaded);
  EXPECT_EQ(Backend().CountCalls("/awards-catalog/cdn"), 0);
}

TEST_F(AwardsWindowJourney, OnATabletTheMenuStaysBeneathAndItsCounterClearsToo) {
  engine::Device::SetProfile(engine::DeviceProfile::Tablet());
  BootToMenu();
  auto& manager = Service<awards::AwardsManager>();
  RunUntil([&] { return manager.IsCatalogDownloaded(); });
  manager.ClaimAward({1001, awards::AwardType::Event, true});
  OpenAwards();
  // Opening the window alone leaves the counter; the events tab clears it.
  EXPECT_TRUE(IsShown("awards/counter"));
  OpenEventsTab();
  PressBack();
  AwaitScreen("main_screen");
  EXPECT_FALSE(IsShown("awards/counter"));
}

}  // namespace
}  // namespace tessaly::test
