/*
 * Checks the components that compute layout from the size of the screen or canvas, and the ring
 * that shows progress. Each test builds nodes from JSON under a fresh canvas, calls the
 * configuring methods and compares the resulting sizes, positions and rotations with worked-out
 * numbers. The finish popup keeps state between its calls: the title's extra height and the
 * timer's room carry over into the placing of later parts and into the total height, so the calls
 * follow the order of the parts from top to bottom.
 */
#include <gmock/gmock.h>

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "liveops/ui/widgets/live_ops_dynamic_configurators.h"
#include "liveops/ui/widgets/live_ops_radial_progress_bar.h"
#include "support/engine/json_template.h"
#include "support/liveops/live_ops_test.h"

namespace tessaly::test {
namespace {

using namespace liveops;

class LiveOpsConfigurators : public LiveOpsTest {
 protected:
  // Made anew for each test, so a size set on it does not reach another test.
  engine::Node& canvas = engine::Node::Create("canvas");
};

/// A screen of `width` × `height` with the four parts of the postcard screen, placed as its template does.
LiveOpsPostcardScreenDynamicConfigurator& PostcardScreen(engine::Node& parent, float width, float height) {
  // The component's paths must match the names of the children below, and "." is the screen
  // itself. The positions of the timer and the play button matter to the phone cases, which expect
  // them unchanged.
  const std::string json =
      R"({"name": "screen", "rect": {"size": [)" + std::to_string(width) + ", " + std::to_string(height) + R"(]},
    "components": [{"LiveOpsPostcardScreenDynamicConfigurator":
      {"root": ".", "timerRoot": "timer", "cardsRoot": "cards", "paginatorRoot": "dots", "buttonRoot": "play"}}],
    "children": [
      {"name": "timer", "rect": {"anchor": "top", "pivot": [0.5, 1], "size": [96, 28], "position": [0, -5]}},
      {"name": "cards", "rect": {"anchor": "stretch-top", "pivot": [0.5, 1], "size": [0, 10]}},
      {"name": "dots", "rect": {"anchor": "bottom", "pivot": [0.5, 0], "size": [200, 20]}},
      {"name": "play", "rect": {"anchor": "bottom", "pivot": [0.5, 0], "size": [280, 50], "position": [0, 7]}}]})";
  return *InstantiateJson(json, parent).GetComponent<LiveOpsPostcardScreenDynamicConfigurator>();
}

// Parts anchored to the top have a negative y, counted down from the top edge; parts anchored to
// the bottom have a positive y, counted up from the bottom edge. So -236 for the cards and 200 for
// the dots are both distances into the screen.
float Y(engine::Node& screen, const char* part) {
  return screen.Find(part)->AnchoredPosition().y;
}

TEST_F(LiveOpsConfigurators, ThePostcardScreenSharesItsFreeRoomByDevice) {
  struct Case {
    const char* name;
    bool tablet, landscape;
    float width, height;
    // All but cardSize are expected y positions, as Y returns them.
    float cardSize, cards, dots, timer, play;
  };
  // Phone: 800 − (100 + 36 + 20 + 50 + 320) = 274 free, 24 of it the middle gap, the rest 1 : 1.5.
  // Tablet: top = 24 + 44; 1024 − (68 + 48 + 36 + 512 + 40 + 20 + 50) = 250 free, shared 1 : 1 : 2.
  // Landscape: top = 16 + 44; 768 − (60 + 48 + 36 + 422.4 + 16 + 20 + 50) = 115.6 free.
  const Case cases[] = {
      {"phone", false, false, 360, 800, 320, -236, 200, -5, 7},
      {"tablet", true, false, 768, 1024, 512, -214.5f, 237.5f, -68, 125},
      {"tablet landscape", true, true, 1024, 768, 422.4f, -172.9f, 136.7f, -60, 57.8f},
      {"phone with no room", false, false, 360, 400, 320, -136, 50, -5, 7},
  };
  // On the phone 274 - 24 = 250 splits into 100 and 150: the cards start at 100 + 36 + 100 = 236
  // and the dots stand at 50 + 150 = 200. At a height of 400 the sum is 126 short, so the free
  // room counts as 0 rather than negative, leaving the cards at 136 and the dots at 50.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Screens of earlier cases stay under the same canvas, so the parts are looked up from this
    // screen and not from the canvas.
    LiveOpsPostcardScreenDynamicConfigurator& layout = PostcardScreen(canvas, c.width, c.height);
    engine::Node& screen = layout.GetNode();
    if (c.tablet) {
      // Set before configuring, because the landscape numbers differ in card size and top offset.
      // The upright tablet splits 250 into 62.5, 62.5 and 125: cards at 68 + 48 + 36 + 62.5 =
      // 214.5, dots at 125 + 50 + 62.5 = 237.5, play at 125. In landscape 115.6 gives 28.9, 28.9
      // and 57.8.
      layout.SetIsLandscape(c.landscape);
      layout.ConfigureTablet();
    } else {
      layout.ConfigurePhone();
    }
    EXPECT_FLOAT_EQ(layout.CardSize(), c.cardSize);
    EXPECT_FLOAT_EQ(screen.Find("cards")->Size().y, c.cardSize);
    EXPECT_NEAR(Y(screen, "cards"), c.cards, 0.01);
    EXPECT_NEAR(Y(screen, "dots"), c.dots, 0.01);
    // The phone layout leaves the timer at -5 and the play button at 7, as the template has them;
    // the tablet layout moves both.
    EXPECT_NEAR(Y(screen, "timer"), c.timer, 0.01);
    EXPECT_NEAR(Y(screen, "play"), c.play, 0.01);
  }
}

