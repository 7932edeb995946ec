/*
 * Runs the text generator over small fragments and checks what it reports or writes. Tests pass
 * path and content pairs to Errors and search the joined result for a place and a message, or
 * compare it with the empty string where the build must pass. The last test then reads the
 * described bundle and a loose file, which exist because its build succeeded first.
 */
#include "content/texts/texts.h"

#include "base/strings.h"
#include "support/content/content_test.h"

namespace tessaly::content {
namespace {

class Texts : public test::ContentTest {
 protected:
  std::string Errors(const Files& files) { return base::Join(Build(files, {.generators = {BuildTexts}}), "\n"); }
};

TEST_F(Texts, AFaultyFragmentStopsTheBuildAtItsLine) {
  // In the fourth case the Arabic text may swap {0} and {1}, but the German one lacks {0}, so the
  // error has to name de. The last case repeats key a from the first file and is reported at the
  // second.
  const std::pair<const char*, const char*> cases[] = {
      {"b: {en: B, de: B}", "has no text in ar"},
      {"b: {en: B, de: '', ar: B}", "has no text in de"},
      {"b: {en: B, de: B, ar: B, fr: B}", "none of the languages"},
      {"b: {en: '{0} of {1}', de: '{1}', ar: '{1} {0}'}", "other placeholders in de"},
      {"b: {en: '{0', de: B, ar: B}", "not closed"},
      {"a: {en: A, de: A, ar: A}", "already at"},
  };
  for (const auto& [entry, expected] : cases) {
    const std::string errors = Errors({{"game/texts/one.yaml", "a: {en: A, de: A, ar: A}"},
                                       {"ui/texts/two.yaml", std::string("# A comment\n") + entry}});
    EXPECT_TRUE(base::Contains(errors, "ui/texts/two.yaml:2") && base::Contains(errors, expected)) << errors;
  }
}

TEST_F(Texts, ALabelCanOnlyNameAKeyThatExists) {
  const auto errorsWith = [this](const std::string& key) {
    return Errors({{"ui/texts/one.yaml", "a: {en: A, de: A, ar: A}"},
                   {"ui/label.yaml", "components: [LocalizedLabelField: {key: " + key + "}]"}});
  };
  EXPECT_EQ(errorsWith("a"), "");
  EXPECT_TRUE(base::Contains(errorsWith("b"), "ui/label.yaml:1"));
}

// An event's templates name texts that the texts' pack served beside them gives, and no other pack's.
TEST_F(Texts, AnEventsTemplateCanOnlyNameATextOfThePacksServedBesideIt) {
  const std::string pack = "texts: {liveops_play: {en: Play, de: Spielen, ar: العب}}";
  // The folder of the pack varies while the label stays in server/liveops, so the same key can be
  // found or unknown depending on the pack's place alone.
  const auto errorsWith = [&](const std::string& texts, const std::string& key) {
    return Errors({{texts + "/event.texts.yaml", pack},
                   {"server/liveops/resources.bundle/label.yaml",
                    "components: [Label: {}, LiveOpsLocalizedText: {label: ., key: " + key + "}]"}});
  };
  EXPECT_EQ(errorsWith("server/liveops/texts.bundle", "liveops_play"), "");
  EXPECT_TRUE(base::Contains(errorsWith("server/liveops/texts.bundle", "liveops_pley"),
                             "server/liveops/resources.bundle/label.yaml:1"));
  EXPECT_TRUE(base::Contains(errorsWith("server/other/texts.bundle", "liveops_play"), "unknown liveops text key"));
}

TEST_F(Texts, APackHasItsOwnLanguagesInABundleOrAsLooseFiles) {
  const std::string pack = "languages: [fr, ar]\ntexts: {yes_please: {fr: Oui, ar: نعم}}";
  ASSERT_EQ(Errors({{"server/rate.bundle/words.texts.yaml", pack}, {"server/event/words.texts.yaml", pack}}), "");

  // Files follow the order of the languages list: fr comes first and is the default, ar second and
  // carries the Arabic mark.
  const base::Value::List files = Description("words", "server/rate.bundle").At("fields").At("filesList").AsList();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_TRUE(files[0].At("isDefault").AsBool() && files[1].At("isArabic").AsBool());
  EXPECT_FALSE(files[1].At("isDefault").AsBool() || files[0].At("isArabic").AsBool());
  // Without a bundle folder, the pack becomes a folder with one file for each language, here
  // words/fr.json.
  EXPECT_EQ(base::AsText(base::ReadFile(Output("server/event/words/fr.json"))),
            R"({"LocalizationList":[{"Key":"yes_please","Value":"Oui"}]})");
}

}  // namespace
}  // namespace tessaly::content
