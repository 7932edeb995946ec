/*
 * Builds a small feature bundle in memory, loads it and registers its texts, window templates,
 * themes and sounds with the running managers, then checks that removing them leaves nothing
 * behind. Registrations are filed in a ledger under a key of owner and source, and can be removed
 * by key, by owner, through an action to be run later, or by destroying the ledger. The loader
 * tests at the end cover failed, cancelled and replaced loads, and pictures that are decoded late.
 * Loading takes frames to finish, so the tests must run frames before they look at a result.
 */
#include <algorithm>

#include "engine/assets/bundle_format.h"
#include "engine/assets/resources.h"
#include "engine/drawing/picture.h"
#include "engine/drawing/texture.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "presentation/localization/files/authored_files.h"
#include "presentation/sound/playback_controller.h"
#include "presentation/sound/sound_engine_settings.h"
#include "presentation/themes/theme_manager.h"
#include "support/presentation/themes.h"
#include "support/ui/sample_windows.h"
#include "ui/catalogs/ui_scene_settings.h"
#include "ui/feature_data/feature_bundle_loader.h"
#include "ui/feature_data/feature_registrations.h"
#include "ui/feature_data/feature_themes.h"

namespace tessaly::ui {
namespace {

using engine::AssetKind;
using presentation::PlaybackController;
using presentation::ThemeManager;
using test::WindowB;

/// The main asset of the sample bundle, as a feature would declare its own.
class SampleFeatureData final : public engine::DataAsset {
 public:
  base::Ref<presentation::LocalizationTextFiles> texts;
  base::Ref<UiSceneSettings> windows;
  base::Ref<FeatureThemes> themes;
  base::Ref<presentation::SoundEngineSettingsScriptable> sounds;

  // These names must match the fields of the SampleFeatureData entry in the bundle below.
  void Describe(base::Fields& fields) override {
    fields.Required("texts", texts);
    fields.Required("windows", windows);
    fields.Required("themes", themes);
    fields.Required("sounds", sounds);
  }
};

class FeatureDataTest : public test::UiTest {
 protected:
  static constexpr std::string_view kSound = "kit_box_opening";
  // The owner comes first and the source second. Other keys may share the owner, as the banner's
  // does in a later test.
  const FeatureDataKey _key{"um_events_101_7", "2"};

  // The bundle names its main asset's type as a string, so the type has to be registered under
  // that name before a load.
  FeatureDataTest() { engine::TypeRegistry::Instance().AddAs<SampleFeatureData>("SampleFeatureData"); }

