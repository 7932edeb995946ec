/*
 * Checks how the localization controller picks a text, a language and a number format. `AddPack`
 * builds a pack with an English default file and a German one whose texts carry the pack's name,
 * so an expected string tells which pack answered and in which language. Language and packs carry
 * over from step to step within a test, so the order of its lines matters.
 */
#include "json_files.h"
#include "presentation/localization/files/simple_files.h"
#include "presentation/localization/providers/additional_text_file_provider.h"
#include "support/presentation/presentation_test.h"

namespace tessaly::presentation {
namespace {

class Localization : public test::PresentationTest {
 protected:
  LocalizationController& texts = PresentationTest::Localization();

  /// Its texts are its name in English, and its name with "-de" in German.
  bool AddPack(std::string type, std::string name, int priority) {
    // "common_ok" is also a key of the game's own texts, while "extra" comes from packs alone,
    // which lets a test tell the two sources apart.
    const auto json = [](std::string text) { return test::TextsJson({{"extra", text}, {"common_ok", text}}); };
    const SimpleLocalizationFiles files(
        false, false, {test::JsonFile("en", json(name), true), test::JsonFile("de", json(name + "-de"))});
    const auto pack = std::make_shared<AdditionalLocalizationTextFileProvider>(type, name, files, priority);
    pack->Initialize(texts.GetActual());
    return texts.TryAddAdditionalProvider(pack);
  }
};

TEST_F(Localization, OnlyARealSwitchIsAnnounced) {
  std::vector<std::string> heard;
  GetTexts().listener->LocalizationChanged.Subscribe([&](const std::string& code) { heard.push_back(code); });
  texts.Initialize();
  // "DE_at" is taken as "de", so the "de" after it changes nothing. No text is served for "fr",
  // which falls back on English: six calls after the start give three announcements.
  for (const char* code : {"", "en", "DE_at", "de", "ar", "fr"}) texts.SetLanguage(code);
  EXPECT_EQ(heard, (std::vector<std::string>{"de", "ar", "en"}));
}

TEST_F(Localization, PlainLookUpsGoByPriorityAndTypedOnesByRegistration) {
  ASSERT_TRUE(AddPack("event", "low", 5) && AddPack("event", "high", 10));
  EXPECT_EQ(texts.GetValueByKey("common_ok"), "OK");
  EXPECT_EQ(texts.GetValueByKey("extra"), "high");
  // With false the packs are left out, and the game's own texts have no "extra".
  EXPECT_EQ(texts.GetValueByKey("extra", false), "");
  // Both packs have the type "event"; "low" answers despite its priority of 5 against 10, because
  // it was added first.
  EXPECT_EQ(texts.GetValueByKey("common_ok", "event", true), "low");
  EXPECT_EQ(texts.GetValueByKey("common_level", "event", true), "Level");
  EXPECT_EQ(texts.GetValueByKey("common_level", "event", false), "");
  // True falls back on the game's own texts, not on packs of another type, so "extra" stays
  // unfound.
  EXPECT_EQ(texts.GetValueByKey("extra", "other", true), "");

  texts.SetLanguage("de");
  EXPECT_EQ(texts.GetValueByKey("extra"), "high-de");
}

TEST_F(Localization, PacksComeAndGo) {
  EXPECT_TRUE(AddPack("event", "a", 0));
  // Type and name together identify a pack; another priority does not make it a new one.
  EXPECT_FALSE(AddPack("event", "a", 1));
  EXPECT_FALSE(AddPack("", "b", 0));
  EXPECT_FALSE(texts.TryAddAdditionalProvider(std::make_shared<AdditionalLocalizationTextFileProvider>(
      "event", "empty", SimpleLocalizationFiles(false, false, {}), 0)));

  EXPECT_TRUE(texts.TryRemoveProvider("event", "a"));
  EXPECT_EQ(texts.GetValueByKey("extra"), "");
  // The type stays known after its last pack has gone, whereas removing the type itself, as below,
  // makes a second removal fail.
  EXPECT_TRUE(texts.HasProvider("event"));
  EXPECT_FALSE(texts.HasProvider("event", "a"));

  AddPack("event", "b", 0);
  EXPECT_TRUE(texts.TryRemoveProvider("event"));
  EXPECT_EQ(texts.GetValueByKey("extra"), "");
  EXPECT_FALSE(texts.TryRemoveProvider("event"));
}

TEST_F(Localization, NumbersTakeTheSeparatorsOfTheLanguage) {
  // The reference is taken once and must follow later language switches.
  const CultureNumberFormatter& numbers = texts.NumberFormatter();
  EXPECT_EQ(numbers.FormatNumber(1234567, "N0"), "1,234,567");
  EXPECT_EQ(numbers.FormatNumber(-123, "N0"), "-123");
  EXPECT_EQ(numbers.FormatNumber(998.5f, "N0"), "999");
  texts.SetLanguage("de");
  EXPECT_EQ(numbers.FormatNumber(-1234.5, "N2"), "-1.234,50");
  texts.SetLanguage("ar");
  EXPECT_EQ(numbers.FormatNumber(std::int64_t{10'000'000'000}, "N0"), "10,000,000,000");
}

// A form is written for the counts that a language's grammar sets apart; every other count takes the key's own text.
TEST_F(Localization, ACountedTextTakesTheFormForItsCount) {
  const struct {
    const char* language;
    int count;
    const char* text;
  } cases[] = {
      {"en", 1, "of {0} turn"},     {"en", 2, "of {0} turns"}, {"en", 0, "of {0} turns"}, {"de", 1, "von {0} Runde"},
      {"de", 12, "von {0} Runden"}, {"ar", 1, "من {0} دور"},   {"ar", 2, "من {0} دورين"}, {"ar", 3, "من {0} أدوار"},
      {"ar", 11, "من {0} دورًا"},    {"ar", 100, "من {0} دور"},
  };
  for (const auto& [language, count, text] : cases) {
    texts.SetLanguage(language);
    EXPECT_EQ(texts.GetCountedValueByKey("game_screen_rounds_counter_number", count), text) << language << count;
  }
  // Without forms of its own, a key says the same for every count.
  EXPECT_EQ(texts.GetCountedValueByKey("common_level", 1), texts.GetValueByKey("common_level"));
}

}  // namespace
}  // namespace tessaly::presentation
