/*
 * Boots the app, registers link takers that record what they are offered, and checks when a
 * pending link reaches them. Each test hands over a link, takes focus away and gives it back, and
 * then reads the takers' lists. Takers are asked in the order they were added, until one accepts.
 */
#include <gmock/gmock.h>

#include "desktop/plugins/plugins.h"
#include "platform/utils/zor_static_utils.h"
#include "shell/constants.h"
#include "shell/deeplinks/deeplink_handler.h"
#include "shell/modes/game_mode_controller.h"
#include "support/app/app_test.h"

namespace tessaly::shell {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

struct Feature final : IDeeplinkController {
  bool accepts = false;
  std::vector<std::string> offered;

  bool TryOpenDeeplink(const std::string& deeplink) override {
    offered.push_back(deeplink);
    return accepts;
  }
};

class Deeplinks : public AppTest {
 public:
  Feature& AddFeature(bool accepts) {
    // The local pointer ends with this call, so the returned reference relies on the handler
    // holding a share of its own.
    const auto feature = std::make_shared<Feature>();
    feature->accepts = accepts;
    Service<DeeplinkHandler>().AddFeature(feature);
    return *feature;
  }

  void LeaveAndReturn() {
    App().SetFocused(false);
    RunFrames();
    App().SetFocused(true);
    RunFrames(2);
  }

  void ResumeThrough(std::string link) {
    // The link must be in place before focus returns, since the return is what the tests use to
    // have it picked up.
    desktop::InstallUtilsPlugin(std::move(link));
    LeaveAndReturn();
  }
};

TEST_F(Deeplinks, TheLaunchLinkSurvivesAFocusGainOnTheSplashAndStopsAtTheFirstTaker) {
  // A link of no real feature: the live-ops one now opens its event's screen before these features are asked.
  constexpr const char* kSampleLink = "tessaly://sample?id=1";
  Options.plugins.link = kSampleLink;
  Launch();
  RunSeconds(0.4);
  const Feature& refuser = AddFeature(false);
  const Feature& taker = AddFeature(true);
  const Feature& last = AddFeature(true);
  LeaveAndReturn();
  ASSERT_TRUE(IsShown("splash"));

  AwaitMenuAt(2);
  LeaveAndReturn();
  // A single entry also proves that the link was offered once in all, although focus came back
  // twice.
  EXPECT_THAT(refuser.offered, ElementsAre(kSampleLink));
  EXPECT_THAT(taker.offered, ElementsAre(kSampleLink));
  EXPECT_THAT(last.offered, IsEmpty());
}

TEST_F(Deeplinks, ALinkOpensOnTheIdleMenuAndIsDroppedAnywhereElse) {
  BootToMenu();
  const Feature& feature = AddFeature(true);
  ResumeThrough("on the menu");

  Tap(FindNode("settings"));
  AwaitScreen("settings");
  ResumeThrough("behind the settings");

  Service<GameModeController>().RequestGameStart(std::make_shared<DefaultGameData>(GameStartSource::MenuNewGame),
                                                 false);
  AwaitScreen("game_screen");
  ResumeThrough("in a level");

  // The feature accepts and records whatever it is offered, so a link that got through from the
  // settings or the level would be listed here too.
  EXPECT_THAT(feature.offered, ElementsAre("on the menu"));
  EXPECT_EQ(platform::ZorStaticUtils::GetDeeplink(), "");
}

}  // namespace

}  // namespace tessaly::shell
