/*
 * Runs the shared event widgets on nodes built from JSON and checks what they put on screen:
 * timers, localized texts, themed lists and buttons, and two animations. Widgets that depend on an
 * event are made first and then bound with `Initialize` to type 101 and event 7, for which the
 * fixture registers a look and a set of fake texts. Most tests then move time, language or
 * visibility and read the label, image or node again. Expected values follow from the time that
 * the test lets pass, so the durations and their order matter.
 */
#include <gtest/gtest.h>

#include "core/utils/z_time.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "events/framework/events_controller.h"
#include "events/processing/sub_controllers/sub_controller_localization.h"
#include "events/processing/sub_controllers/sub_controller_themes.h"
#include "events/toolkit/localization/event_translations.h"
#include "events/toolkit/localization/localization_utils.h"
#include "events/toolkit/localization/timer_formatter.h"
#include "events/ui/common_events_animations.h"
#include "events/ui/common_events_localized_text.h"
#include "events/ui/common_events_themed_lists.h"
#include "events/ui/common_events_themed_states_button.h"
#include "events/ui/common_ui_timer.h"
#include "presentation/localization/localization_controller.h"
#include "support/engine/json_template.h"
#include "support/events/application_services.h"
#include "support/events/events_ui_test.h"
#include "support/events/fake_translations.h"
#include "support/platform/analytics_events.h"

namespace tessaly::events {
namespace {

using base::TimeSpan;

/// One colour, sprite and state for event 7 of type 101.
class EventLook final : public IEventThemesProvider {
 public:
  // Does nothing: the look is the same whatever theme is set.
  void SetTheme(const std::string&) override {}
  std::optional<engine::Color> GetColor(std::string_view key) const override {
    if (key == "ev_accent") return engine::Color{1, 0, 0, 1};
    if (key == "ev_pressed") return engine::Color{0, 1, 0, 1};
    return std::nullopt;
  }
  std::optional<presentation::ThemeSprite> GetSpriteExtended(std::string_view key) const override {
    if (key == "ev_badge") return presentation::ThemeSprite{nullptr, 0};
    return std::nullopt;
  }
  std::optional<bool> GetState(std::string_view key) const override {
    return key == "ev_hidden" ? std::optional(false) : std::nullopt;
  }
};

class CommonWidgets : public test::EventsUiTest {
 protected:
  void SetUp() override {
    EventsUiTest::SetUp();
    // Registered for exactly the pair 101 and 7 that the tests pass to `Initialize`; another pair
    // would not reach this look.
    root->Themes()->AddThemesProvider(101, 7, std::make_shared<EventLook>());
    // The units read the same as their keys, so "1h 00m" is put together from looked-up texts. The
    // object is shared with the widgets, and a test may change an entry while a timer holds it.
    texts->Texts = {{"d", "d"}, {"h", "h"}, {"m", "m"}, {"s", "s"}, {"ev_title", "Holiday"}};
  }

  engine::Node& Make(std::string_view json) { return test::InstantiateJson(json, ShowOnBlankWindow("ui/card")); }

