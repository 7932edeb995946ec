/*
 * Drives the theme catalog, the theme manager and the themed components against one catalog that
 * the fixture builds. The first test asks the catalog directly; the others go through a manager,
 * which Init creates over the player's stored settings and which is then reached by static calls.
 * A value stored before Init is therefore part of the input, and a second Init in a test acts as a
 * restart over the same settings. The component tests run Init before they build their nodes, then
 * switch themes and read the images back.
 */
#include "core/data/player_prefs_data_provider.h"
#include "engine/device/player_settings.h"
#include "engine/drawing/image.h"
#include "engine/scene/type_registry.h"
#include "presentation/register_components.h"
#include "presentation/themes/theme_manager.h"
#include "presentation/themes/themed_color.h"
#include "presentation/themes/themed_lists.h"
#include "presentation/themes/themes_catalog.h"
#include "support/engine/engine_test.h"
#include "support/engine/json_template.h"

namespace tessaly::presentation {
namespace {

using engine::Color;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
const std::string kDataKey(ThemeManager::kDataKey);

// Gives the same colour for whatever key it is asked, so a test can tell a provider's answer from
// the catalog's. It also records the theme names it is told of, in order.
struct OneColorProvider final : base::Object, IThemeProvider {
  explicit OneColorProvider(Color answer) : color(answer) {}
  std::optional<Color> GetColor(std::string_view /*key*/) const override { return color; }
  void ThemeChanged(const std::string& name) override { heard.push_back(name); }

  Color color;
  std::vector<std::string> heard;
};

/// Slot 0 is a partial theme, slot 1 the default, and slot 2 is empty.
class Themes : public test::EngineTest {
 protected:
  Themes() {
    // The tests build components from JSON by type name, which relies on these registrations.
    RegisterComponents(engine::TypeRegistry::Instance());
    catalog->DefaultThemeIndex = 1;
    // "edge" has two values in the full theme: green among the common colours and blue (#0000FF)
    // in its settings. The settings win, which is why theme 1 is expected to give blue.
    catalog->Themes = {MakeTheme("partial", {{"ink", kRed}}, R"({"states": [{"key": "snow", "value": true}]})"),
                       MakeTheme("full", {{"ink", kGreen}, {"paper", kGreen}, {"edge", kGreen}},
                                 R"({"colors": [{"key": "edge", "value": "#0000FF"}],
                                     "sprites": [{"key": "card", "ppuMultiplier": 0}],
                                     "states": [{"key": "snow", "value": false}]})"),
                       nullptr};
  }

  // Reads the JSON into a settings asset and makes it the theme's only one. The common colours are
  // passed separately, so a test can set the two sources against each other.
  static base::Ref<ThemeSettings> MakeTheme(std::string name, std::vector<ThemeDataColor> common, const char* json) {
    const auto setting = engine::CreateAsset<ThemeStringKeysSetting>();
    base::ReadContext context;
    base::FromValue(base::ParseJson(json), *setting, context);
    const auto theme = engine::CreateAsset<ThemeSettings>();
    theme->ThemeName = std::move(name);
    theme->CommonColors = std::move(common);
    theme->Settings = {setting};
    return theme;
  }

  // The test keeps no reference to the manager it makes here, and works with it through static
  // methods from then on.
  void Init() {
    const auto store = std::make_shared<core::PlayerPrefsDataProvider>(std::make_shared<core::DotNetJsonProvider>());
    std::make_shared<ThemeManager>()->Init(store, catalog);
  }

