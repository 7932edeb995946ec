/*
 * Opens the rate prompt's window and checks what closes it, which language it speaks and what it
 * falls back to when downloads fail. Remote settings, device languages and the state of the
 * backend are the inputs, and StartRateUs begins a session with them. Calling it again in the same
 * test checks what outlives a restart, such as a "yes" or a cached bundle. Texts are read from the
 * open window, and failures from the module's own reports.
 */
#include "base/files.h"
#include "engine/device/system_defaults.h"
#include "engine/text/label.h"
#include "net/asset_server/resources_provider.h"
#include "net/packages/package_contents.h"
#include "prompts/rate_us/texts/rate_us_localization_facade.h"
#include "prompts/rate_us/texts/rate_us_resources_manager.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/net/renamed_in_package.h"
#include "support/platform/analytics_events.h"
#include "support/prompts/rate_us_test.h"

namespace tessaly::prompts {
namespace {

using test::IsShown;

class RateUsWindow : public test::RateUsTest {
 public:
  /// Opens the window, reads its first button and closes it again.
  std::string YesText() {
    ForcePrompt();
    const std::string text = test::FindComponent<engine::Label>("rate_us/yes/text").Text();
    // The answer has to be "no": after a "yes" even a forced prompt is refused, and the next
    // reading would find no window. The text is copied first, while the label still exists.
    Answer("no");
    return text;
  }

  /// The module's own reports, as "source reason".
  static std::vector<std::string> Problems() {
    std::vector<std::string> problems;
    for (const auto& event : test::HandledExceptions()) {
      // Other modules may report exceptions of their own; counting those would upset the exact
      // comparisons below.
      if (event["module"] == "com.zorvane.rateus") problems.push_back(event["source"] + " " + event["reason"]);
    }
    return problems;
  }
};

TEST_F(RateUsWindow, OnlyAnAnswerClosesItAndYesEndsPromptingForGood) {
  // With an interval of one win and no days to wait, two wins in a row can both prompt.
  SetRemoteConfig(R"({"rate_us_impression":"1","rate_us_interval":1,"rate_us_days_after_rate":0})");
  StartRateUs();
  ASSERT_TRUE(Win());
  // The back key must leave the window open, even after a second in which a closing animation
  // could run.
  test::PressBack();
  RunSeconds(1);
  ASSERT_TRUE(IsShown("rate_us"));
  Answer("no");
  EXPECT_FALSE(IsShown("store"));

  ASSERT_TRUE(Win());
  Answer("yes");
  EXPECT_TRUE(IsShown("store"));
  EXPECT_EQ(
      test::AnalyticsEvents("rate_us_display").back().json,
      R"({"game_number_complete":"2","type":"custom","placement":"core","module_ver":"1.7.0","reason":"planned"})");
  const auto answers = test::AnalyticsEvents("rate_us_action");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["action"], "no");
  EXPECT_EQ(answers[1].json,
            R"({"game_number_complete":"2","type":"custom","action":"yes","placement":"core","module_ver":"1.7.0"})");