TEST_F(LiveOpsConfigurators, APopupIsAsWideAsTheCanvasAllowsUpToItsLargest) {
  engine::Node& popup = InstantiateJson(
      R"({"name": "popup", "rect": {"size": [100, 80]},
          "components": [{"LiveOpsPopupDynamicConfigurator": {"popupRt": ".", "staticHeight": 120}}]})",
      canvas);
  auto& configurator = *popup.GetComponent<LiveOpsPopupDynamicConfigurator>();
  // The popup leaves 32 of the canvas free: 300 gives 268. 500 would give 468 but stops at the
  // largest width, 327, and 20 gives 0 rather than -12.
  for (const auto& [canvasWidth, width] : {std::pair{300.0f, 268.0f}, {500.0f, 327.0f}, {20.0f, 0.0f}}) {
    canvas.SetSize({canvasWidth, 600});
    configurator.ConfigureWidth(&canvas);
    EXPECT_FLOAT_EQ(configurator.Width(), width);
    EXPECT_FLOAT_EQ(popup.Size().x, width);
    EXPECT_FLOAT_EQ(popup.Size().y, 80);
  }
  // Without a canvas the popup keeps its width.
  configurator.ConfigureWidth(nullptr);
  // Width() falls back to the largest value, while the node keeps the 0 from the last canvas of
  // the loop. The two can differ, so this case checks both.
  EXPECT_FLOAT_EQ(configurator.Width(), 327);
  EXPECT_FLOAT_EQ(popup.Size().x, 0);
  // The given height is added to staticHeight: 64 + 120 = 184.
  configurator.ConfigureHeight(64);
  EXPECT_FLOAT_EQ(configurator.Height(), 184);
  EXPECT_FLOAT_EQ(popup.Size().y, 184);
}

TEST_F(LiveOpsConfigurators, TheFinishPopupStacksItsPartsBelowATitleThatMayWrap) {
  canvas.SetSize({360, 640});
  engine::Node& popup = InstantiateJson(
      R"({"name": "popup", "rect": {"size": [300, 300]},
          "components": [{"LiveOpsFinishPopupDynamicConfigurator": {"popupRt": ".", "titleSingleLineHeight": 30,
            "heightBeforeMainAsset": 70, "timerHeight": 38, "afterMainOffset": 124, "constHeight": 282}}],
          "children": [
            {"name": "title", "rect": {"anchor": "stretch-top", "pivot": [0.5, 1], "size": [-40, 30]},
             "components": [{"Label": {"wrap": true}}]},
            {"name": "main", "rect": {"anchor": "top", "pivot": [0.5, 1], "size": [100, 100]}},
            {"name": "timer", "rect": {"anchor": "top", "pivot": [0.5, 1], "size": [140, 28]}},
            {"name": "message", "rect": {"anchor": "stretch-top", "pivot": [0.5, 1], "size": [-40, 20]},
             "components": [{"Label": {"wrap": true}}]}]})",
      canvas);
  auto& layout = *popup.GetComponent<LiveOpsFinishPopupDynamicConfigurator>();
  auto& title = *popup.Find("title")->GetComponent<engine::Label>();
  auto& message = *popup.Find("message")->GetComponent<engine::Label>();
  // Width comes first. The title and the message stretch with the popup, less 40, and wrap, so
  // their preferred heights are not settled until it is set.
  layout.ConfigureWidth(&canvas);
  EXPECT_FLOAT_EQ(popup.Size().x, 327);
  message.SetText("The event is over. Better luck next time, and see you at the next one!");
  const float messageHeight = message.PreferredHeight();

  title.SetText("Over");
  // Guards the case: a title higher than titleSingleLineHeight would take the other path.
  ASSERT_LT(title.PreferredHeight(), 30);
  // False means the title fits one line and pushes nothing down. This call precedes the others
  // because they add its offset to their own positions.
  EXPECT_FALSE(layout.ConfigureTitle(title));
  EXPECT_FLOAT_EQ(layout.TitleOffset(), 0);
  layout.ConfigureMainElement(*popup.Find("main"), 6);
  layout.ConfigureTimer(popup.Find("timer").Get());
  layout.ConfigureMessage(message);
  layout.ConfigureTotalHeight();
  // heightBeforeMainAsset plus the offset passed in: 70 + 6.
  EXPECT_FLOAT_EQ(Y(popup, "main"), -76);
  // 70 + 124 = 194; the 6 given to the main element does not move what is below it.
  EXPECT_FLOAT_EQ(Y(popup, "timer"), -194);
  // The timer's 38 is added to 194, so the timer has to be configured before the message.
  EXPECT_FLOAT_EQ(Y(popup, "message"), -232);
  EXPECT_FLOAT_EQ(popup.Find("message")->Size().y, messageHeight);
  EXPECT_FLOAT_EQ(layout.Height(), 282 + 38 + messageHeight);
  EXPECT_FLOAT_EQ(popup.Size().y, layout.Height());

  // A title of several lines pushes everything down by what it has beyond one line; no timer takes no room.
  title.SetText("The time of this event is up, and these words wrap onto several lines of the title");
  ASSERT_TRUE(layout.ConfigureTitle(title));
  // What the title has beyond its single line of 30, and so the offset expected in every position
  // below.
  const float extra = title.PreferredHeight() - 30;
  EXPECT_FLOAT_EQ(popup.Find("title")->Size().y, title.PreferredHeight());
  layout.ConfigureMainElement(*popup.Find("main"), 0);
  // The same layout is used a second time, so passing null must also clear the 38 kept from the
  // first pass. The message then starts at 194 + extra, where the timer would have been.
  layout.ConfigureTimer(nullptr);
  layout.ConfigureMessage(message);
  layout.ConfigureTotalHeight();
  EXPECT_FLOAT_EQ(Y(popup, "main"), -(70 + extra));
  EXPECT_FLOAT_EQ(Y(popup, "message"), -(194 + extra));
  EXPECT_FLOAT_EQ(layout.Height(), 282 + extra + messageHeight);
}