  base::Ref<ThemesCatalog> catalog = engine::CreateAsset<ThemesCatalog>();
  engine::Node& root = engine::Node::Create("root");
};

TEST_F(Themes, TheDefaultThemeFillsTheGapsOfAnother) {
  const struct {
    // Theme 0 has no "paper", so green comes from the default theme. Keys are case-sensitive:
    // "Ink" finds nothing in either. The empty slot 2 falls back to the default too, but the
    // indexes 3 and -1 lie outside the list and give no colour, although the default theme has
    // "ink".
    int theme;
    const char* key;
    std::optional<Color> color;
  } cases[] = {{0, "ink", kRed},   {0, "paper", kGreen}, {0, "Ink", {}}, {1, "edge", kBlue},
               {2, "ink", kGreen}, {3, "ink", {}},       {-1, "ink", {}}};
  for (const auto& [theme, key, color] : cases) EXPECT_EQ(catalog->GetColor(theme, key), color) << theme << key;
}

TEST_F(Themes, ProvidersAnswerAfterTheCatalogInTheirOrder) {
  const auto first = std::make_shared<OneColorProvider>(kBlue);
  auto second = std::make_shared<OneColorProvider>(kGreen);
  // The first provider is registered twice, yet a single unregistration below is enough to let the
  // second one answer.
  for (const auto& provider : {first, second, first}) ThemeManager::RegisterThemeProvider(provider);
  // Without a manager there is no colour, even with providers registered.
  EXPECT_FALSE(ThemeManager::GetColorStatic("event"));

  Init();
  // Theme 0 knows "ink", so the providers' blue and green are not used. "event" is in no theme and
  // goes to the providers.
  EXPECT_EQ(ThemeManager::ColorOf("ink"), kRed);
  EXPECT_EQ(ThemeManager::ColorOf("event"), kBlue);
  ThemeManager::UnregisterThemeProvider(first);
  EXPECT_EQ(ThemeManager::ColorOf("event"), kGreen);
  // This drops the last reference the test holds. The clear colour that follows shows that
  // registration does not keep a provider alive.
  second.reset();
  EXPECT_EQ(ThemeManager::ColorOf("event"), Color::Clear());
}

TEST_F(Themes, ASwitchIsSavedAndAnnounced) {
  const auto provider = std::make_shared<OneColorProvider>(kBlue);
  ThemeManager::RegisterThemeProvider(provider);
  int changes = 0;
  ThemeManager::OnThemeChanged().Subscribe([&] { ++changes; });
  Init();

  // Theme 0 is already current. Neither this call nor index 7, which has no slot, adds a name to
  // what the provider hears; only the switch to 1 does.
  ThemeManager::SetThemeStatic(0);
  EXPECT_EQ(engine::PlayerSettings::Get(kDataKey), "");
  ThemeManager::SetThemeStatic(7);
  ThemeManager::SetThemeStatic(1);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(provider->heard, std::vector<std::string>{"full"});
  // The stored name is null, so it is the index 1 that leads the second Init back to "full".
  EXPECT_EQ(engine::PlayerSettings::Get(kDataKey), R"({"ThemeName":null,"CurrentTheme":1,"IsLocked":false})");

  Init();
  EXPECT_EQ(ThemeManager::ThemeName(), "full");
}

TEST_F(Themes, AnUnreadableChoiceCountsAsNone) {
  // The three values fail in different ways: JSON that is cut short, an array in place of an
  // object, and text where a number belongs. Each leads to theme 0, not to the catalog's default
  // index 1.
  for (const char* stored : {"{\"Current", "[1]", R"({"CurrentTheme":"night"})"}) {
    engine::PlayerSettings::Set(kDataKey, stored);
    Init();
    EXPECT_EQ(ThemeManager::ThemeStatic(), 0) << stored;
  }
}

TEST_F(Themes, AComponentRestylesOncePerThemeAndCatchesUpWhenEnabled) {
  Init();
  engine::Node& node = test::InstantiateJson(
      R"({"components": [{"ThemedColorCommon": {"key": "ink"}}], "children": [{"components": ["Image"]}]})", root);
  auto& image = *node.GetComponentInChildren<engine::Image>();
  EXPECT_EQ(image.GetColor(), kRed);

  // Blue set by hand serves as a marker. It survives being disabled and enabled under the same
  // theme, so no restyling took place; after a switch made while the node is inactive, enabling it
  // replaces the marker with green.
  image.SetColor(kBlue);
  node.SetActive(false);
  node.SetActive(true);
  node.SetActive(false);
  ThemeManager::SetThemeStatic(1);
  EXPECT_EQ(image.GetColor(), kBlue);
  node.SetActive(true);
  EXPECT_EQ(image.GetColor(), kGreen);
}

TEST_F(Themes, ListsRestyleTheirTargetsAndPassOverMisses) {
  Init();
  // Misses stand before valid entries on purpose: an unknown key, an element without a graphic, a
  // property that is no colour and one that does not exist. If a list stopped at a miss, the later
  // "ink" entries would not be applied.
  engine::Node& node = test::InstantiateJson(R"({
    "components": [
      {"ThemedColorList": {"elements": [{"graphic": "a", "key": "none"}, {"key": "ink"}, {"graphic": "a", "key": "ink"}]}},
      {"ThemedSpriteList": {"elements": [{"image": "a", "key": "card", "usePPU": true}, {"image": "b", "key": "card"}]}},
      {"ThemedStateList": {"elements": [{"object": "a", "key": "snow"}]}},
      {"ThemedComponentStateList": {"elements": [{"component": "b", "key": "snow"}]}},
      {"ThemedColorPropertyList": {"target": "b", "properties": [
        {"name": "sprite", "key": "ink"}, {"name": "absent", "key": "ink"}, {"name": "color", "key": "ink"}]}}],
    "children": [
      {"name": "a", "components": [{"Image": {"color": [1, 1, 1, 0.5], "pixelsPerUnitMultiplier": 3}}]},
      {"name": "b", "components": [{"Image": {"pixelsPerUnitMultiplier": 3}}]}]})",
                                             root);
  auto& a = *node.Find("a")->GetComponent<engine::Image>();
  auto& b = *node.Find("b")->GetComponent<engine::Image>();
  EXPECT_TRUE(a.GetNode().IsActive() && b.IsEnabled());
  // "card" is defined in the default theme alone, with a multiplier of 0. Image a asks for it with
  // usePPU and goes from 3 to 1, not to 0; image b does not ask and stays at 3.
  EXPECT_EQ(a.PixelsPerUnitMultiplier(), 1);
  EXPECT_EQ(b.PixelsPerUnitMultiplier(), 3);

  ThemeManager::SetThemeStatic(1);
  // The list changes the colour and keeps the graphic's own alpha: 0.5 before, 0.5 after.
  EXPECT_EQ(a.GetColor(), kGreen.WithAlpha(0.5f));
  EXPECT_EQ(b.GetColor(), kGreen);
  EXPECT_FALSE(a.GetNode().IsActive() || b.IsEnabled());

  // A new element is styled as it is added, without waiting for the next theme change.
  node.GetComponent<ThemedColorList>()->Add({.Graphic = &b, .Key = "edge"});
  EXPECT_EQ(b.GetColor(), kBlue);
}

TEST_F(Themes, AColourWithoutAGraphicIsReported) {
  Init();
  // The error arises while the component is being added, so it has to be expected beforehand.
  ExpectError("ThemedColor. Try Apply without graphic object");
  root.AddComponent<ThemedColorCommon>();
}

}  // namespace
}  // namespace tessaly::presentation