  // The "yes" holds across a restart, and it blocks the forced dialog as well as the scheduled
  // one.
  StartRateUs();
  EXPECT_FALSE(Win());
  EXPECT_FALSE(RateUs().ShowRateDialogForced(RateUsAnalytics::Placement::core));
}

TEST_F(RateUsWindow, TheStoresDialogNeedsTheNetworkAndGivesNoAnswer) {
  SetRemoteConfig(R"({"rate_us_impression":"1","rate_us_custom_ui":false})");
  StartRateUs();
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  // The prompt is due at the first win. Being offline only puts it off, and the second win brings
  // it.
  EXPECT_FALSE(Win());

  engine::Device::SetReachability(engine::NetworkReachability::LocalNetwork);
  EXPECT_TRUE(Win());
  EXPECT_TRUE(IsShown("store"));
  EXPECT_FALSE(IsShown("rate_us"));
  EXPECT_EQ(test::AnalyticsEvents("rate_us_display").at(0)["type"], "standart");
  // The store's dialog does not tell what the player did, so showing it must not count as a
  // rating.
  EXPECT_FALSE(Rules().AlreadyRated());
}

TEST_F(RateUsWindow, ShowsDownloadedTextsInALanguageThatTheApplicationLacks) {
  // Japanese has no texts here, so the next device language is tried, and "fr-CA" is served by
  // French.
  StartRateUs({"ja", "fr-CA"});
  WaitForDownloads();
  EXPECT_EQ(YesText(), "Noter le jeu");
  EXPECT_EQ(Rules().ActualImpressionIndex(), 0) << "a forced prompt is not counted";

  RateUsLocalizationFacade& texts = RateUs().LocalizationFacade();
  // A region after an underscore is accepted as well: "es_MX" gives Spanish.
  texts.SetPreferredLanguage("es_MX");
  EXPECT_EQ(YesText(), "Valorar el juego");

  texts.SetPreferredLanguage("ar");
  texts.SelectLocalizationController();
  // The choice falls back to English while the fonts are missing, and moves to Arabic once they
  // have arrived.
  EXPECT_EQ(texts.CurrentController()->GetActual(), "en") << "the Arabic fonts are still on their way";
  WaitForDownloads();
  ForcePrompt();
  // A negative horizontal scale means that the window is mirrored for a right-to-left language.
  EXPECT_LT(test::FindNode("rate_us").Scale().x, 0);
  Answer("no");

  // Without a preferred language the device's list decides again, hence French.
  texts.ResetPreferredLanguage();
  EXPECT_EQ(YesText(), "Noter le jeu");
  EXPECT_TRUE(Problems().empty());

  StartRateUs({"ja"});
  WaitForDownloads();
  EXPECT_EQ(YesText(), "Rate the game");
}

TEST_F(RateUsWindow, OfflineItShowsTheApplicationsTexts) {
  // The backend goes down before the session starts, so that the first fetch already fails.
  backend.SetDown(true);
  StartRateUs({"fr"});
  RunUntil([] { return !Problems().empty(); }, 60);
  EXPECT_EQ(Problems(), std::vector<std::string>{"rate_us_loc download_error"});
  EXPECT_EQ(YesText(), "Rate the game");
}

// A font bundle that does not read is dropped from the cache. The asset server keeps no copy of the texts that is no
// bundle, or lacks what the window reads: it fails as a download does.
TEST_F(RateUsWindow, AnUnreadableBundleIsReportedAndNeverKept) {
  backend.PutResource("rate_us_font_latin", "no bundle");
  StartRateUs({"fr"});
  RunUntil([] { return !Problems().empty(); });
  EXPECT_TRUE(Problems()[0].ends_with(" read_exception")) << Problems()[0];
  EXPECT_FALSE(Resources().IsResourceCached("rate_us_font_latin"));
  EXPECT_EQ(YesText(), "Rate the game");

  WaitForDownloads();
  // The earlier wait left a good copy of the texts in the cache. It has to go, or the bad bundle
  // would not be fetched.
  Resources().InvalidateResource("rate_us_loc");
  backend.PutResource("rate_us_loc", "no bundle");
  StartRateUs({"fr"});
  RunUntil([] { return Problems().back() == "rate_us_loc download_error"; });
  EXPECT_FALSE(Resources().IsResourceCached("rate_us_loc"));
}

// The module's texts with any name or text key that the window reads renamed are kept by nobody: the window shows the
// application's texts meanwhile.
TEST_F(RateUsWindow, ACopyThatLacksANameOrATextThatTheWindowReadsIsNeverKept) {
  const base::Bytes shipped = base::ReadFile(engine::DefaultContentFolder() / "server/assets/rate_us_loc.bundle");
  // The unspoiled bundle must pass first; otherwise the refusals in the loop would prove nothing
  // about the renaming.
  ASSERT_TRUE(net::PackageHolds(shipped, net::PackageForm::Bundle, RateUsPackageNeeds()));
  for (const net::PackageNeed& need : RateUsPackageNeeds()) {
    // A text key is renamed among the texts, other needs as an entry of the package, where the
    // name carries ".data". Each round spoils one need in a fresh copy, so each is shown to matter
    // by itself.
    const base::Bytes spoiled = need.kind == net::NeedKind::TextKey ? test::RenamedTextKey(shipped, need.name)
                                                                    : test::RenamedEntry(shipped, need.name + ".data");
    EXPECT_FALSE(net::PackageHolds(spoiled, net::PackageForm::Bundle, RateUsPackageNeeds())) << need.name;
  }
  backend.PutResource("rate_us_loc", test::RenamedTextKey(shipped, "rate_us_yes"));
  StartRateUs({"fr"});
  // The check for an empty list must come first, since back() on an empty vector is undefined.
  RunUntil([] { return !Problems().empty() && Problems().back() == "rate_us_loc download_error"; });
  EXPECT_FALSE(Resources().IsResourceCached("rate_us_loc"));
  EXPECT_EQ(YesText(), "Rate the game");
}

TEST_F(RateUsWindow, TheTextsAreFetchedOnlyOnceThePromptIsSwitchedOn) {
  SetRemoteConfig(R"({"rate_us_enabled":0})");
  StartRateUs({"fr"});
  WaitForDownloads();
  EXPECT_FALSE(Resources().IsResourceCached("rate_us_loc"));

  // No new session is started here: the changed remote setting alone sets the download going.
  SetRemoteConfig(R"({"rate_us_enabled":1})");
  WaitForDownloads();
  EXPECT_EQ(YesText(), "Noter le jeu");
}

}  // namespace
}  // namespace tessaly::prompts
