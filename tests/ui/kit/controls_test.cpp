/*
 * Drives buttons, toggles and theme colours through simulated taps and checks what they report and
 * how they look. The fixture puts the controls page on screen before each test, and tests then
 * reach widgets by node path. Callbacks go to one listener that stores integers, so a single
 * vector comparison checks how many calls came, with which value and in which order. The last two
 * tests build their own button from JSON under the page node.
 */
#include "engine/drawing/image.h"
#include "engine/text/label.h"
#include "presentation/themes/theme_manager.h"
#include "support/engine/json_template.h"
#include "support/ui/kit_test.h"
#include "ui/buttons/extended_zor_button.h"
#include "ui/buttons/multi_graphics_button.h"
#include "ui/buttons/zor_toggle.h"
#include "ui/theme/ui_elements_theme.h"

namespace tessaly::ui {
namespace {

using presentation::ThemeManager;
using test::FindComponent;
using test::FindNode;

// Click records 0, so a callback without an argument leaves a mark that differs from the 7 or 1
// that Take receives.
struct Listener final : base::Object {
  void Click() { Take(0); }
  void Take(int value) { values.push_back(value); }

  std::vector<int> values;
};

class Controls : public test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ShowPage("controls");
  }

  Listener listener;
};

TEST_F(Controls, TheThemeHasEveryKeyThatCodeCanName) {
  for (const auto key : base::EnumValues<UiElementsThemeColorKey>()) {
    EXPECT_TRUE(ThemeManager::GetColorStatic(key)) << base::EnumName(key);
  }
  for (const auto key : base::EnumValues<presentation::CommonThemeColor>()) {
    // The comparison works both ways: a key other than None has to have a colour, and None must
    // not have one.
    EXPECT_EQ(ThemeManager::GetColorStatic(key).has_value(), key != presentation::CommonThemeColor::None);
  }
  EXPECT_TRUE(ThemeManager::GetSpriteStatic(UiElementsThemeSpriteKey::ui_elements_zor_popup_back));
}

TEST_F(Controls, EveryKindOfButtonReportsATapUntilItIsUnsubscribed) {
  for (const char* name : {"play", "restart", "hint", "later", "privacy", "bar/back", "actions/help"}) {
    SCOPED_TRACE(name);
    listener.values.clear();
    auto& button = FindComponent<ZorButton>(name);
    button.Subscribe(&listener, &Listener::Click);
    button.Subscribe(&listener, &Listener::Take, 7);
    test::Tap(button.GetNode());
    button.Unsubscribe(&listener, &Listener::Click);
    test::Tap(button.GetNode());
    button.UnsubscribeAll();
    test::Tap(button.GetNode());
    // The first tap reaches both callbacks and gives 0 and 7. With Click removed the second tap
    // adds only 7, and after UnsubscribeAll the third adds nothing.
    EXPECT_EQ(listener.values, (std::vector{0, 7, 7}));
  }
}

TEST_F(Controls, AToggleFlipsOnThePressAndIsDeafWhileItSlides) {
  auto& toggle = FindComponent<ZorToggle>("sound/toggle");
  toggle.Subscribe(&listener, &Listener::Take);
  test::Press(toggle.GetNode());
  // The state is read before the release, which pins the flip to the press.
  EXPECT_TRUE(toggle.State());
  test::Release();
  // This tap follows the release with no time in between, so the handle is still sliding. It has
  // to be ignored, or the list below would hold a second value.
  test::Tap(toggle.GetNode());
  RunSeconds(0.3);
  EXPECT_EQ(listener.values, std::vector{1});
  EXPECT_FLOAT_EQ(FindNode("sound/handle").AnchoredPosition().x, 10);

  // The slide back is interrupted after 0.1 s, and the handle must still end at 10. SetStartValue
  // then places it at -10 with no frames run. None of these calls reports, so the list keeps its
  // single 1.
  toggle.SetState(false);
  RunSeconds(0.1);
  toggle.SetState(true);
  RunSeconds(0.3);
  EXPECT_FLOAT_EQ(FindNode("sound/handle").AnchoredPosition().x, 10);
  toggle.SetStartValue(false);
  EXPECT_FLOAT_EQ(FindNode("sound/handle").AnchoredPosition().x, -10);
  EXPECT_EQ(listener.values, std::vector{1});
}

