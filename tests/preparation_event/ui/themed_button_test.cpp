/*
 * Checks how a button recolours its child images from colour lists, one for each selection state.
 * The fixture registers the components and a theme provider for one event, and Make builds the
 * button from a JSON template. Colours arrive only with Initialize, which ties the button to an
 * event's themes; after that, switching interactability changes the state and applies the matching
 * list.
 */
#include "preparation_event/ui/widgets/button_with_themed_selection_states.h"

#include <gtest/gtest.h>

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/scene/type_registry.h"
#include "events/processing/sub_controllers/sub_controller_themes.h"
#include "preparation_event/register_components.h"
#include "support/engine/json_template.h"
#include "support/ui/ui_test.h"

namespace tessaly::preparation_event {
namespace {

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

/// Event 7's colours: "face" red and "text" green; "pressed" and "off" grey.
class EventColors final : public events::IEventThemesProvider {
 public:
  // The colours are fixed, so a theme name has nothing to change.
  void SetTheme(const std::string&) override {}
  // Other keys give no colour; the test with the key "missing" depends on that.
  std::optional<engine::Color> GetColor(std::string_view key) const override {
    if (key == "face") return kRed;
    if (key == "text") return kGreen;
    if (key == "pressed" || key == "off") return kGrey;
    return std::nullopt;
  }
  std::optional<presentation::ThemeSprite> GetSpriteExtended(std::string_view) const override { return std::nullopt; }
  std::optional<bool> GetState(std::string_view) const override { return std::nullopt; }
};

class ThemedSelectionButton : public test::UiTest {
 protected:
  // The template names its components by type, so the types must be registered before Make is
  // called.
  ThemedSelectionButton() { RegisterComponents(engine::TypeRegistry::Instance()); }

  void SetUp() override {
    UiTest::SetUp();
    // The provider is stored under the pair 101 and 7, and Initialize has to ask for the same pair
    // to get these colours.
    themes->AddThemesProvider(101, 7, std::make_shared<EventColors>());
  }

  /// A button with a face and a text, and lists for Normal and for `otherState` with `otherKey`.
  ButtonWithThemedSelectionStates& Make(const std::string& otherState, const std::string& otherKey) {
    // The Normal list has alpha 0.5, which replaces the alpha of its face colour, while "useAlpha"
    // lets the text keep the alpha of the theme colour. The second list sets no alpha, and its
    // colours come out opaque.
    engine::Node& node = test::InstantiateJson(R"({"rect": {"size": [120, 48]}, "components": [
        {"ButtonWithThemedSelectionStates": {"changeStateWithAnimation": false}},
        {"ThemedColorListForSelectionState": {"selectionState": "Normal", "alpha": 0.5, "elements": [
          {"graphic": "face", "key": "face"}, {"graphic": "text", "key": "text", "useAlpha": true}]}},
        {"ThemedColorListForSelectionState": {"selectionState": ")" +
                                                   otherState +
                                                   R"(", "elements": [
          {"graphic": "face", "key": ")" + otherKey +
                                                   R"(", "useAlpha": true}, {"graphic": "text", "key": "pressed"}]}}],
        "children": [{"name": "face", "components": ["Image"]}, {"name": "text", "components": ["Image"]}]})",
                                               ShowOnBlankWindow("ui/card"));
    // The lists name their graphics by node name, so "face" and "text" must match the children.
    // The pointers are only borrowed from the node.
    face = node.Find("face")->GetComponent<engine::Image>().Get();
    text = node.Find("text")->GetComponent<engine::Image>().Get();
    return *node.GetComponent<ButtonWithThemedSelectionStates>();
  }

  std::shared_ptr<events::SubControllerThemes> themes = std::make_shared<events::SubControllerThemes>();
  engine::Image* face = nullptr;
  engine::Image* text = nullptr;
};

TEST_F(ThemedSelectionButton, ShowsTheListOfItsStateOrElseTheNormalOneAndOnlyForItsFirstEvent) {
  ButtonWithThemedSelectionStates& button = Make("Disabled", "off");
  EXPECT_EQ(face->GetColor(), engine::Color::White());
  // The state is set before the themes are known, so Initialize itself has to apply the Disabled
  // list.
  button.SetInteractable(false);
  button.Initialize(101, 7, themes);
  EXPECT_EQ(face->GetColor(), kGrey);
  EXPECT_EQ(text->GetColor(), kGrey);

  button.SetInteractable(true);
  // The theme's red is opaque and gets the list's 0.5; the green text keeps its own alpha of 1.
  EXPECT_EQ(face->GetColor(), kRed.WithAlpha(0.5f));
  EXPECT_EQ(text->GetColor(), kGreen);

  // Another event's themes are not taken up.
  button.Initialize(101, 8, themes);
  // There is no provider for event 8, yet the grey of event 7 still appears: the first binding
  // holds.
  button.SetInteractable(false);
  EXPECT_EQ(face->GetColor(), kGrey);
}

TEST_F(ThemedSelectionButton, StopsAtAKeyTheThemeLacksAndBlendsWhenAnimated) {
  ButtonWithThemedSelectionStates& button = Make("Disabled", "missing");
  button.Initialize(101, 7, themes);
  EXPECT_EQ(face->GetColor(), kRed.WithAlpha(0.5f));
  button.SetInteractable(false);
  // The first element misses its colour: neither it nor the next one changes.
  EXPECT_EQ(face->GetColor(), kRed.WithAlpha(0.5f));
  // The theme does have "pressed", so a list that merely skipped the missing key would have turned
  // the text grey.
  EXPECT_EQ(text->GetColor(), kGreen);

  // A state without its own list looks normal, blended over 0.3 s.
  button.ChangeStateWithAnimation = true;
  // Starting from black, the green channel runs from 0 to 1 and so measures the blend. Half-way
  // through, the wide bounds leave room for frame steps.
  text->SetColor(engine::Color::Black());
  button.SetInteractable(true);
  RunSeconds(0.15);
  EXPECT_GT(text->GetColor().g, 0.2f);
  EXPECT_LT(text->GetColor().g, 0.8f);
  // 0.45 s in all is past the end of the blend, so the colour must match exactly.
  RunSeconds(0.3);
  EXPECT_EQ(text->GetColor(), kGreen);
}

}  // namespace
}  // namespace tessaly::preparation_event
