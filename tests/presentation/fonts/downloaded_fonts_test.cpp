/*
 * Checks how the fonts controller serves a language whose fonts must be downloaded. The fixture
 * connects to a test backend and sets up a packaged English group, a downloadable Arabic one and a
 * label that follows the controller. Switching to Arabic starts the download, so a test puts its
 * bundle on the backend first, then runs until the expected number of font updates has come.
 */
#include "base/files.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/resources.h"
#include "engine/text/font.h"
#include "engine/text/label.h"
#include "presentation/labels/localized_label_field.h"
#include "support/net/test_network.h"
#include "support/presentation/presentation_test.h"

namespace tessaly::presentation {
namespace {

using engine::AssetKind;

// Serves both as the link in the Arabic group and as the name under which the backend offers the
// bundle.
constexpr const char* kLink = "fonts_ar";

// The entries refer to each other by name: "styles" points to "downloaded", which points to
// ".file". The face is read from the system's fonts, so the machine must have it installed.
base::Bytes FontBundle() {
  const base::Bytes face = base::ReadFile("/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf");
  const engine::BundleEntry entries[] = {
      {".file", AssetKind::Text, base::AsText(face)},
      {"downloaded", AssetKind::Font, R"({"file": ".file", "fields": {}})"},
      {"styles", AssetKind::Data,
       R"({"type": "TextFontFile",
           "fields": {"fonts": [{"style": "BodyDefault", "asset": "downloaded", "fontSize": 19}]}})"},
  };
  return engine::WriteBundle(entries, engine::Compression::None);
}

/// The game's font groups, with the Arabic one made downloadable.
class DownloadedFonts : public test::PresentationTest {
 protected:
  DownloadedFonts() {
    test::ConnectTo(backend);
    resources = test::MakeResourcesProvider();

    const auto settings = engine::CreateAsset<TextFontsControllerSettings>();
    const auto& shipped = engine::Resources::Require<TextFontsControllerSettings>("presentation/font_settings");
    // Works on a copy, so the shipped settings stay as they are for other tests.
    const auto arabic = std::make_shared<TextFontFileMeta>(*FindFontGroup(shipped.Fonts, "ar"));
    arabic->isDynamic = false;
    arabic->ZgasLink = kLink;
    settings->Fonts = {FindFontGroup(shipped.Fonts, "en"), arabic};

    fonts =
        std::make_shared<TextFontsController>(GetTexts().controller, *settings, TextFontsControllerSetup{resources});
    fonts->Initialize();
    // Subscribed after Initialize, so only later changes are counted.
    fonts->FontsUpdated.Subscribe([this] { ++updates; });

    auto& field = label.GetNode().AddComponent<LocalizedLabelField>();
    field.SetKeyProperty("common_ok");
    field.EnsureStarted();
  }

  std::string FontName() const { return label.GetFont() ? label.GetFont()->Name() : "none"; }

  test::TestBackend backend;
  std::shared_ptr<net::ResourcesProvider> resources;
  std::shared_ptr<TextFontsController> fonts;
  engine::Label& label = engine::Node::Create("label").AddComponent<engine::Label>();
  int updates = 0;
};

TEST_F(DownloadedFonts, ThePackagedFontStandsInUntilTheBundleHasCome) {
  backend.PutResource(kLink, FontBundle());
  Localization().SetLanguage("de");
  // German has no group of its own here, and switching to it announces no new fonts.
  EXPECT_EQ(updates, 0);

  Localization().SetLanguage("ar");
  EXPECT_EQ(FontName(), "fonts/regular");
  RunUntil([&] { return updates == 2; });
  EXPECT_EQ(FontName(), "downloaded");
  // The size comes from the bundle's own "styles" entry.
  EXPECT_EQ(label.FontSize(), 19);

  // A Ref turns empty once its object is gone, which shows below that leaving Arabic releases the
  // downloaded font.
  const base::Ref<engine::Font> downloaded = label.GetFont();
  Localization().SetLanguage("en");
  EXPECT_EQ(FontName(), "fonts/regular");
  EXPECT_FALSE(downloaded);

  Localization().SetLanguage("ar");
  // There is no waiting this time: the bundle is cached, so the font is there as soon as the
  // switch returns.
  EXPECT_EQ(FontName(), "downloaded");
}

TEST_F(DownloadedFonts, ADownloadForALanguageThatWasLeftChangesNothing) {
  backend.PutResource(kLink, FontBundle());
  Localization().SetLanguage("ar");
  Localization().SetLanguage("en");
  // Waits for the download itself and then a second more, so that a late update would still be
  // counted. The two updates are the switches to Arabic and back.
  RunUntil([&] { return resources->IsResourceCached(kLink); });
  RunSeconds(1);
  EXPECT_EQ(updates, 2);
}

TEST_F(DownloadedFonts, ABundleWithoutFontsIsReportedAndDroppedAndTheTextStaysReadable) {
  const engine::BundleEntry note[] = {{"note", AssetKind::Text, "no fonts here"}};
  // The first content is no bundle at all, the second a valid one that holds only a text. Both
  // must end in the same report.
  for (const base::Bytes& content : {base::ToBytes("damaged"), engine::WriteBundle(note)}) {
    backend.PutResource(kLink, content);
    // Leaves Arabic first, so that the switch below is a real change in the second round too; the
    // counters are cleared after it.
    Localization().SetLanguage("en");
    test::ClearAnalyticsEvents();
    updates = 0;
    Localization().SetLanguage("ar");
    RunUntil([&] { return updates == 2; });

    const auto reports = test::HandledExceptions();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].json, R"({"module":"localization","version":"2.3.2","source":"TextFontsProviderExternal",)"
                               R"("reason":"parse_error","subject":"Can't parse font bundle with ZGAS id: fonts_ar"})");
    // The second round depends on this: a cached copy of the first content would be used in place
    // of the new one.
    EXPECT_FALSE(resources->IsResourceCached(kLink));
    EXPECT_TRUE(fonts->GetFont(ProjectFontStyle::Title1Bold));
    EXPECT_EQ(FontName(), "fonts/regular");
  }
}

TEST_F(DownloadedFonts, ALanguageWithoutAGroupHasNoFont) {
  // With no groups in the settings there is nothing to fall back on either.
  TextFontsController ungrouped(GetTexts().controller, *engine::CreateAsset<TextFontsControllerSettings>(), {});
  ungrouped.Initialize();
  Localization().SetLanguage("de");
  EXPECT_FALSE(ungrouped.GetFont(ProjectFontStyle::BodyDefault));
}

}  // namespace
}  // namespace tessaly::presentation
