#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/unicode.h"
#include "daily_challenge/screens/result_screens.h"
#include "engine/canvas/canvas_group.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/node.h"
#include "engine/scene/type_registry.h"
#include "engine/text/label.h"
#include "game_screen/register_components.h"
#include "support/daily_challenge/daily_challenge_test.h"
#include "support/engine/scene_queries.h"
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
  void Show() override {
    GetNode().SetActive(true);
    OnShow.Raise();
  }
  void Hide() override {
    GetNode().SetActive(false);
    OnHide.Raise();
  }
};

class DailyResultScreensTest : public test::DailyChallengeTest {
 protected:
  // The confetti is the game screen's.
  DailyResultScreensTest() { game_screen::RegisterComponents(engine::TypeRegistry::Instance()); }

  base::Ref<ui::AbstractWidgetController> WidgetTemplate(const std::string& name) {
    engine::Node& node = engine::Node::Create(name, &Windows().GetNode());
    node.SetActive(false);
    node.AddComponent<engine::CanvasGroup>();
    node.AddComponent<engine::LayoutElement>().SetPreferredHeight(80);
    return &node.AddComponent<ShownWidget>();
  }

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
    float shortest = lines.front().width, longest = lines.front().width;
    for (const engine::TextLine& line : lines) {
      shortest = std::min(shortest, line.width);
      longest = std::max(longest, line.width);
    }
    EXPECT_GE(shortest, 0.6f * longest) << lines.size() << " lines";
    screen.GetNode().Destroy();
    RunFrames(1);
  }
}

// Shaped Arabic is in visual order: a wrapped text must still begin, read from the right, on its first line.
TEST_F(DailyResultScreensTest, TheArabicWinTextBeginsOnItsFirstLine) {
  Localization().SetLanguage("ar");
  const struct {
    base::DateTime day;
    std::size_t lines;
  } cases[] = {{base::DateTime(2024, 12, 15), 2}, {base::DateTime(2024, 3, 17), 1}};
  for (const auto& [day, lines] : cases) {
    SCOPED_TRACE(day.Month());
    DailyChallengeGameResultScreenSettings settings;
    settings.Month = day;
    settings.Progress = 1;
    settings.Services =
        std::make_shared<DailyChallengeServices>(DailyChallengeServices{.localization = GetTexts().controller});
    auto& screen = OpenWindow<DailyChallengeWinScreen>("daily_challenge/results/win_screen", std::move(settings));
    RunSeconds(2);
    const auto& label = test::FindComponent<engine::Label>("dc_win_screen/description");
    const std::u32string characters = label.VisibleCharacters();
    ASSERT_EQ(label.Lines().size(), lines);
    const engine::TextLine& first = label.Lines().front();
    EXPECT_NE(characters.substr(first.firstCharacter, first.characterCount)
                  .find(base::ToUtf32(Localization().ForDisplay("لقد"))),
              std::u32string::npos);
    screen.GetNode().Destroy();
    RunFrames(1);
  }
}

}  // namespace
}  // namespace tessaly::daily_challenge
