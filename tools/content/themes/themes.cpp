/*
 * Reads theme fragments from YAML and turns them into setting, theme and catalog assets of the
 * project. ReadFragmentsByBundle parses the files and declares their keys, WithColorsOf gathers
 * the colour definitions in a Palette, and AddSettings resolves the colours against it. A palette
 * is complete before its first colour is resolved, so a colour may refer to one from another file
 * of its bundle. Single colours and fragments are built inside Project::Try, so that one bad entry
 * does not stop the rest.
 */
#include "content/themes/themes.h"

#include "base/strict_read.h"
#include "content/project/project.h"
#include "content/themes/palette.h"
#include "presentation/themes/theme_keys.h"
#include "presentation/themes/themes_catalog.h"

namespace tessaly::content {
namespace {

using base::Value;
namespace KeyType = presentation::ThemedKeyType;

constexpr char kGameTheme[] = "presentation/day_theme";
constexpr char kStringKeysType[] = "ThemeStringKeysSetting";
const std::string kShowcase(engine::Resources::kShowcaseBundle);

struct Fragment {
  Source source;
  // Stays for a file that gives no type. AddSetting writes settingName for this type alone.
  std::string type = kStringKeysType;
  bool isCommon = false;
  Value colors = Value::Map{};
  Value sprites = Value::Map{};
  Value states = Value::Map{};

  void Describe(base::Fields& fields) {
    fields.Optional("type", type);
    fields.Optional("common", isCommon);
    fields.Optional("colors", colors);
    fields.Optional("sprites", sprites);
    fields.Optional("states", states);
  }
};

struct SpriteDefinition {
  Value sprite;
  float multiplier = 1;