  /// Texts in two languages, a day look that is the default and a night look for the second theme, made only when
  /// chosen, one sound on a built-in clip, and an empty catalog of windows.
  static base::Bytes SampleBundle() {
    // The theme's name can be read only for the current theme, so the night theme is set for a
    // moment and theme 0 put back. The bundle then has a pair for the night theme by name, and
    // theme 0 falls to the pair marked as default.
    ThemeManager::SetThemeStatic(test::kNightTheme);
    const std::string night = ThemeManager::ThemeName().value();
    ThemeManager::SetThemeStatic(0);
    const std::string themes =
        R"({"type": "FeatureThemes", "fields": {"themes": [{"key": ")" + night +
        R"(", "reference": "look_night"}, {"key": "spare", "isDefault": true, "theme": "look_day"}]}})";
    const engine::BundleEntry entries[] = {
        {"texts/en", AssetKind::Text, R"({"LocalizationList": [{"Key": "kit_sample_title", "Value": "Harvest"}]})"},
        {"texts/de", AssetKind::Text, R"({"LocalizationList": [{"Key": "kit_sample_title", "Value": "Ernte"}]})"},
        {"texts", AssetKind::Data, R"({"type": "LocalizationTextFiles", "fields": {"filesList": [
             {"languages": [{"code": "en"}], "languageCode": "en", "file": "texts/en", "isDefault": true},
             {"languages": [{"code": "de"}], "languageCode": "de", "file": "texts/de"}]}})"},
        {"look_day", AssetKind::Data,
         R"({"type": "ThemeStringKeysSetting", "fields": {"colors": [{"key": "kit_sample_bg", "value": "#112233"}]}})"},
        {"look_night", AssetKind::Data,
         R"({"type": "ThemeStringKeysSetting", "fields": {"colors": [{"key": "kit_sample_bg", "value": "#445566"}]}})"},
        {"themes", AssetKind::Data, themes},
        {"sounds", AssetKind::Data, R"({"type": "SoundEngineSettingsScriptable", "fields": {"soundModels": [
             {"id": "kit_box_opening", "audioClipModels": [{"audioClip": "presentation/sounds/button_click"}]}]}})"},
        {"windows", AssetKind::Data, R"({"type": "UiSceneSettings"})"},
        {"SampleFeatureData", AssetKind::Data, R"({"type": "SampleFeatureData", "fields":
             {"texts": "texts", "windows": "windows", "themes": "themes", "sounds": "sounds"}})"},
    };
    return engine::WriteBundle(entries);
  }

  SampleFeatureData& LoadSample() {
    base::Ref<SampleFeatureData> loaded;
    // The callback writes to a local variable, so this method must not return before the load is
    // done, which the wait below ensures.
    _loader->Load<SampleFeatureData>(SampleBundle(), "SampleFeatureData",
                                     [&](base::Ref<SampleFeatureData> data) { loaded = data; }, {});
    RunUntil([&] { return bool(loaded); });
    // The content builder knows no test windows, so the bundle's catalog gets its window here.
    engine::Node& shelf = engine::Node::Create("shelf");
    // The window is only a template to be copied, and under an inactive parent it is not shown
    // itself.
    shelf.SetActive(false);
    engine::Node& window =
        engine::Instantiate(engine::Resources::Require<engine::Node>("showcase/windows/sliding"), &shelf);
    window.SetName("B");
    loaded->windows->Prefabs(false).ViewControllers = {&window.AddComponent<WindowB>()};
    // The asset belongs to the bundle held by the loader, so this reference is good only until
    // that bundle is unloaded.
    return *loaded;
  }

  /// Everything the sample brings, as the screen of a feature registers it.
  void Install(SampleFeatureData& data) {
    // A failed ASSERT leaves only this method, and the calling test goes on.
    ASSERT_TRUE(_ledger->AddTexts(_key, "um_events_101_7", "2", *data.texts, 0));
    ASSERT_TRUE(_ledger->AddTemplates(_key, data.windows));
    ASSERT_TRUE(_ledger->AddThemes(_key, data.themes));
    // The marker is added to the sound ids, so kit_box_opening is played as kit_box_opening_7_2.
    _ledger->AddSounds(_key, *data.sounds, "_7_2");
  }

  bool Plays(std::string_view id) {
    // Sounds still playing from an earlier check would be counted too, so they are stopped and
    // given two frames to end. An id that is not registered starts nothing and counts 0.
    PlaybackController::StopAllSounds();
    RunFrames(2);
    PlaybackController::PlaySound(id);
    return PlaybackController::GetPlayingSounds(id) > 0;
  }

  /// What each of the four kinds answers now.
  std::vector<bool> Registered() {
    // Asking has side effects: it opens a WindowB when the template is registered, and it plays
    // the sound.
    return {Localization().HasProvider("um_events_101_7", "2"), bool(Windows().Open<WindowB>()),
            ThemeManager::GetColorStatic("kit_sample_bg").has_value(), Plays("kit_box_opening_7_2")};
  }

  /// All four false; the windows manager reports the window that it cannot find.
  bool NothingRegistered() {
    // The error has to be announced before Registered tries to open the window and causes it.
    ExpectError("No prefab of type");
    return Registered() == std::vector<bool>(4, false);
  }

  void SetUp() override {
    UiTest::SetUp();
    // The ledger needs the text controller and the windows manager, which exist only once the base
    // set-up has run.
    _ledger = std::make_shared<FeatureRegistrations>(GetTexts().controller, &Windows());
  }

  // Members are destroyed in reverse order, so the ledger takes back its registrations while the
  // loader still holds the bundle they came from.
  const std::shared_ptr<FeatureBundleLoader> _loader = std::make_shared<FeatureBundleLoader>();
  std::shared_ptr<FeatureRegistrations> _ledger;
};

