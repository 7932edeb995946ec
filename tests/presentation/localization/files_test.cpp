/*
 * Checks how localization files are read, from the binary container and from JSON, and what they
 * answer about their language codes. `Container` serializes a list of items, and `TryParse` must
 * turn those bytes back into a dictionary or give an error and no data. JSON files go through
 * `CreateData`, which reports a failure to analytics instead of returning an error text.
 */
#include "base/strings.h"
#include "json_files.h"
#include "presentation/localization/files/simple_files.h"
#include "support/platform/plugins_test.h"

namespace tessaly::presentation {
namespace {

using LocalizationFiles = test::PluginsTest;

base::Bytes Container(std::vector<LocalizationItem> items) {
  LocalizationData data;
  data.LocalizationList = std::move(items);
  return LocalizationDataSerializerFacade::Serialize(data);
}

TEST_F(LocalizationFiles, TheContainerHasItsDocumentedBytes) {
  const base::Bytes bytes = Container({{"a", "b"}});
  // The bytes are pinned in full: reading back alone would not notice a change made to writer and
  // reader together, though files written earlier could then no longer be read.
  EXPECT_EQ(base::ToHex(bytes), "0101000100130000000b001e00000008000000010101d202020201d002d0010100010061010062");

  std::shared_ptr<LocalizationData> data;
  std::string error;
  // An empty value is a valid text, unlike an empty key, and the first flag ends up as `IsArabic`.
  ASSERT_TRUE(LocalizationTextFileUtils::TryParse(Container({{"a", "b"}, {"blank", ""}}), true, false, data, error));
  EXPECT_EQ(data->LocalizationDictionary, (TextsByKey{{"a", "b"}, {"blank", ""}}));
  EXPECT_TRUE(data->IsArabic);
}

TEST_F(LocalizationFiles, AFaultyContainerGivesNoData) {
  const std::pair<base::Bytes, std::string> cases[] = {
      {Container({}), "no list"},
      {Container({{"", "b"}}), "no key"},
      {Container({{"a", "b"}, {"a", "c"}}), "twice: a"},
      {{0, 1, 2}, "Can't deserialize bytes with zor serializer"},
  };
  for (const auto& [bytes, expected] : cases) {
    std::shared_ptr<LocalizationData> data;
    std::string error;
    EXPECT_FALSE(LocalizationTextFileUtils::TryParse(bytes, false, false, data, error));
    EXPECT_FALSE(data);
    EXPECT_TRUE(base::Contains(error, expected)) << error;
  }
}

TEST_F(LocalizationFiles, AFaultyJsonFileIsReportedOnce) {
  for (const char* json : {"", "{", "[]", "{}", R"({"LocalizationList": [{"Value": "b"}]})",
                           R"({"LocalizationList": [{"Key": "a"}, {"Key": "a"}]})"}) {
    // Cleared for each input, so that the single report expected below belongs to this one.
    test::ClearAnalyticsEvents();
    EXPECT_FALSE(test::JsonFile("de", json)->CreateData()) << json;
    const auto reports = test::HandledExceptions();
    // Must be an assertion that ends the test, since `reports[0]` is read next.
    ASSERT_EQ(reports.size(), 1u) << json;
    EXPECT_TRUE(base::Contains(reports[0].json, R"("module":"localization","version":"2.3.2",)"
                                                R"("source":"LocalizationTextFile","reason":"parse_error",)"
                                                R"("subject":"de","message":)"))
        << reports[0];
  }
}

TEST_F(LocalizationFiles, CodesFollowFromTheKindOfFile) {
  // Language, region and script are run together without a separator: the first entry gives
  // "zhhans", the second "zhcn".
  const LocalizationBinaryFile binary({{"zh", "", "hans"}, {"zh", "cn"}}, "", nullptr, false, false);
  EXPECT_EQ(binary.LanguageCodeFull(), "zhhans,zhcn");
  std::string error;
  EXPECT_FALSE(binary.IsValid(error));
  EXPECT_EQ(error, "Language code is empty");

  const auto json = test::JsonFile("en, en-gb", "");
  EXPECT_EQ(json->LanguageCode(), "en");
  // Splitting at the comma keeps the blank before "en-gb", yet `EqualsCode` matches the code
  // without it.
  EXPECT_EQ(json->LanguageCodes(), (std::vector<std::string>{"en", " en-gb"}));
  EXPECT_TRUE(json->EqualsCode("en-gb"));
}

TEST_F(LocalizationFiles, ASimpleFileAsksItsSourceAgainAfterUnloading) {
  struct Source : ITextFileProvider {
    int calls = 0;
    std::string GetTextFileString() override { return test::TextsJson({{"call", std::to_string(++calls)}}); }
  };
  SimpleLocalizationTextFile file(std::make_shared<Source>(), *test::JsonFile("de", ""));
  // The first result is dropped on purpose: the second call must still say "1", which shows that
  // the source was asked once and the data kept.
  file.CreateData();
  EXPECT_EQ(file.CreateData()->LocalizationDictionary.at("call"), "1");
  file.UnloadFiles();
  EXPECT_EQ(file.CreateData()->LocalizationDictionary.at("call"), "2");
}

}  // namespace
}  // namespace tessaly::presentation