  void Describe(base::Fields& fields) {
    fields.Required("sprite", sprite);
    fields.Optional("multiplier", multiplier);
  }
};

Value Entry(const std::string& key, Value value) {
  return Value::Map{{"key", key}, {"value", std::move(value)}};
}

template <class Definitions>
Value::List ColorEntries(Project& project, const Definitions& definitions, const Palette& palette) {
  Value::List entries;
  for (const auto& color : definitions) {
    // Each colour has its own Try under its own origin, so one that cannot be resolved is left out
    // while the others are still added.
    project.Try(color.second.Origin(),
                [&] { entries.push_back(Entry(color.first, base::ToValue(palette.Resolve(color.second)))); });
  }
  return entries;
}

Value::List SpriteEntries(const Value& sprites) {
  Value::List entries;
  for (const auto& [key, value] : sprites.AsMap()) {
    // A bare value is the sprite itself, with multiplier 1; a map must have a sprite and may have
    // a multiplier. Single entries have no Try of their own, so a malformed map ends the whole
    // list and is caught only by the Try around the fragment.
    const auto definition = value.IsMap() ? base::ReadStrictly<SpriteDefinition>(value) : SpriteDefinition{value};
    entries.emplace_back(Entry(key, definition.sprite)).Set("ppuMultiplier", definition.multiplier);
  }
  return entries;
}

void DeclareKeys(Project& project, const std::string& bundle, std::string_view type, const Value& definitions) {
  const std::string domain(type);
  for (const auto& [key, value] : definitions.AsMap()) {
    // Checked before AddKey, after which the key would count as taken. The check covers one bundle
    // and one key type, so a showcase file may reuse the key of a game colour.
    if (project.Bundles()[bundle].keys[domain].contains(key)) {
      value.Fail("another file has the " + domain + " key '" + key + "' already");
    }
    project.AddKey(bundle, domain, key);
  }
}

std::map<std::string, std::vector<Fragment>> ReadFragmentsByBundle(Project& project) {
  std::map<std::string, std::vector<Fragment>> fragments;
  project.ForEach("*/theme/*.yaml", [&](const Source& source) {
    if (source.bundle.empty()) source.Fail(1, "a theme file of the server must lie inside a bundle");
    auto fragment = base::ReadStrictly<Fragment>(source.ReadYaml());
    fragment.source = source;
    DeclareKeys(project, source.bundle, KeyType::kColor, fragment.colors);
    DeclareKeys(project, source.bundle, KeyType::kSprite, fragment.sprites);
    DeclareKeys(project, source.bundle, KeyType::kState, fragment.states);
    // AddSettings takes only colours and sprites from a common fragment, so its states would be
    // lost without a word.
    if (fragment.isCommon && !fragment.states.AsMap().empty()) fragment.states.Fail("there are no common states");
    fragments[source.bundle].push_back(std::move(fragment));
  });
  return fragments;
}

// Takes the palette by value, so the caller's stays as it was, and a later definition replaces an
// earlier one of the same key. Definitions are kept unresolved: if the game defines panel as the
// key background and a night file redefines background, panel follows the night's background too.
Palette WithColorsOf(Palette palette, const std::vector<Fragment>& fragments) {
  for (const Fragment& fragment : fragments) {
    for (const auto& [key, definition] : fragment.colors.AsMap()) palette.Set(key, definition);
  }
  return palette;
}

void AddSetting(Project& project, const Fragment& fragment, const Palette& palette) {
  Value fields = Value::Map{{"colors", ColorEntries(project, fragment.colors.AsMap(), palette)},
                            {"sprites", SpriteEntries(fragment.sprites)}};
  fields.SetOrigin(fragment.source.Origin());
  if (fragment.type == kStringKeysType) fields.Set("settingName", fragment.source.name);

  Value::List states;
  for (const auto& [key, state] : fragment.states.AsMap()) states.push_back(Entry(key, state));
  if (!states.empty()) fields.Set("states", std::move(states));
  project.AddData(fragment.source.bundle, fragment.source.name, fragment.type, std::move(fields));
}

/// Adds the fragments' settings, and answers the fields of the theme that they make up.
Value AddSettings(Project& project, const std::vector<Fragment>& fragments, const Palette& palette) {
  Value::List colors, sprites, settings;
  for (const Fragment& fragment : fragments) {
    project.Try(fragment.source.Origin(), [&] {
      if (fragment.isCommon) {
        std::ranges::move(ColorEntries(project, fragment.colors.AsMap(), palette), std::back_inserter(colors));
        std::ranges::move(SpriteEntries(fragment.sprites), std::back_inserter(sprites));
      } else {
        AddSetting(project, fragment, palette);
        // Reached only if AddSetting did not throw, so the theme does not list a setting that was
        // never added.
        settings.emplace_back(fragment.source.name);
      }
    });
  }
  return Value::Map{{"commonColors", colors}, {"commonSprites", sprites}, {"settings", settings}};
}

void AddGameTheme(Project& project, Value theme) {
  theme.Set("themeName", "Day");
  theme.Set("defaultStatusBarStyle", "Dark");
  theme.Set("alternativeStatusBarStyle", "Light");
  project.AddData(kBuiltIn, kGameTheme, "ThemeSettings", std::move(theme));
  project.AddData(kBuiltIn, std::string(presentation::ThemesCatalog::kAssetName), "ThemesCatalog",
                  Value::Map{{"themes", Value::List{kGameTheme}}});
}

/// A theme of one plain setting that has all of `fragments`, and every colour of `palette`.
void AddFlatTheme(Project& project, const std::string& name, const std::vector<Fragment>& fragments,
                  const Palette& palette) {
  // The type and isCommon keep their defaults, so AddSettings makes one plain setting of it, for
  // Day showcase/Day_setting, and leaves the common lists empty.
  Fragment all{.source = {.bundle = kShowcase, .name = "showcase/" + name + "_setting"}};
  all.colors = Value::Map(palette.Definitions().begin(), palette.Definitions().end());
  for (const Fragment& fragment : fragments) {
    // Sprites and states come from the given fragments alone, while the colours above come from
    // the palette and so include inherited ones.
    std::ranges::copy(fragment.sprites.AsMap(), std::back_inserter(all.sprites.AsMap()));
    std::ranges::copy(fragment.states.AsMap(), std::back_inserter(all.states.AsMap()));
  }
  Value theme = AddSettings(project, {all}, palette);
  theme.Set("themeName", name);
  project.AddData(kShowcase, "showcase/" + name, "ThemeSettings", std::move(theme));
}

/// Flat, so that the tests of one layer can load it without the setting classes of later layers.
void AddShowcaseCatalog(Project& project, const std::vector<Fragment>& game, const std::vector<Fragment>& night) {
  const Palette dayPalette = WithColorsOf({}, game);
  AddFlatTheme(project, "Day", game, dayPalette);
  AddFlatTheme(project, "Night", night, WithColorsOf(dayPalette, night));
  project.AddData(kShowcase, "showcase/themes", "ThemesCatalog",
                  Value::Map{{"themes", Value::List{"showcase/Day", "showcase/Night"}}});
}

}  // namespace

void BuildThemes(Project& project) {
  auto fragmentsByBundle = ReadFragmentsByBundle(project);
  if (fragmentsByBundle.empty()) return;

  // Adds an empty entry if the game has no fragments, so the loop below makes the game theme
  // whenever some bundle has a fragment. It must come before the loop for that.
  const std::vector<Fragment>& game = fragmentsByBundle[kBuiltIn];
  const Palette palette = WithColorsOf({}, game);
  for (const auto& [bundle, fragments] : fragmentsByBundle) {
    if (bundle == kBuiltIn) {
      AddGameTheme(project, AddSettings(project, game, palette));
    } else if (bundle == kShowcase) {
      project.Try(fragments.front().source.Origin(), [&] { AddShowcaseCatalog(project, game, fragments); });
    } else {
      // Another bundle gets just its setting assets, whose colours may name the game's. The theme
      // fields that come back are not used.
      AddSettings(project, fragments, WithColorsOf(palette, fragments));
    }
  }
}

}  // namespace tessaly::content