TEST_F(FeatureDataTest, EverythingABundleRegisteredIsRemovedAgain) {
  SampleFeatureData& data = LoadSample();
  Install(data);
  EXPECT_EQ(Localization().GetValueByKey("kit_sample_title", "um_events_101_7", false), "Harvest");
  Localization().SetLanguage("de");
  EXPECT_EQ(Localization().GetValueByKey("kit_sample_title", "um_events_101_7", false), "Ernte");
  EXPECT_EQ(ThemeManager::GetColorStatic("kit_sample_bg"), engine::Color::Rgb(0x112233)) << "the default pair";
  ThemeManager::SetThemeStatic(test::kNightTheme);
  EXPECT_EQ(ThemeManager::GetColorStatic("kit_sample_bg"), engine::Color::Rgb(0x445566));
  EXPECT_EQ(Registered(), std::vector<bool>(4, true));
  Settle();
  // This is the window that Registered opened just above.
  const base::Ref<WindowB> open = Windows().GetTop().As<WindowB>();
  ASSERT_TRUE(open);

  _ledger->Remove(_key);
  EXPECT_FALSE(open) << "a window from the removed templates is unloaded";
  EXPECT_TRUE(NothingRegistered());
  EXPECT_FALSE(_ledger->Has(_key, FeatureData::All));
  // Removing a key that is already gone must be harmless.
  _ledger->Remove(_key);
}

// The ids are marked in the loaded asset itself, which all three rounds share. Without a check for
// the marker, the second round would produce kit_box_opening_7_2_7_2. The texts are never removed
// between rounds, so the next Install also shows that the same key may register them again.
TEST_F(FeatureDataTest, ASecondRegistrationKeepsTheMarkedIdsAndReplacesTheFirst) {
  SampleFeatureData& data = LoadSample();
  for (int opening = 0; opening < 3; ++opening) {
    Install(data);
    EXPECT_EQ(data.sounds->SoundsModels().at(0).Id, "kit_box_opening_7_2");
    EXPECT_TRUE(Plays("kit_box_opening_7_2")) << opening;
    _ledger->Remove(_key, FeatureData::Themes | FeatureData::Sounds | FeatureData::Templates);
    EXPECT_TRUE(_ledger->Has(_key, FeatureData::Texts)) << "the texts stay, as the event screen's unload leaves them";
  }
  EXPECT_EQ(WithMarker("a_7_2", "_7_2"), "a_7_2");
  EXPECT_EQ(WithMarker("a_7_2", "_2"), "a_7_2");
  // Only the whole marker at the end counts. "_7" is just its beginning, so the marker is added in
  // full.
  EXPECT_EQ(WithMarker("a_7", "_7_2"), "a_7_7_2");
  EXPECT_EQ(WithMarker("", "_1_1"), "_1_1");
}

TEST_F(FeatureDataTest, AWindowThatDidNotOpenTakesItsRegistrationsWithIt) {
  SampleFeatureData& data = LoadSample();
  Install(data);
  // Emptying the catalog after the registration makes Open fail while all four kinds are in place.
  // KeepIfOpened then gets an empty window and removes the kinds it was given.
  data.windows->Prefabs(false).ViewControllers.clear();
  ExpectError("No prefab of type");
  EXPECT_FALSE(_ledger->KeepIfOpened(_key, FeatureData::All, Windows().Open<WindowB>()));
  EXPECT_FALSE(_ledger->Has(_key, FeatureData::All));
  EXPECT_TRUE(NothingRegistered());
}

TEST_F(FeatureDataTest, AWindowThatOpenedRemovesThemInItsClosingStep) {
  SampleFeatureData& data = LoadSample();
  Install(data);
  const auto window = _ledger->KeepIfOpened(_key, FeatureData::All, Windows().Open<WindowB>());
  ASSERT_TRUE(window);
  Settle();
  EXPECT_TRUE(_ledger->Has(_key, FeatureData::All));
  // This only prepares the removal. Nothing is taken away until the action is run, here after the
  // window has closed.
  const base::Action closing = _ledger->RemoveLater(_key);
  Windows().Back();
  Settle();
  closing();
  EXPECT_TRUE(NothingRegistered());

  Install(data);
  const auto stale = _ledger->RemoveLater(_key);
  // Destroying the ledger removes what is registered, and the action that outlives it must then do
  // nothing.
  _ledger = nullptr;
  stale();
  EXPECT_TRUE(NothingRegistered()) << "the ledger takes its registrations with it";
}