  std::shared_ptr<EventsController> root = std::make_shared<EventsController>();
  std::shared_ptr<test::FakeTranslations> texts = std::make_shared<test::FakeTranslations>();
};

TEST_F(CommonWidgets, TheTimerCountsInTheEventsUnitsAndWidensItsRoot) {
  engine::Node& node = Make(R"({"rect": {"size": [10, 28]}, "components": [{"CommonUiTimer": {"root": ".",
      "text": {"text": "label"}, "textRt": "label", "additionalWidth": 24}}],
      "children": [{"name": "label", "components": ["Label"]}]})");
  auto& timer = *node.GetComponent<CommonUiTimer>();
  auto& label = *node.Find("label")->GetComponent<engine::Label>();
  timer.Initialize(101, 7, "d", "h", "m", "s", nullptr, texts);
  // 3602.5 s is 1 h 0 min 2.5 s, shown as hours and minutes. Three seconds later 3599.5 s remain,
  // and the timer goes over to minutes and seconds. The half second keeps the readings away from a
  // unit's edge.
  timer.StartTimer(core::ZTime::Now() + TimeSpan::FromSeconds(3602.5));
  RunFrames(1);
  EXPECT_EQ(label.Text(), "1h 00m");
  // The root starts 10 wide, so this width can only come from the timer: the text's own plus
  // `additionalWidth`.
  EXPECT_NEAR(node.Size().x, label.PreferredWidth() + 24, 0.01);
  RunSeconds(3);
  EXPECT_EQ(label.Text(), "59m 59s");

  // Hidden, it no longer follows the language; started again, it listens once.
  timer.StopTimer(true);
  EXPECT_FALSE(node.IsActive());
  // Both the text and the language change, so a timer that still listened would rewrite its label.
  texts->Texts["m"] = "min";
  Localization().SetLanguage("de");
  EXPECT_EQ(label.Text(), "59m 59s");
  timer.StartTimer(core::ZTime::Now() + TimeSpan::FromSeconds(30.5));
  // Started twice without a stop between; the second start simply takes over. The new "min" shows
  // because the units are looked up again.
  timer.StartTimer(core::ZTime::Now() + TimeSpan::FromSeconds(30.5));
  RunFrames(1);
  EXPECT_EQ(label.Text(), "0min 30s");
  EXPECT_TRUE(timer.IsRunning());
}

// A tick a second of real time from the start, which goes on while the owner hides the timer's object and across a
// pause; at the end the formatter's text for the time past, which is empty.
TEST_F(CommonWidgets, TheTimerTicksEverySecondFromItsStartWhileHiddenAndEndsOnTheTimePast) {
  // `additionalWidth` is left out here, and the width check below still expects 24, which is
  // therefore the default.
  engine::Node& node = Make(R"({"rect": {"size": [10, 28]}, "components": [{"CommonUiTimer": {"root": ".",
      "text": {"text": "label"}, "textRt": "label"}}], "children": [{"name": "label", "components": ["Label"]}]})");
  auto& timer = *node.GetComponent<CommonUiTimer>();
  auto& label = *node.Find("label")->GetComponent<engine::Label>();
  timer.Initialize(101, 7, "d", "h", "m", "s", nullptr, texts);
  timer.StartTimer(core::ZTime::Now() + TimeSpan::FromHours(1) + TimeSpan::FromSeconds(62.5));
  struct Moment {
    double after;  // seconds since the moment before
    const char* text;
    bool hidden;
  };
  // The timer starts with 3662.5 s. After 2.6 s only 3659.9 s remain, yet the label keeps "1h 01m"
  // from the tick at 2 s (3660.5 s left); the tick at 3 s reads 3659.5 s and gives "1h 00m". The
  // last row passes the tick at 3663 s, half a second beyond the finish, hence the empty text.
  const Moment moments[] = {
      {0, "1h 01m", false},    {2.6, "1h 01m", false},  {0.45, "1h 00m", false}, {1, "1h 00m", true},
      {59.4, "59m 59s", true}, {0.6, "59m 58s", false}, {3499, "1m 39s", false}, {98.5, "0m 01s", false},
      {0.6, "0m 00s", false},  {1, "", false},
  };
  for (const Moment& moment : moments) {
    // Set before the time runs, so the whole stretch passes in that state. The text is checked
    // even while hidden, as the ticks go on.
    node.SetActive(!moment.hidden);
    RunSeconds(moment.after);
    EXPECT_EQ(label.Text(), moment.text) << "after " << moment.after;
    if (!moment.hidden) {
      EXPECT_NEAR(node.Size().x, label.PreferredWidth() + 24, 0.01);
    }
  }
  EXPECT_FALSE(timer.IsRunning());

  timer.StartTimer(core::ZTime::Now() + TimeSpan::FromMinutes(10) + TimeSpan::FromSeconds(0.5));
  App().SetPaused(true);
  Skip(300);
  App().SetPaused(false);
  // 600.5 s less the 300 s of the pause leaves 300.5 s, and the label has it on resuming, before
  // another frame runs.
  EXPECT_EQ(label.Text(), "5m 00s");
  RunSeconds(0.9);
  // 299.6 s remain, but the next tick is due a full second after the last one; the further 0.15 s
  // reaches it, at 299.5 s.
  EXPECT_EQ(label.Text(), "5m 00s");
  RunSeconds(0.15);
  EXPECT_EQ(label.Text(), "4m 59s");
}