TEST_F(Controls, AnotherThemeRecoloursWidgetsAtOnce) {
  FindComponent<ZorToggle>("sound/toggle").SetStartValue(true);
  const engine::Color dayAccent = ThemeManager::ColorOf("MainColor");
  ThemeManager::SetThemeStatic(test::kNightTheme);

  const engine::Color accent = ThemeManager::ColorOf("MainColor");
  // If both themes had the same accent, the comparisons below would hold without any recolouring,
  // so the test stops here in that case. No frame runs after the theme is set.
  ASSERT_NE(accent, dayAccent);
  EXPECT_EQ(ThemeManager::ColorOf("button_color"), accent);
  EXPECT_EQ(FindComponent<engine::Image>("play/back").Tint(), accent);
  EXPECT_EQ(FindComponent<engine::Image>("sound/toggle").GetColor(), accent);
  EXPECT_EQ(FindComponent<engine::Image>("hint/icon").GetColor(), accent);
  EXPECT_EQ(FindComponent<engine::Image>("disabled/primary/back").Tint(), ThemeManager::ColorOf("primary_disabled"));
}

TEST_F(Controls, AButtonTakesItsWidthFromItsTextUpToALimit) {
  const engine::Node& node =
      test::InstantiateJson(R"({"components": ["Button", {"ExtendedZorButton": {"labelText": "text"}}],
      "children": [{"name": "text", "components": [{"Label": {"text": "A rather long title"}}]}]})",
                            FindNode("page"));
  auto& button = *node.GetComponent<ExtendedZorButton>();
  const auto& label = *button.GetNode().GetComponentInChildren<engine::Label>();

  // The first argument is added to the text's width and the second caps the whole button. At the
  // cap of 120 the label gets 120 - 40 = 80 and shrinks its text to fit. With a cap of 300 the
  // text fits, so auto-sizing has to be switched off again.
  button.SetWidthByTextConstrain(40, 120);
  EXPECT_FLOAT_EQ(button.GetNode().Size().x, 120);
  EXPECT_FLOAT_EQ(label.GetNode().Size().x, 80);
  EXPECT_TRUE(label.IsAutoSized());

  button.SetWidthByTextConstrain(40, 300);
  EXPECT_FLOAT_EQ(button.GetNode().Size().x, label.PreferredWidth() + 40);
  EXPECT_FALSE(label.IsAutoSized());
}

TEST_F(Controls, FlippedGraphicsShowWhenTheOthersHide) {
  const engine::Node& node = test::InstantiateJson(R"({
      "components": [{"MultiGraphicsButton": {"graphics": ["same"], "flippedAlphaGraphics": ["flipped"]}}],
      "children": [{"name": "same", "components": ["Image"]}, {"name": "flipped", "components": ["Image"]}]})",
                                                   FindNode("page"));
  // The flipped graphic gets one minus the alpha, so the two meet at 0.5. The duration of 0 lets
  // the tint be read straight after the call.
  for (const auto& [alpha, flipped] : {std::pair{1.0f, 0.0f}, {0.0f, 1.0f}, {0.5f, 0.5f}}) {
    node.GetComponent<MultiGraphicsButton>()->CrossFadeColor({1, 1, 1, alpha}, 0, true, true);
    EXPECT_EQ(FindComponent<engine::Image>("same").Tint().a, alpha);
    EXPECT_EQ(FindComponent<engine::Image>("flipped").Tint().a, flipped);
  }
}

}  // namespace
}  // namespace tessaly::ui
