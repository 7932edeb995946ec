#include <gmock/gmock.h>

#include "base/format.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "liveops/core/live_ops_common_progress.h"
#include "liveops/model/packages_validation.h"
#include "liveops/postcard/postcard_card.h"
#include "liveops/postcard/postcard_screen_vc.h"
#include "liveops/ui/popups/event_reward_pop_up_vc.h"
#include "support/liveops/live_ops_test.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::test {
namespace {

using namespace liveops;

/// The loopback postcard event, current once the map event is retired.
class PostcardScreenTest : public LiveOpsTest {
 protected:
  void StartPostcards() {
    Launch();
    Settle();
    Controller().SetEventFinished(Current()->Id());
    Controller().UpdateState(true);
    Settle();
    ASSERT_TRUE(Current());
    ASSERT_EQ(Current()->EventType(), LiveOpsEventType::postcard);
    ASSERT_TRUE(Current()->IsEventInitialized());
    ASSERT_TRUE(Current()->CanShowFullUi()) << testing::PrintToString(AnalyticsNames());
    ASSERT_TRUE(Current()->PackagesValidation().IsPackagesValidAll());
    Controller().CommonProgress()->CompleteTutorial(LiveOpsEventType::postcard);
  }

  PostcardScreenVc& Open() {
    EXPECT_TRUE(Controller().OpenLiveOpsFromBanner());
    const auto screen = Controller().WindowsManager()->GetTop().As<PostcardScreenVc>();
    Settle(1);
    if (!screen) throw std::runtime_error("the postcard screen did not open");
    return *screen;
  }

  std::string Counter(const PostcardScreenVc& screen) {
    return screen.GetNode().Find("content/body/counter")->GetComponent<engine::Label>()->Text();
  }
};

TEST_F(PostcardScreenTest, TheRowShowsThreeGridsAndTheFirstPieceToPlay) {
  StartPostcards();
  PostcardScreenVc& screen = Open();
  ASSERT_EQ(screen.Cards().size(), 3u);
  for (const auto& card : screen.Cards()) EXPECT_EQ(card->LevelsCount(), 9);
  EXPECT_EQ(screen.ShownCard(), 0);
  EXPECT_EQ(Counter(screen), "0/9");
  EXPECT_TRUE(screen.Cards()[0]->Cells()[0]->IsCurrent());
  EXPECT_FALSE(screen.Cards()[1]->Cells()[0]->IsCurrent());

  screen.OnPlayButtonClick();
  EXPECT_EQ(sender->requestedLevels, std::vector<std::string>{"p01"});
}

TEST_F(PostcardScreenTest, AFinishedCardShowsItsRewardThenTheRowSlidesOn) {
  StartPostcards();
  for (int i = 1; i <= 9; ++i) Current()->SetLevelComplete(base::Format("p{0:00}", i));
  PostcardScreenVc& screen = Open();
  EXPECT_EQ(screen.ShownCard(), 0) << "the finished card first";
  EXPECT_EQ(screen.Cards()[0]->CompleteCount(), 9);
  const auto popup = Controller().WindowsManager()->GetTop().As<EventRewardPopUpVc>();
  ASSERT_TRUE(popup);
  popup->Claim();
  Settle(1);
  EXPECT_EQ(screen.ShownCard(), 1);
  EXPECT_EQ(Counter(screen), "0/9");
  EXPECT_TRUE(screen.Cards()[1]->Cells()[0]->IsCurrent());
  EXPECT_TRUE(screen.IsSubscribed());
}

}  // namespace
}  // namespace tessaly::test