TEST_F(CommonWidgets, APastFinishShowsTheEmptyTextOnceAndEnds) {
  // The label begins with "old", so an empty text proves that the timer wrote it. There is no
  // `textRt` here, and the timer does without it.
  engine::Node& node = Make(R"({"components": [{"CommonUiTimer": {"root": ".", "text": {"text": "label"}}}],
      "children": [{"name": "label", "components": [{"Label": {"text": "old"}}]}]})");
  auto& timer = *node.GetComponent<CommonUiTimer>();
  timer.Initialize(101, 7, "d", "h", "m", "s", nullptr, texts);
  timer.StartTimer(core::ZTime::Now() - TimeSpan::FromMinutes(1));
  RunFrames(2);
  EXPECT_EQ(node.Find("label")->GetComponent<engine::Label>()->Text(), "");
  EXPECT_FALSE(timer.IsRunning());
}

TEST_F(CommonWidgets, ATimerWithoutItsRootReportsAndDoesNotRun) {
  engine::Node& node = Make(R"({"name": "ev_timer", "components": [{"CommonUiTimer": {"text": {"text": "label"}}}],
      "children": [{"name": "label", "components": ["Label"]}]})");
  auto& timer = *node.GetComponent<CommonUiTimer>();
  timer.Initialize(101, 7, "d", "h", "m", "s", nullptr, texts);
  // The finish lies ahead, so the missing root is the only reason not to run.
  timer.StartTimer(core::ZTime::Now() + TimeSpan::FromMinutes(1));
  EXPECT_FALSE(timer.IsRunning());
  const auto report = test::HandledExceptions().at(0);
  // The source is built from the type and the event, and the object is the node's name, which
  // together tell which timer was set up wrongly.
  EXPECT_EQ(report["source"], "UiTimer_101_7");
  EXPECT_EQ(report["reason"], "no_data");
  EXPECT_EQ(report["object"], "ev_timer");
  EXPECT_EQ(report["message"], "Try start (show) timer without root object");
}

TEST_F(CommonWidgets, TheLocalizedTextIsBoundOnceAndFollowsItsKey) {
  engine::Node& node = Make(R"({"components": ["Label", {"CommonEventsLocalizedText": {}}]})");
  auto& text = *node.GetComponent<CommonEventsLocalizedText>();
  int changed = 0;
  text.Changed.Subscribe([&] { ++changed; });
  EXPECT_TRUE(text.IsPreInitialized());
  // A key set before binding is only kept: nothing is looked up and `Changed` stays silent until
  // `Initialize`.
  text.SetNewKey("ev_title");
  EXPECT_EQ(changed, 0);
  text.Initialize(101, 7, texts);
  EXPECT_EQ(node.GetComponent<engine::Label>()->Text(), "Holiday");
  // Ignored, as the text is already bound to event 7.
  text.Initialize(101, 8, texts);
  EXPECT_EQ(text.EventId(), 7u);
  text.SetNewKey("ev_missing");
  // A missing key clears the label and does not leave the former text standing.
  EXPECT_EQ(node.GetComponent<engine::Label>()->Text(), "");
  // Three calls since the count was 0 but two changes: the repeated `Initialize` adds none.
  EXPECT_EQ(changed, 2);
}

