/*
 * Opens the win, lose and cup windows with real layouts and checks what a player would see: the
 * spacing around widgets, and where texts break into lines. Tests fill a settings object, open the
 * window, then look up its parts by node path, so a screen is destroyed before the next one opens
 * in a loop. The widget tests use stand-alone templates whose hiding drives the layout. The last
 * suite repeats its check on several staged devices, which must be chosen before the base fixture
 * starts the application.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "base/format.h"
#include "base/unicode.h"
#include "daily_challenge/data/daily_dates.h"
#include "daily_challenge/screens/cup_window.h"
#include "daily_challenge/screens/result_screens.h"
#include "engine/canvas/canvas_group.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/node.h"
#include "engine/scene/type_registry.h"
#include "engine/text/label.h"
#include "game_screen/register_components.h"
#include "support/daily_challenge/daily_challenge_test.h"
#include "support/engine/scene_queries.h"
#include "support/engine/stage.h"
#include "ui/widgets/abstract_widget_controller.h"

namespace tessaly::daily_challenge {
namespace {

/// A widget that shows and hides its node, as the features' widgets do.
class ShownWidget final : public ui::AbstractWidgetController {
 public:
  base::Ref<engine::CanvasGroup> Group() const override { return GetNode().GetComponent<engine::CanvasGroup>(); }
  base::Ref<engine::Node> ContentParent() const override { return &GetNode(); }
  void Subscribe() override {}
  void Unsubscribe() override {}
  // Activates the node before raising the event, so a listener that reads the active state finds
  // it already shown.
  void Show() override {
    GetNode().SetActive(true);
    OnShow.Raise();
  }
  // The same order as in Show: listeners run inside this call, after the node went inactive. The
  // layout test reads its results straight after Hide, without running a frame.
  void Hide() override {
    GetNode().SetActive(false);
    OnHide.Raise();
  }
};

class DailyResultScreensTest : public test::DailyChallengeTest {
 protected:
  // The confetti is the game screen's.
  DailyResultScreensTest() { game_screen::RegisterComponents(engine::TypeRegistry::Instance()); }

  // Makes an inactive node with what a widget needs here: a canvas group for Group() to return,
  // and a preferred height of 80 for the layout to work with.
  base::Ref<ui::AbstractWidgetController> WidgetTemplate(const std::string& name) {
    engine::Node& node = engine::Node::Create(name, &Windows().GetNode());
    node.SetActive(false);
    node.AddComponent<engine::CanvasGroup>();
    node.AddComponent<engine::LayoutElement>().SetPreferredHeight(80);
    return &node.AddComponent<ShownWidget>();
  }

  // Opens a win screen with the given number of widgets, 0 included, and runs two seconds so that
  // the tests read a settled layout. The settings are moved into the window and must not be used
  // afterwards.
  DailyChallengeWinScreen& OpenWin(int widgets) {
    DailyChallengeGameResultScreenSettings settings;
    settings.Month = base::DateTime(2024, 5, 31);
    settings.Progress = 1;
    for (int i = 0; i < widgets; ++i) settings.Widgets.push_back(WidgetTemplate("widget" + std::to_string(i)));
    auto& screen = OpenWindow<DailyChallengeWinScreen>("daily_challenge/results/win_screen", std::move(settings));
    RunSeconds(2);
    return screen;
  }

  float WidgetsGap() {
    return test::FindComponent<engine::LayoutElement>("dc_win_screen/widgets_gap").PreferredHeight();
  }

  // Counts as a spacer whatever child of the widgets node has no widget controller. Inactive
  // children are included, so a spacer that was put away is still in the list and its state can be
  // checked.
  std::vector<base::Ref<engine::Node>> Spacers() {
    std::vector<base::Ref<engine::Node>> spacers;
    for (const auto& child : test::FindNode("dc_win_screen/widgets").Children())
      if (!child->GetComponent<ui::AbstractWidgetController>()) spacers.push_back(child);
    return spacers;
  }
};

TEST_F(DailyResultScreensTest, WithoutWidgetsTheScreenUsesItsLayoutWithoutWidgets) {
  DailyChallengeWinScreen& screen = OpenWin(0);
  EXPECT_TRUE(screen.WidgetsList().empty());
  EXPECT_TRUE(Spacers().empty());
  EXPECT_EQ(WidgetsGap(), 0);
}

TEST_F(DailyResultScreensTest, TwoWidgetsGetOneSpacerAndTheLayoutFollowsThemAsTheyHide) {
  DailyChallengeWinScreen& screen = OpenWin(2);
  ASSERT_EQ(screen.WidgetsList().size(), 2u);
  ASSERT_EQ(Spacers().size(), 1u);
  EXPECT_EQ(Spacers()[0]->GetComponent<engine::LayoutElement>()->PreferredHeight(),
            DailyChallengeGameResultScreen::kSpaceBetweenWidgets);
  EXPECT_EQ(WidgetsGap(), 16);

  // With one of two widgets hidden nothing is left to separate, so the spacer goes, but the gap of
  // 16 stays for the remaining widget. It falls to 0 when the second one hides too.
  screen.WidgetsList()[0]->Hide();
  EXPECT_FALSE(Spacers()[0]->IsActive());
  EXPECT_EQ(WidgetsGap(), 16);
  screen.WidgetsList()[1]->Hide();
  EXPECT_EQ(WidgetsGap(), 0);
}

// A short centred text that wraps leaves no word alone under a full line, in any language.
TEST_F(DailyResultScreensTest, TheLoseScreensTextBreaksIntoLinesOfAboutTheSameLength) {
  for (const char* language : {"en", "de", "ar"}) {
    SCOPED_TRACE(language);
    Localization().SetLanguage(language);
    DailyChallengeLoseScreenSettings settings;
    settings.Month = base::DateTime(2024, 5, 31);
    auto& screen = OpenWindow<DailyChallengeLoseScreen>("daily_challenge/results/lose_screen", std::move(settings));
    RunSeconds(2);
    const auto& lines = test::FindComponent<engine::Label>("dc_lose_screen/description").Lines();
    // Both start from the first line, so the label must have at least one. A text on a single line
    // passes, its shortest and longest being equal.
    float shortest = lines.front().width, longest = lines.front().width;
    for (const engine::TextLine& line : lines) {
      shortest = std::min(shortest, line.width);
      longest = std::max(longest, line.width);
    }
    // With a longest line of 200 the shortest must reach 120: a line of 130 passes, one of 110
    // fails.
    EXPECT_GE(shortest, 0.6f * longest) << lines.size() << " lines";
    // The label is found by its path, so the old screen has to go before the next language opens
    // another with the same path.
    screen.GetNode().Destroy();
    RunFrames(1);
  }
}

// Shaped Arabic is in visual order: a composed text that wraps must still begin, read from the right, on its first
// line, also after its label narrows.
TEST_F(DailyResultScreensTest, ComposedArabicTextsBeginOnTheirFirstLine) {
  Localization().SetLanguage("ar");
  // Shared by the screens of this test. Only the localization is set, which the composed texts are
  // built with.
  const auto services =
      std::make_shared<DailyChallengeServices>(DailyChallengeServices{.localization = GetTexts().controller});
  // The day travels in the field named Month, so the whole date reaches the description.
  const auto openWin = [&](base::DateTime day) {
    DailyChallengeGameResultScreenSettings settings;
    settings.Month = day;
    settings.Progress = 1;
    settings.Services = services;
    return &OpenWindow<DailyChallengeWinScreen>("daily_challenge/results/win_screen", std::move(settings)).GetNode();
  };
  const auto openCup = [&](base::DateTime month) {
    DailyChallengeCupWindowSettings settings;
    settings.Month = month;
    settings.Services = services;
    return &OpenWindow<DailyChallengeCupWindow>("daily_challenge/cup/cup_window", std::move(settings)).GetNode();
  };
  const struct {
    std::function<engine::Node*(base::DateTime)> open;
    base::DateTime day;
    const char* label;
    /// 0 keeps the label's own width.
    float narrowed;
  } cases[] = {
      {openWin, base::DateTime(2024, 12, 15), "dc_win_screen/description", 0},
      {openWin, base::DateTime(2024, 3, 17), "dc_win_screen/description", 0},
      {openCup, base::DateTime(2024, 12, 1), "dc_get_award/description", 160},
  };
  for (const auto& [open, day, path, narrowed] : cases) {
    SCOPED_TRACE(std::string(path) + " " + std::to_string(day.Month()));
    engine::Node* screen = open(day);
    RunSeconds(2);
    auto& label = test::FindComponent<engine::Label>(path);
    if (narrowed > 0) {
      // A size delta is added to the parent's width when the anchors stretch across it, so the
      // parent's width is taken off first: under a parent of 300 the delta is -140, which leaves
      // 160. The height passes through unchanged.
      label.GetNode().SetSizeDelta({narrowed - label.GetNode().Parent()->Size().x, label.GetNode().Size().y});
      RunFrames(1);
      // Without a wrap the text has a single line, and finding the word there would prove nothing
      // about the order of lines.
      ASSERT_GE(label.Lines().size(), 2u);
    }
    // The line's character positions index this string. It is UTF-32, so one position is one code
    // point, and a slice cannot cut an Arabic letter in the middle as UTF-8 bytes could.
    const std::u32string characters = label.VisibleCharacters();
    const engine::TextLine& first = label.Lines().front();
    // The word is converted for display too, because the label holds shaped text in visual order
    // and the plain spelling would not match it.
    EXPECT_NE(characters.substr(first.firstCharacter, first.characterCount)
                  .find(base::ToUtf32(Localization().ForDisplay("لقد"))),
              std::u32string::npos)
        << label.Text();
    screen->Destroy();
    RunFrames(1);
  }
}

/// Stages the device before the application starts, and puts the stage back after the test.
class OnStagedDevice {
 protected:
  // The initializer copies the stage before the body changes the device, so the destructor
  // restores what was there before.
  explicit OnStagedDevice(const char* device) : _before(test::CurrentStage()) { test::CurrentStage().device = device; }
  ~OnStagedDevice() { test::CurrentStage() = _before; }

 private:
  test::Stage _before;
};

// Bases are constructed in the order they are listed and destroyed in reverse. OnStagedDevice must
// stay first: the device is then set before the fixture starts, and the old stage returns after
// the fixture is gone.
class DailyWinScreenOnDevice : private OnStagedDevice,
                               public DailyResultScreensTest,
                               public testing::WithParamInterface<const char*> {
 public:
  DailyWinScreenOnDevice() : OnStagedDevice(GetParam()) {}
};

// The description names the day as its month and its number, which a line never parts: on every day of a leap year,
// in every language.
TEST_P(DailyWinScreenOnDevice, KeepsAMonthAndItsDayOnOneLine) {
  const auto services =
      std::make_shared<DailyChallengeServices>(DailyChallengeServices{.localization = GetTexts().controller});
  for (const char* language : {"en", "de", "ar"}) {
    SCOPED_TRACE(language);
    Localization().SetLanguage(language);
    // 2028 has 366 days, so one device goes through 1098 screens in three languages. No time is
    // run after opening, which keeps the loop short; the label is read at once.
    for (base::DateTime day(2028, 1, 1); day.Year() == 2028; day = day.AddDays(1)) {
      SCOPED_TRACE(day.ToString());
      DailyChallengeGameResultScreenSettings settings;
      settings.Month = day;
      settings.Progress = 1;
      settings.Services = services;
      auto& screen = OpenWindow<DailyChallengeWinScreen>("daily_challenge/results/win_screen", std::move(settings));
      const std::string key = DailyChallengeUtils::MonthTextKey("month_{0}_day", day);
      // Builds the expected date as the label should show it: the month's pattern in the current
      // language gets the day's number, then the result is converted for display.
      const std::u32string date =
          base::ToUtf32(Localization().ForDisplay(base::Format(Localization().GetValueByKey(key), day.Day())));
      const auto& label = test::FindComponent<engine::Label>("dc_win_screen/description");
      const std::u32string characters = label.VisibleCharacters();
      // Stops here if the date is missing from the whole text. After that, a failure of the next
      // check can only mean that a line break parts the date.
      ASSERT_NE(characters.find(date), std::u32string::npos) << label.Text();
      // Searches one line's slice at a time. A date that began on one line and ended on the next
      // would be in neither slice.
      EXPECT_TRUE(std::ranges::any_of(label.Lines(), [&](const engine::TextLine& line) {
        return characters.substr(line.firstCharacter, line.characterCount).find(date) != std::u32string::npos;
      })) << label.Text();
      screen.GetNode().Destroy();
      RunFrames(1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, DailyWinScreenOnDevice,
                         testing::Values("phone", "tall-phone", "narrow-phone", "tablet", "tablet-landscape"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           // GoogleTest accepts only letters, digits and underscores in parameter
                           // names, so "tall-phone" becomes "tall_phone".
                           std::ranges::replace(name, '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace tessaly::daily_challenge