TEST_F(FeatureDataTest, OwnersAndSourcesAreRemovedApart) {
  SampleFeatureData& data = LoadSample();
  const FeatureDataKey banner{"um_events_101_7", "1"}, other{"um_events_101_8", "2"};
  ASSERT_TRUE(_ledger->AddTexts(banner, "um_events_101_7", "1", *data.texts, 0));
  ASSERT_TRUE(_ledger->AddTexts(other, "um_events_101_8", "2", *data.texts, 0));
  Install(data);
  // The same name and source are held by _key. A different key is refused and leaves no entry of
  // its own, whereas _key itself could register them again.
  EXPECT_FALSE(_ledger->AddTexts({"again", "2"}, "um_events_101_7", "2", *data.texts, 0)) << "the name is taken";
  EXPECT_FALSE(_ledger->Has({"again", "2"}, FeatureData::Texts));

  // Takes both sources of this owner, the banner's "1" and the "2" of _key, and leaves the other
  // owner's texts.
  _ledger->RemoveOwner("um_events_101_7");
  EXPECT_FALSE(Localization().HasProvider("um_events_101_7", "1"));
  EXPECT_TRUE(Localization().HasProvider("um_events_101_8", "2"));
  EXPECT_TRUE(NothingRegistered());
}

class FeatureBundleLoaderTest : public FeatureDataTest {};

TEST_F(FeatureBundleLoaderTest, ABadBundleOrAMissingAssetFails) {
  const engine::BundleEntry note[] = {{"note", AssetKind::Text, "no data"}};
  // The three ways to fail are bytes that are no bundle, a bundle whose asset is a text and not
  // the type asked for, and a good bundle without the asset named. The size below serves to pick
  // the name to ask for.
  for (const base::Bytes& bytes : {base::ToBytes("damaged"), engine::WriteBundle(note), SampleBundle()}) {
    int failures = 0, loads = 0;
    _loader->Load<SampleFeatureData>(
        bytes, bytes.size() > 1000 ? "missing" : "note", [&](base::Ref<SampleFeatureData>) { ++loads; },
        [&] { ++failures; });
    // Even a hopeless load does not fail inside the call: it counts as loading until frames have
    // run.
    EXPECT_TRUE(_loader->IsLoading());
    RunFrames(3);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(_loader->IsLoading());
    EXPECT_FALSE(_loader->LoadedBundle());
  }
}

TEST_F(FeatureBundleLoaderTest, ACancelledOrReplacedLoadCallsNothingBack) {
  std::vector<std::string> answers;
  const auto load = [&](std::string name) {
    // The name is copied into both callbacks because they run frames later, when the parameter is
    // gone.
    _loader->Load<SampleFeatureData>(
        SampleBundle(), "SampleFeatureData",
        [&answers, name](base::Ref<SampleFeatureData>) { answers.push_back(name); },
        [&answers, name] { answers.push_back(name + " failed"); });
  };
  load("cancelled");
  // Cancelling is not a failure, so the failure callback must stay silent as well.
  _loader->Cancel();
  RunFrames(3);
  load("opened");
  RunFrames(1);
  // The load before it has had one frame and is still unfinished. Starting another drops it
  // without an answer.
  load("replacing");
  RunFrames(3);
  EXPECT_EQ(answers, std::vector<std::string>{"replacing"});
  ASSERT_TRUE(_loader->LoadedBundle());
  const base::Ref<SampleFeatureData> data = _loader->LoadedBundle()->Load<SampleFeatureData>("SampleFeatureData");
  EXPECT_TRUE(data);
  // Destroy also takes the assets already handed out, so the reference held here turns empty.
  _loader->Unload(engine::Taken::Destroy);
  EXPECT_FALSE(data);
  EXPECT_FALSE(_loader->LoadedBundle());
}

TEST_F(FeatureBundleLoaderTest, ABundlesPicturesAreDecodedOnlyWhenAsked) {
  const engine::Picture picture = engine::Picture::Filled(40, 30, {200, 40, 10, 255});
  const base::Bytes png = picture.EncodePng();
  const engine::BundleEntry entries[] = {{"picture", AssetKind::Texture, base::AsText(png)}};
  bool loaded = false;
  _loader->Load<engine::Texture>(engine::WriteBundle(entries), "picture",
                                 [&](base::Ref<engine::Texture>) { loaded = true; }, {});
  RunUntil([&] { return loaded; });
  const base::Ref<engine::Texture> texture = _loader->LoadedBundle()->Load<engine::Texture>("picture");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 40);
  // The width is known without decoding. This check must come before Data(), which is what asks
  // for the pixels.
  EXPECT_FALSE(texture->HoldsPixels());
  // PNG is lossless, so the decoded pixels must equal the source exactly.
  EXPECT_TRUE(std::ranges::equal(texture->Data(), picture.rgba));
}

}  // namespace
}  // namespace tessaly::ui