// Bound to the framework's texts, it shows its key again in the language the player switches to; hidden meanwhile,
// it catches up when shown.
TEST_F(CommonWidgets, TheLocalizedTextFollowsTheApplicationsLanguage) {
  const auto localization = std::make_shared<SubControllerLocalization>();
  localization->Initialize(test::ApplicationEventsServices().localization);
  engine::Node& node = Make(R"({"components": ["Label", {"CommonEventsLocalizedText": {}}]})");
  auto& text = *node.GetComponent<CommonEventsLocalizedText>();
  const auto& label = *node.GetComponent<engine::Label>();
  text.SetNewKey("common_ok");
  text.Initialize(101, 7, IEventTranslations::Of(localization));
  EXPECT_EQ(label.Text(), "OK");
  Localization().SetLanguage("ar");
  // A copy, since the label changes later and the hidden text is compared with this one.
  const std::string arabic = label.Text();
  EXPECT_NE(arabic, "OK");
  // A missing key would give an empty text, which also differs from "OK"; this rules it out.
  EXPECT_FALSE(arabic.empty());

  node.SetActive(false);
  Localization().SetLanguage("en");
  EXPECT_EQ(label.Text(), arabic);
  // Showing the node is enough to refresh the text; nothing calls the component.
  node.SetActive(true);
  EXPECT_EQ(label.Text(), "OK");
}

// Without a framework the application's texts alone answer, as they stand at each question: the text, the language
// and its number forms; without them every key is missing and counters write a point.
TEST_F(CommonWidgets, WithoutAFrameworkTheApplicationsTextsAnswer) {
  const auto main = IEventTranslations::Of(nullptr, test::ApplicationEventsServices().localization);
  // Formats one number with whichever texts it is given, so that differences come from the texts
  // alone. 1250 is 1.25 thousands and is written with one digit as 1.2, not 1.3.
  const auto counter = [](const IEventTranslations& texts) {
    return LocalizationUtils::GetCounterFormatted(1250, "{0}{1}{2}", "K", "M", true, texts);
  };
  EXPECT_EQ(main->GetTranslation("common_ok", 101, 7, true, true), "OK");
  EXPECT_EQ(main->ApplicationTexts(), presentation::LocalizationControllerBase::Instance());
  EXPECT_FALSE(main->IsArabic());
  EXPECT_EQ(counter(*main), "+1.2K");
  // `main` is not made again between the languages, so each answer must read the current one.
  Localization().SetLanguage("ar");
  EXPECT_TRUE(main->IsArabic());
  Localization().SetLanguage("de");
  EXPECT_EQ(counter(*main), "+1,2K");

  const auto none = IEventTranslations::Of(nullptr);
  // Missing is `nullopt`, not an empty string.
  EXPECT_EQ(none->GetTranslation("common_ok", 101, 7, true, true), std::nullopt);
  EXPECT_FALSE(none->IsArabic());
  EXPECT_EQ(none->ApplicationTexts(), nullptr);
  // The application is still in German here, so the point shows that this source does not look at
  // the application's language.
  EXPECT_EQ(counter(*none), "+1.2K");
}

TEST_F(CommonWidgets, ThemedListsTakeTheEventsLookOnlyOnceBound) {
  engine::Node& node = Make(R"({"components": [
      {"Image": {"color": "#0000FF80"}},
      {"CommonEventsThemedColorList": {"elements": [{"graphic": ".", "key": "ev_accent"}]}},
      {"CommonEventsThemedSpriteList": {"elements": [{"image": ".", "key": "ev_badge", "usePPU": true}]}}],
      "children": [{"name": "flag", "components": [
        {"CommonEventsThemedStateList": {"elements": [{"object": ".", "key": "ev_hidden"}]}}]}]})");
  auto& image = *node.GetComponent<engine::Image>();
  // Differs from the 1 expected below, so the check shows that the sprite list wrote the
  // multiplier.
  image.SetPixelsPerUnitMultiplier(3);
  node.GetComponent<CommonEventsThemedColorList>()->Initialize(101, 7, root->Themes());
  // The colour follows the event; the alpha stays the graphic's own.
  EXPECT_EQ(image.GetColor(), (engine::Color{1, 0, 0, image.GetColor().a}));
  // 0x80 is 128 of 255, about 0.502. `ev_accent` itself has alpha 1, which must not get through.
  EXPECT_NEAR(image.GetColor().a, 0.5f, 0.01f);
  node.GetComponent<CommonEventsThemedSpriteList>()->Initialize(101, 7, root->Themes());
  EXPECT_FLOAT_EQ(image.PixelsPerUnitMultiplier(), 1);
  // Unbound, the list leaves its object alone; once bound, it takes the false of `ev_hidden` and
  // switches off its own node.
  EXPECT_TRUE(node.Find("flag")->IsActive());
  node.Find("flag")->GetComponent<CommonEventsThemedStateList>()->Initialize(101, 7, root->Themes());
  EXPECT_FALSE(node.Find("flag")->IsActive());
}

