/*
 * Checks how a settings list and a text container lay themselves out when rows are hidden, text
 * changes length or margins are set. The first two tests work on the list of the controls page
 * through the fixture's helpers, which look up the block and its rows by path at each call. The
 * other two build small trees from JSON, whose sizes and margins give totals that can be added up
 * by hand.
 */
#include "engine/text/label.h"
#include "support/engine/json_template.h"
#include "support/ui/kit_test.h"
#include "ui/menu/items_menu_block.h"
#include "ui/text_fitting/text_fit_container.h"
#include "ui/text_fitting/text_fitter.h"

namespace tessaly::ui {
namespace {

using enum ButtonRounding;
using test::FindComponent;
using test::FindNode;

class MenuBlock : public test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ShowPage("controls");
  }

  static ItemsMenuBlock& Block() { return FindComponent<ItemsMenuBlock>("list/block"); }
  static void Show(const char* row, bool isShown) { Block().SetActive(FindComponent<SettingsMenuItem>(row), isShown); }

  // Returns the rounding of the active rows in the block's own order. Each active row must carry a
  // rounded element, as the result of the lookup is dereferenced unchecked.
  static std::vector<ButtonRounding> Roundings() {
    std::vector<ButtonRounding> roundings;
    for (const auto& row : Block().ActiveItems()) {
      roundings.push_back(row->GetNode().GetComponent<ZorRoundedUiElement>()->Rounding());
    }
    return roundings;
  }
};

TEST_F(MenuBlock, AGermanRowThatWrapsPushesDownWhatIsBelow) {
  // The places are noted before the language changes, because the test compares shifts. Moving
  // down makes y smaller, hence the subtraction of the growth below.
  const float rowY = FindNode("support").AnchoredPosition().y;
  const float buttonY = FindNode("play").AnchoredPosition().y;

  Localization().SetLanguage("de");
  RunFrames(2);
  // A row of one line is 52 high, so what exceeds this is due to the wrapped text.
  const float growth = FindNode("privacy").Size().y - 52;
  EXPECT_GT(growth, 10);
  EXPECT_NEAR(FindNode("support").AnchoredPosition().y, rowY - growth, 0.01f);
  EXPECT_NEAR(FindNode("play").AnchoredPosition().y, buttonY - growth, 0.01f);

  Localization().SetLanguage("en");
  EXPECT_FLOAT_EQ(FindNode("support").AnchoredPosition().y, rowY);
}

TEST_F(MenuBlock, CornersAndSeparatorsFollowTheVisibleRows) {
  Show("support", false);
  EXPECT_EQ(Roundings(), (std::vector{Top, None, Bottom}));
  // With support hidden, privacy is the last row. Its background is turned upside down for the
  // bottom corners, and it has no separator as nothing follows it.
  EXPECT_EQ(FindNode("privacy/back").Scale().y, -1);
  EXPECT_FALSE(test::IsShown("privacy/separator"));

  for (const char* row : {"sound", "vibration", "privacy"}) Show(row, false);
  // With no rows left the block must collapse to exactly nothing.
  EXPECT_EQ(Block().GetNode().Size().y, 0);

  Show("support", true);
  EXPECT_EQ(Roundings(), std::vector{Around});
  EXPECT_FALSE(test::IsShown("support/separator"));

  // Support was shown first, yet privacy lands at -52, right below sound. Rows keep the block's
  // order, whatever the order in which they are shown.
  Show("sound", true);
  Show("privacy", true);
  EXPECT_EQ(Roundings(), (std::vector{Top, None, Bottom}));
  EXPECT_FLOAT_EQ(FindNode("privacy").AnchoredPosition().y, -52);
  EXPECT_TRUE(test::IsShown("privacy/separator"));
}

TEST_F(MenuBlock, MarginsAndGapsCountAndAStrangersRowIsRefused) {
  const engine::Node& node = test::InstantiateJson(R"({
      "components": [{"PlainMenuBlock": {"containerSettings": {"top": 10, "bottom": 12, "padding": 2}}}],
      "children": [{"rect": {"size": 50}, "components": ["SettingsMenuItem"]},
                   {"rect": {"size": 60}, "components": ["SettingsMenuItem"]},
                   {"rect": {"size": 70}, "components": ["SettingsMenuItem"]}]})",
                                                   FindNode("page"));
  RunFrames();
  // The margins, rows and gaps add up: 10 + 50 + 2 + 60 + 2 + 70 + 12 = 206. The third row starts
  // after 10 + 50 + 2 + 60 + 2 = 124.
  EXPECT_FLOAT_EQ(node.Size().y, 206);
  EXPECT_FLOAT_EQ(node.Child(2).AnchoredPosition().y, -124);
  // The row belongs to the block built here, while Block() is the one on the page, so the call
  // must throw.
  EXPECT_THROW(Block().SetActive(*node.Child(0).GetComponent<SettingsMenuItem>(), true), base::ArgumentError);
}

TEST_F(MenuBlock, AContainerFollowsItsTextButKeepsItsMinimum) {
  const engine::Node& node = test::InstantiateJson(R"({
      "components": [{"TextFitContainer": {"listener": "word", "containerSettings": {"left": 16, "right": 16},
                                           "horizontalDependency": true, "minWidth": 100}}],
      "children": [{"name": "word", "components": [{"Label": {"text": "Hi"}}, {"TextFitter": {"text": "."}}]}]})",
                                                   FindNode("page"));
  RunFrames();
  // The short word and its margins of 16 + 16 need less than 100, so the minimum decides.
  EXPECT_FLOAT_EQ(node.Size().x, 100);

  int changes = 0;
  node.GetComponent<TextFitContainer>()->ContainerSizeChanged.Subscribe([&](auto&, auto) { ++changes; });
  auto& label = FindComponent<engine::Label>("word");
  label.SetText("A much longer text");
  FindComponent<TextFitter>("word").RecalculateSize();
  // The second call finds the same size and must not raise the event again, which is why one
  // change is counted.
  FindComponent<TextFitter>("word").RecalculateSize();
  EXPECT_FLOAT_EQ(node.Size().x, label.PreferredWidth() + 32);
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace tessaly::ui
