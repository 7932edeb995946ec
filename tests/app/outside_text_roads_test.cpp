// Every text that a server or a package brings reaches its label through the one component that shows text from
// outside. Each feature's served texts are all set to Hebrew, which none of the game's own texts is written in, and
// its screens are walked in English, German and Arabic: a label that shows Hebrew is one that the component keeps, or
// one of the few roads that the text's own type names.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/files.h"
#include "base/unicode.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/text/text_graphic.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/ui/popups/live_ops_event_tutorial_pop_up_vc.h"
#include "liveops/ui/screen/live_ops_event_screen_base.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/text_helpers/outside_text.h"
#include "presentation/text_helpers/outside_text_label.h"
#include "support/app/live_ops_journey.h"
#include "support/app/preparation_journey.h"
#include "support/app/tournaments_journey.h"
#include "support/backend/bundle_texts.h"
#include "support/backend/month_packages.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "tournaments/ui/calibration/tournaments_calibration_screen_view.h"
#include "tournaments/ui/leaderboards/leaderboard_player_entry_view.h"
#include "ui/countdown/countdown.h"

namespace tessaly::test {
namespace {

/// "Festival of lights", written as escapes, as an editor would reorder the letters on screen.
constexpr std::string_view kHebrew = "\u05D7\u05D2 \u05D4\u05D0\u05D5\u05E8\u05D5\u05EA";
constexpr std::array kLanguages = {"en", "de", "ar"};

bool HasHebrew(std::string_view text) {
  const std::u32string characters = base::ToUtf32(text);
  return std::ranges::any_of(characters, [](char32_t character) { return character >= 0x0590 && character < 0x0600; });
}

std::string PathOf(const engine::Node& node) {
  std::string path = node.Name();
  for (const engine::Node* parent = node.Parent(); parent; parent = parent->Parent())
    path.insert(0, parent->Name() + "/");
  return path;
}

/// The roads that the type of text from outside names besides its component: a countdown, which writes the units of
/// a package beside its numbers each second, the tournaments' calibration description, whose marked run is coloured,
/// and a leaderboard row's name, which the row cuts by its own rule.
bool IsANamedRoad(const engine::TextGraphic& label) {
  const engine::Node& node = label.GetNode();
  if (node.GetComponentInParent<ui::Countdown>()) return true;
  if (node.GetComponentInParent<tournaments::TournamentsCalibrationScreenView>() && node.Name() == "description") {
    return true;
  }
  const auto row = node.GetComponentInParent<tournaments::LeaderboardPlayerEntryView>();
  return row && node.Name() == "name" && row->UserName() == label.Text() && !row->ShowsPlayerHighlight();
}

/// Every label on screen that shows Hebrew shows it through `presentation::ShowOutsideText`, with its markup off, or
/// on a named road. Some label must show it: a screen that shows none of its served texts proves nothing.
void ExpectEveryServedTextOnItsRoad(std::string_view where) {
  const auto texts = presentation::LocalizationControllerBase::Instance();
  const std::string place = std::string(where) + " in " + texts->GetActual();
  int shown = 0;
  for (const auto& label : engine::SceneRoot().GetComponentsInChildren<engine::TextGraphic>()) {
    if (!label->GetNode().IsActiveInHierarchy() || !HasHebrew(label->Text())) continue;
    ++shown;
    if (IsANamedRoad(*label)) continue;
    const auto keeper = label->GetNode().GetComponent<presentation::OutsideTextLabel>();
    EXPECT_TRUE(keeper && keeper->IsShowing())
        << place << ": " << PathOf(label->GetNode()) << " shows " << label->Text() << " through another road";
    EXPECT_FALSE(label->HasMarkup()) << place << ": " << PathOf(label->GetNode());
  }
  EXPECT_GT(shown, 0) << place << ": no served text on screen";
}

/// The same in each language, switched with the screen open.
void ExpectInEveryLanguage(JourneyTest& journey, std::string_view where) {
  for (const char* language : kLanguages) {
    journey.Service<presentation::ILocalizationController>().SetLanguage(language);
    journey.RunFrames(3);
    ExpectEveryServedTextOnItsRoad(where);
  }
  journey.Service<presentation::ILocalizationController>().SetLanguage("en");
  journey.RunFrames(3);
}

/// Serves the bundle `name` of `folder` with every text of every language set to `text`.
void ServeWithEveryText(TestBackend& backend, std::string_view folder, std::string_view name, std::string_view text) {
  const auto served = backend.Server().GetSite().ReadServedFile(folder, name);
  ASSERT_TRUE(served) << name;
  const base::Bytes bundle = WithEveryText(*served, text);
  ASSERT_FALSE(bundle.empty()) << name;
  base::ReplaceFile(backend.DataFolder() / std::string(folder) / std::string(name), bundle);
}

// The tournaments' bundle, every screen of it, with one board whose rivals are named in Hebrew, Cyrillic and Greek, or
// with the two boards, whose tabs are the bundle's texts too.
class OutsideTextOfTheTournaments : public TournamentsJourney, public testing::WithParamInterface<bool> {};

TEST_P(OutsideTextOfTheTournaments, ReachesEveryLabelThroughItsComponent) {
  const bool twoBoards = GetParam();
  ServeWithEveryText(Backend(), "assets", "tournaments_default", kHebrew);
  std::filesystem::create_directories(Backend().DataFolder() / "tournaments");
  base::ReplaceFile(Backend().DataFolder() / "tournaments" / "failures.txt",
                    twoBoards ? "/tournaments/2.0 max_score\n" : "/tournaments/2.0 foreign_script_names\n");
  BootToTournaments();
  ExpectInEveryLanguage(*this, "the menu's banner");
  TapBanner();
  AwaitScreen("tournaments_tutorial_popup");
  ExpectInEveryLanguage(*this, "the tutorial");
  CloseTutorial("tournaments_calibration");
  ExpectInEveryLanguage(*this, "the calibration screen");
  // The description takes its own road, for its coloured run, and reads by its own script there too.
  for (const char* language : kLanguages) {
    Service<presentation::ILocalizationController>().SetLanguage(language);
    RunFrames(3);
    const std::string shaped =
        presentation::ShapeOutsideText(kHebrew, presentation::LocalizationControllerBase::Instance().get());
    EXPECT_THAT(FindComponent<engine::Label>("screen/body/description").Text(), testing::HasSubstr(shaped)) << language;
  }
  EscapeAndAwait("main_screen");

  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(2);
  ExpectInEveryLanguage(*this, "the result's widget while calibrating");
  FinishLevel(game_screen::WinStatus::Win);
  FinishLevel(game_screen::WinStatus::Win);
  AwaitScreen("tournaments_calibration_finished_pop_up");
  ExpectInEveryLanguage(*this, "the calibration's end");
  TapAndAwait("panel/buttons/ok", "win_screen");
  RunSeconds(1);
  ExpectInEveryLanguage(*this, "the result's widget");
  if (IsShown("body/more")) {
    Tap(FindNode("body/more"));
    RunSeconds(1);
  }
  TapAndAwait("widget/card/header/see_all", "tournaments_leaderboards");
  RunSeconds(2);
  ExpectInEveryLanguage(*this, "the leaderboard");
  EscapeAndAwait("win_screen");
  TapAndAwait("buttons/main", "main_screen");

  base::ReplaceFile(Backend().DataFolder() / "tournaments" / "failures.txt",
                    "/tournaments/2.0 status 500 times 1 body {\"error\":\"maintenance\"}\n");
  RunSeconds(2);
  TapBanner();
  AwaitScreen("tournaments_no_internet_pop_up");
  ExpectInEveryLanguage(*this, "the pop-up without a connection");
  EscapeAndAwait("main_screen");
}

INSTANTIATE_TEST_SUITE_P(Boards, OutsideTextOfTheTournaments, testing::Bool(),
                         [](const auto& info) { return info.param ? "TwoBoards" : "OneBoardOfForeignNames"; });

// The rating prompt's texts come in a bundle of their own.
class OutsideTextOfTheRatingPrompt : public JourneyTest {};

TEST_F(OutsideTextOfTheRatingPrompt, ReachesEveryLabelThroughItsComponent) {
  ServeWithEveryText(Backend(), "assets", "rate_us_loc", kHebrew);
  // The third win also ends the tournaments' calibration, whose pop-up would follow the prompt.
  Options.plugins.remoteConfig.Set("tournaments_enabled", 0);
  BootToMenu();
  for (int win = 1; win <= 3; ++win) FinishLevel(game_screen::WinStatus::Win);
  AwaitScreen("rate_us");
  ExpectInEveryLanguage(*this, "the rating prompt");
  TapAndAwait("rate_us/no", "win_screen");
}

// Festival Square's banner and screen, from the event's packages.
class OutsideTextOfTheSquare : public PreparationJourney {};

TEST_F(OutsideTextOfTheSquare, ReachesEveryLabelThroughItsComponent) {
  for (const char* package : {"preparation_resources.bundle", "preparation_banner.bundle"}) {
    ServeWithEveryText(Backend(), "events/packages", package, kHebrew);
  }
  BootWithBalance();
  AwaitBanner();
  ExpectInEveryLanguage(*this, "the square's banner");
  OpenScreen();
  ExpectInEveryLanguage(*this, "the square");
  LeaveScreen();
}

// The Spring Trail's banner and map, from the event's packs.
class OutsideTextOfTheTrail : public LiveOpsJourney {};

TEST_F(OutsideTextOfTheTrail, ReachesEveryLabelThroughItsComponent) {
  for (const char* pack : {"map_banner.bundle", "localization.bundle"}) {
    ServeWithEveryText(Backend(), "liveops", pack, kHebrew);
  }
  BootToMenu();
  RunUntil([&] { return Controller().CurrentEvent() && Controller().CurrentEvent()->CanShowFullUi(); });
  ExpectInEveryLanguage(*this, "the trail's banner");
  ASSERT_TRUE(Controller().OpenLiveOpsFromBanner());
  RunUntil([&] {
    const auto top = Controller().WindowsManager()->GetTop();
    return top.As<liveops::LiveOpsEventScreenBase>() || top.As<liveops::LiveOpsEventTutorialPopUpVc>();
  });
  RunSeconds(1);
  ExpectInEveryLanguage(*this, "the trail's first window");
}

// A daily challenge's day: its title from the month's package, in the game's bar.
class OutsideTextOfTheDailyChallenge : public JourneyTest {};

TEST_F(OutsideTextOfTheDailyChallenge, ReachesEveryLabelThroughItsComponent) {
  std::string titles = "[";
  for (int day = 1; day <= 31; ++day) {
    titles += std::string(day > 1 ? "," : "") + R"({"key":")" + (day < 10 ? "0" : "") + std::to_string(day) +
              R"(.05.2024","value":")" + std::string(kHebrew) + R"("})";
  }
  titles += "]";
  const base::Path served = Backend().DataFolder() / "dc/packages/5_2024.zvr";
  std::filesystem::create_directories(served.parent_path());
  base::WriteFile(served, MonthPackage(5, 2024, titles));
  Clock().SetWall(std::chrono::system_clock::time_point(
      std::chrono::seconds(base::DateTime::Parse("2024-05-31T14:00:00")->ToUnixSeconds())));
  BootToMenu(12);
  RunSeconds(1);
  TapCarouselBanner("dc_banner/daily");
  AwaitScreen("game_screen", 30);
  RunFrames(3);
  ExpectInEveryLanguage(*this, "the day's game");
}

}  // namespace
}  // namespace tessaly::test