TEST_F(CommonWidgets, AButtonStateWithoutItsOwnLookTakesTheNormalOne) {
  // Only Pressed has a look of its own, so Disabled must fall back to the normal data and not to
  // the one state listed. Without animation the colour is in place at once, and no frames need to
  // run.
  engine::Node& node = Make(R"({"components": [{"Image": {"raycastTarget": true}},
      {"CommonEventsThemedStatesButton": {"changeStateWithAnimation": false,
        "normalStateData": {"alpha": 0.5, "stateElements": [{"graphic": ".", "key": "ev_accent"}]},
        "statesData": [{"state": "Pressed", "alpha": 1, "stateElements": [{"graphic": ".", "key": "ev_pressed"}]}]}}]})");
  auto& button = *node.GetComponent<CommonEventsThemedStatesButton>();
  auto& image = *node.GetComponent<engine::Image>();
  button.Initialize(101, 7, root->Themes());
  EXPECT_EQ(button.ShownState(), SelectionState::Normal);
  // The colour is the theme's, but the alpha is the state's 0.5 in place of the 1 in `ev_accent`.
  EXPECT_EQ(image.GetColor(), (engine::Color{1, 0, 0, 0.5f}));
  button.SetInteractable(false);
  EXPECT_EQ(button.ShownState(), SelectionState::Disabled);
  EXPECT_EQ(image.GetColor(), (engine::Color{1, 0, 0, 0.5f}));
  button.SetInteractable(true);
  button.SetSelected(true);
  EXPECT_EQ(button.ShownState(), SelectionState::Selected);
}

TEST_F(CommonWidgets, TheGiftBoxSwingsAndComesBackEveryRound) {
  engine::Node& node = Make(R"({"components": [{"CommonEventsGiftBox": {"box": "box", "startAngle": 9,
      "targetAngle": 10}}], "children": [{"name": "box"}]})");
  const engine::Node& box = *node.Find("box");
  auto& gift = *node.GetComponent<CommonEventsGiftBox>();
  EXPECT_FLOAT_EQ(gift.RoundSeconds(), 3.7f);
  // The start angle is applied before any time has passed.
  EXPECT_FLOAT_EQ(box.Rotation(), 9);
  // Frames of 1/60 s land near the ends of the 0.1 s swings.
  RunSeconds(3.1);
  // A swing from -10 to 10 in 0.1 s covers about 3.3 degrees a frame at even speed, hence the
  // tolerance of 2.
  EXPECT_NEAR(box.Rotation(), -10, 2);
  RunSeconds(0.1);
  EXPECT_NEAR(box.Rotation(), 10, 2);
  // 3.1 + 0.1 + 0.5 s makes the 3.7 s of one round, which ends at the start angle.
  RunSeconds(0.5);
  EXPECT_NEAR(box.Rotation(), 9, 0.5);
  node.SetActive(false);
  // Hiding sets the start angle exactly, so no tolerance is needed.
  EXPECT_FLOAT_EQ(box.Rotation(), 9);
}

TEST_F(CommonWidgets, TheSpinnerTurnsOnRealTimeAndRestsWhenHidden) {
  engine::Node& node = Make(R"({"components": [{"CommonEventsSpinner": {"cycleTime": 0.6}}]})");
  RunSeconds(0.15);
  // A quarter of the 0.6 s cycle is a quarter turn, in the negative direction; 0.45 s makes three
  // quarters, -270. One frame turns 10 degrees, so 8 allows for less than a frame.
  EXPECT_NEAR(node.Rotation(), -90, 8);
  RunSeconds(0.3);
  EXPECT_NEAR(node.Rotation(), -270, 8);
  node.SetActive(false);
  // Hiding drops the angle reached and returns the node to 0.
  EXPECT_FLOAT_EQ(node.Rotation(), 0);
}

}  // namespace
}  // namespace tessaly::events
