/*
 * Checks how a language is chosen, from the codes a device reports to the file that is opened.
 * `ChosenFor` runs a new provider on a fixed list of device languages with the game's real files
 * and fonts, while other tests call the selector directly or ask packs made in memory. Where a
 * pack is asked, its text is its own code, so a look-up names the file that was opened.
 */
#include "engine/assets/resources.h"
#include "json_files.h"
#include "platform/utils/device_utils.h"
#include "presentation/localization/files/simple_files.h"
#include "presentation/localization/providers/additional_text_file_provider.h"
#include "presentation/localization/providers/localization_file_selector.h"
#include "support/presentation/presentation_test.h"

namespace tessaly::presentation {
namespace {

using Strings = std::vector<std::string>;

class LanguageChoice : public test::PresentationTest {
 protected:
  // Both members refer to the loaded assets themselves, so a change a test makes to them is what
  // the provider in `ChosenFor` sees.
  LocalizationBinaryFiles& files =
      engine::Resources::Require<LocalizationBinaryFiles>("presentation/localization_files");
  TextFontsControllerSettings& fonts =
      engine::Resources::Require<TextFontsControllerSettings>("presentation/font_settings");

  std::string ChosenFor(Strings deviceLanguages) {
    LocalizationTextFileProvider provider(std::make_shared<test::FixedLanguageDetector>(deviceLanguages), files,
                                          nullptr, {&files, &fonts});
    provider.Initialize();
    return provider.GetActualFileCode();
  }
};

// The order of the device's list decides: "fr-FR" has no file and is skipped, so "de" after it
// wins, while in the second case "de" never gets its turn.
TEST_F(LanguageChoice, TheFirstServedDeviceLanguageWinsElseEnglish) {
  EXPECT_EQ(ChosenFor({"de-AT"}), "de");
  EXPECT_EQ(ChosenFor({"ar-EG", "de"}), "ar");
  EXPECT_EQ(ChosenFor({"fr-FR", "de"}), "de");
  EXPECT_EQ(ChosenFor({"fr-FR"}), "en");
  EXPECT_EQ(ChosenFor({}), "en");
}

TEST_F(LanguageChoice, ALanguageWithoutFontsIsReportedAndPassedOver) {
  // The last entry holds the Arabic font, so "ar" still has its texts but can no longer be shown.
  fonts.Fonts.pop_back();
  EXPECT_EQ(ChosenFor({"ar", "de"}), "de");
  const auto reports = test::HandledExceptions();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["message"], "HasFontForCode ar - false. Need to fix settings");
}

TEST_F(LanguageChoice, TheDetectorReadsTheDevice) {
  StartServices();
  const LanguageDetector detector(core::ProjectContext::GetInstance<platform::IZorUtils>());
  EXPECT_EQ(detector.GetLocalizationCodes(), (Strings{"en_US", "en"}));
  // The region is put in lower case, and the bare "en" adds no second entry beside "en_US".
  EXPECT_EQ(detector.GetLanguages(), (std::vector<LocalizationLanguage>{{"en", "us"}}));
}

TEST_F(LanguageChoice, TheClosestFileWinsAndOfEqualsTheLast) {
  // For "pt-PT" the plain "pt" is closer than "pt-br", which names a different region. For
  // Traditional Chinese in Taiwan the file matching the script beats the one matching the region.
  // With two equal "en" files the later one, at index 1, is taken.
  const struct {
    std::vector<LocalizationLanguage> files;
    LocalizationLanguage device;
    std::size_t expected;
  } cases[] = {
      {{{"pt"}, {"pt", "br"}}, {"pt", "PT"}, 0},
      {{{"pt", "br"}, {"pt"}}, {"pt", "BR"}, 0},
      {{{"zh", "", "hant"}, {"zh", "tw"}, {"zh", "", "hans"}}, {"zh", "TW", "Hant"}, 0},
      {{{"en"}, {"en"}}, {"en"}, 1},
      {{{"es", "mx"}, {"de"}}, {"es"}, 0},
  };
  for (const auto& [languages, device, expected] : cases) {
    LocalizationFileList list;
    for (const LocalizationLanguage& language : languages) {
      list.push_back(std::make_shared<LocalizationBinaryFile>(std::vector{language}, "", nullptr, false, false));
    }
    // Compares pointers, not codes, as two files in a case may have the same code.
    EXPECT_EQ(LocalizationFileSelector::SelectPreferredFile(list, device), list[expected]) << device.ToString();
  }
}

TEST_F(LanguageChoice, CodesAreNormalisedAndFallBackOnTheDefaultFile) {
  // The damaged file does match "fr"; it is reading it that fails, and the provider then goes on
  // to the default file "en".
  LocalizationFileList list{test::JsonFile("fr", "damaged")};
  for (const std::string code : {"ptbr", "pt", "zhhans", "en"}) {
    list.push_back(test::JsonFile(code, test::TextsJson({{"code", code}}), code == "en"));
  }
  // "zh-Hans-CN" has no file of its own and finds "zhhans" without the region; the bare "zh" finds
  // it too. "ja" matches nothing, and "-" and "" name no language, so they end at the default.
  const std::pair<const char*, const char*> cases[] = {{"pt_BR", "ptbr"}, {"PT-pt", "pt"}, {"zh-Hans-CN", "zhhans"},
                                                       {"zh", "zhhans"},  {"ja", "en"},    {"fr", "en"},
                                                       {"-", "en"},       {"", "en"}};
  for (const auto& [asked, expected] : cases) {
    AdditionalLocalizationTextFileProvider provider("type", "name", SimpleLocalizationFiles(false, false, list), 0);
    provider.Initialize(asked);
    std::string code;
    provider.TryGetValue("code", code);
    EXPECT_EQ(code, expected) << asked;
  }
}

TEST_F(LanguageChoice, WithoutAReadableFileEveryLookUpMisses) {
  // The only file is the default as well, which leaves nothing to fall back on.
  const SimpleLocalizationFiles damaged(false, false, {test::JsonFile("ar", "damaged", true)});
  const auto pack = std::make_shared<AdditionalLocalizationTextFileProvider>("type", "name", damaged, 0);
  pack->Initialize("ar");
  // A pack whose file can't be read is still accepted, and its look-ups miss.
  ASSERT_TRUE(Localization().TryAddAdditionalProvider(pack));
  EXPECT_EQ(Localization().GetValueByKey("unknown"), "");

  LocalizationTextFileProvider provider(std::make_shared<test::FixedLanguageDetector>(Strings{"ar"}), damaged, nullptr,
                                        {&files, &fonts});
  provider.Initialize();
  // The file is marked as Arabic, but the flag is taken from loaded data, and there is none.
  EXPECT_FALSE(provider.IsArabic());
  EXPECT_TRUE(provider.GetActualLocalization().empty());
}

}  // namespace
}  // namespace tessaly::presentation