TEST_F(LiveOpsConfigurators, ARingShortOfFullNeverLooksClosedAndItsCapFollowsTheFill) {
  struct Case {
    const char* origin;
    bool clockwise;
    float start;
  };
  // The two rings cover both directions. The second start angle, 450, is a full turn beyond 90;
  // the checks compare raw angles, so it must not be reduced.
  for (const Case& ring : {Case{"Bottom", true, 180}, Case{"Left", false, 450}}) {
    SCOPED_TRACE(ring.origin);
    const std::string json = std::string(R"({"name": "ring", "components": [
        {"LiveOpsRadialProgressBar": {"background": "back", "loadingBar": "fill", "dotStatic": "start",
                                      "dotDynamic": "end"}}],
      "children": [{"name": "back", "components": ["Image"]},
                   {"name": "fill", "components": [{"Image": {"fill": "Radial", "fillOrigin": ")") +
                             ring.origin + R"(", "fillClockwise": )" + (ring.clockwise ? "true" : "false") + R"(}}]},
                   {"name": "start", "components": ["Image"]}, {"name": "end", "components": ["Image"]}]})";
    engine::Node& node = InstantiateJson(json, canvas);
    auto& bar = *node.GetComponent<LiveOpsRadialProgressBar>();
    // Takes the start angle from the fill's origin and turns the static dot to it, before any
    // progress is set.
    bar.Setup();
    EXPECT_FLOAT_EQ(bar.StartAngle(), ring.start);
    EXPECT_FLOAT_EQ(node.Find("start")->Rotation(), ring.start);
    const auto fill = node.Find("fill")->GetComponent<engine::Image>();
    // 0.98 is held back at 0.975 so that a gap stays visible, while 0.99995 and 1 pass as they
    // are. Ending on 0.25 shows that progress may also go down.
    for (const auto& [value, shown] : {std::pair{0.98f, 0.975f}, {0.99995f, 0.99995f}, {1.0f, 1.0f}, {0.25f, 0.25f}}) {
      bar.SetProgress(value);
      EXPECT_FLOAT_EQ(fill->FillAmount(), shown) << value;
      // The moving dot follows the amount shown, not the value given. At 0.25 the clockwise ring
      // has it at 180 - 90 = 90 and the other at 450 + 90 = 540; for 0.98 the turn is 0.975 * 360
      // = 351.
      EXPECT_FLOAT_EQ(node.Find("end")->Rotation(), ring.start + (ring.clockwise ? -shown : shown) * 360) << value;
    }
    bar.SetColor(engine::Color::White(), false);
    // The flag picks the side to paint: false the background, true the progress with its moving
    // dot. The white background checked below shows that this second call leaves it alone.
    bar.SetColor({1, 0, 0, 1}, true);
    EXPECT_EQ(node.Find("back")->GetComponent<engine::Image>()->GetColor(), engine::Color::White());
    EXPECT_EQ(node.Find("end")->GetComponent<engine::Image>()->GetColor(), (engine::Color{1, 0, 0, 1}));
  }
}

}  // namespace
}  // namespace tessaly::test
