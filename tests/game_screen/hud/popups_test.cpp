/*
 * Opens the definition, restart and missing definition popups, and checks their size, scrolling,
 * buttons and logged actions. A popup is opened, left to settle, and closed by the back key or a
 * button. Where another follows, the test first waits for the window stack to empty, so that
 * lookups by path do not find the old panel. Actions and clicks add up over a test, so the closing
 * checks cover its whole course.
 */
#include "engine/text/label.h"
#include "engine/widgets/scroll_view.h"
#include "game_screen/host/game_data.h"
#include "game_screen/popups/definition_window_view_controller.h"
#include "game_screen/popups/zor_popup_provider.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/game_screen/hud_test.h"
#include "support/platform/analytics_events.h"

namespace tessaly::game_screen {
namespace {

using namespace test;
using Texts = std::vector<std::string>;

// Stands in for the mode controller and just records the request, so a test can see what would
// have been started without starting it.
struct Modes final : IGameModeController {
  std::shared_ptr<IGameData> request;
  bool isCleared = false;

  void RequestGameStart(std::shared_ptr<IGameData> gameData, bool clearData) override {
    // Keeps shared ownership, so the request can still be read after the popup has let go of it.
    request = std::move(gameData);
    isCleared = clearData;
  }
};

class GamePopups : public HudTest {
 protected:
  void Define(std::string definition, bool isOxford = false) {
    Windows().Open<DefinitionWindowViewController>({"WIPE", std::move(definition), isOxford}, true);
    Settle();
  }
  void WaitForClose() {
    // An empty window stack is not enough, since the panel may still be visible while it closes.
    // Both must be gone before the next popup opens.
    RunUntil([this] { return !Windows().GetTop() && !IsShown("panel"); });
    RunFrames(2);
  }
  static float Height(std::string_view path) { return FindNode(path).Size().y; }

  // Lists the logged actions in order as "screen action", so one comparison covers their names,
  // number and sequence.
  static Texts Actions() {
    Texts actions;
    for (const AnalyticsEvent& event : AnalyticsEvents("g_screen_action")) {
      actions.push_back(event["screen"] + " " + event["action"]);
    }
    return actions;
  }

  ZorPopupProvider _provider;
};

TEST_F(GamePopups, AShortDefinitionGetsJustItsHeightAndDoesNotScroll) {
  Define("verb\n1. rub with a <b> circular motion");
  const float withSource = Height("panel");
  EXPECT_EQ(TextAt("panel/title"), "WIPE");
  // The viewport is as high as its content, which leaves nothing to scroll. The drag below must
  // therefore not move the content.
  EXPECT_NEAR(Height("scroll"), Height("scroll/content"), 0.01f);
  EXPECT_TRUE(IsShown("source"));
  EXPECT_FALSE(IsShown("border_top") || IsShown("border_bottom"));

  const engine::Vec2 resting = FindNode("scroll/content").AnchoredPosition();
  DragBy(FindNode("scroll"), {0, 80});
  EXPECT_EQ(FindNode("scroll/content").AnchoredPosition(), resting);

  PressBack();
  WaitForClose();
  Define("verb\n1. rub with a <b> circular motion", /*isOxford=*/true);
  EXPECT_FALSE(IsShown("source"));
  // Without the source line, the same text must give a panel exactly 28 units lower.
  EXPECT_NEAR(Height("panel"), withSource - 28, 0.01f);
}

TEST_F(GamePopups, ALongDefinitionScrollsBetweenBordersAndReopensAtItsTop) {
  std::string definition;
  for (int sense = 0; sense < 30; ++sense) definition += "1. a sense of the word\n";

  // The first pass ends scrolled to the bottom, so the second shows whether that position is
  // wrongly kept. The passes also close differently, by key and by button, yet both must log "ok"
  // and count as a click.
  for (int opening = 0; opening < 2; ++opening) {
    Define(definition);
    // Thirty lines need more than the scroll area may take, so its height stops at 312.
    EXPECT_NEAR(Height("scroll"), 312, 0.01f);
    EXPECT_FALSE(IsShown("border_top"));
    EXPECT_TRUE(IsShown("border_bottom"));

    TurnWheel(FindNode("scroll"), -40);
    RunSeconds(1);
    EXPECT_TRUE(IsShown("border_top"));
    EXPECT_FALSE(IsShown("border_bottom"));

    opening == 0 ? PressBack() : Tap(FindNode("panel/ok"));
    WaitForClose();
  }
  EXPECT_EQ(Actions(), (Texts{"word_definition_popup ok", "word_definition_popup ok"}));
  EXPECT_EQ(Clicks(), 2);
}

TEST_F(GamePopups, OnlyYesRestartsTheLevel) {
  const auto modes = std::make_shared<Modes>();
  _provider.OpenAreYouSurePopup(Windows(), modes);
  Settle();
  // The back key answers "no": it is logged as such and must not send a request.
  PressBack();
  WaitForClose();
  EXPECT_FALSE(modes->request);

  _provider.OpenAreYouSurePopup(Windows(), modes);
  Settle();
  Tap(FindNode("button2"));
  // The next check reads through this pointer, so the test stops here if no request arrived.
  ASSERT_TRUE(modes->request);
  EXPECT_EQ(modes->request->GameStartSource, game::GameStartSource::MenuRestart);
  EXPECT_TRUE(modes->isCleared);
  EXPECT_EQ(Actions(), (Texts{"are_you_sure_popup no", "are_you_sure_popup yes"}));
  EXPECT_EQ(Clicks(), 2);
}

TEST_F(GamePopups, TheMissingDefinitionPopupHasOneWayOut) {
  _provider.OpenNoDiskSpacePopup(Windows());
  Settle();
  EXPECT_EQ(TextAt("panel/title"), "No definition");
  EXPECT_FALSE(IsShown("button2"));
  // With the second button hidden, the back key stands for the remaining one and logs "continue".
  PressBack();
  WaitForClose();
  EXPECT_EQ(Actions(), Texts{"word_definition_error_popup continue"});
}

}  // namespace
}  // namespace tessaly::game_screen
