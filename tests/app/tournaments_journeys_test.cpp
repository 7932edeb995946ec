// The tournaments in the whole application, against the loopback backend, from a fresh data folder.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <tuple>

#include "awards/core/awards_manager.h"
#include "banners/view/simple_banner_view.h"
#include "base/files.h"
#include "base/json.h"
#include "base/unicode.h"
#include "core/di/project_context.h"
#include "core/utils/z_time.h"
#include "desktop/plugins/plugins.h"
#include "engine/canvas/canvas.h"
#include "engine/device/device.h"
#include "engine/drawing/graphic.h"
#include "engine/drawing/image.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/text/plain_text.h"
#include "engine/widgets/button.h"
#include "game/saving/game_profile_manager.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/themes/theme_manager.h"
#include "shell/features/i_tournaments_facade.h"
#include "shell/windows/popups/tournaments_pop_up_provider.h"
#include "support/app/tournaments_journey.h"
#include "support/net/renamed_in_package.h"
#include "support/presentation/texts.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/backend/tournaments_backend_controller.h"
#include "tournaments/backend/tournaments_bundle_data.h"
#include "tournaments/backend/tournaments_resource_loader.h"
#include "tournaments/records/saved_games_provider.h"
#include "tournaments/records/tournaments_files.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/tournaments_event_controller.h"
#include "tournaments/ui/banner/tournaments_banner.h"
#include "tournaments/ui/leaderboards/leaderboard_player_entry_view.h"
#include "tournaments/ui/leaderboards/leaderboard_view.h"
#include "tournaments/ui/leaderboards/player_avatar_view.h"
#include "tournaments/ui/leaderboards/tournament_users_info_data_list.h"
#include "tournaments/ui/leaderboards/tournaments_leaderboards_screen.h"
#include "tournaments/ui/popups/tournaments_tutorial_pop_up.h"
#include "tournaments/ui/tournaments_ui_controller.h"
#include "tournaments/ui/widget/tournaments_widget_controller.h"
#include "tournaments/ui/widget/widget_animation_state.h"
#include "tournaments/ui/widget/widget_leaderboard_view.h"
#include "ui/popups/zor_popup_controller.h"
#include "ui/recycler/recycling_scroll_view.h"
#include "ui/segmented/segmented_controls_item.h"
#include "ui/slides/page_snap.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::shell {
namespace {

using namespace test;

class TournamentsJourneys : public TournamentsJourney {
 protected:
  /// Resumes the application through the tournaments' link, as the platform does, and waits for the tournament's
  /// tutorial; the link is reported as opened.
  void OpenThroughTheLink() {
    desktop::InstallUtilsPlugin("tessaly://tournaments");
    App().SetFocused(false);
    RunFrames();
    App().SetFocused(true);
    AwaitScreen("tournaments_tutorial_popup");
    const auto reported = AnalyticsEvents("tournaments_deeplink");
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back()["result"], "1");
  }
  static base::Ref<tournaments::TournamentsBanner> Banner() {
    const auto node = TryFindNode("tournaments");
    return node ? node->GetComponent<tournaments::TournamentsBanner>() : nullptr;
  }
  static std::string TimeLeft() { return FindComponent<engine::Label>("tournaments/timer/text").Text(); }
  static tournaments::TournamentEvent& Current() {
    return *tournaments::TournamentsController::Instance()->CurrentTournament();
  }
  /// The tournament that the first report of `action` on `screen` names, or nothing when there is none.
  static std::optional<std::string> TournamentOfAction(std::string_view screen, std::string_view action) {
    for (const auto& event : AnalyticsEvents("tournaments_screen_action")) {
      if (event["screen"] == screen && event["action"] == action) return std::string(event["id"]);
    }
    return std::nullopt;
  }
  static const tournaments::TournamentsLeaderboardsScreenView& Screen() {
    return FindComponent<tournaments::TournamentsLeaderboardsScreenView>("screen");
  }
  /// The live rows of board `index` that are in the list, as the player sees them.
  static std::vector<base::Ref<tournaments::LeaderboardPlayerEntryView>> RowsOf(int index) {
    std::vector<base::Ref<tournaments::LeaderboardPlayerEntryView>> rows;
    for (const auto& row : FindNode("board_" + std::to_string(index) + "/content")
                               .GetComponentsInChildren<tournaments::LeaderboardPlayerEntryView>()) {
      if (row->GetNode().IsActiveInHierarchy()) rows.push_back(row);
    }
    return rows;
  }
  /// The first board's rows with the player's moved to `place`, or left where it is for -1, and cut to `rows`
  /// unless that is -1; each shows its index as its place.
  static tournaments::LeaderboardData BoardWithPlayerAt(int place, int rows) {
    tournaments::LeaderboardData board = Current().Leaderboards()[0];
    auto& data = board.data;
    const auto player = std::ranges::find_if(data, [](const auto& row) { return row.IsPlayer(); });
    if (place >= 0 && player != data.end()) {
      const tournaments::LeaderboardUserData own = *player;
      data.erase(player);
      data.insert(data.begin() + place, own);
    }
    if (rows >= 0) data.erase(data.begin() + rows, data.end());
    for (int index = 0; index < std::ssize(data); ++index) data[index].Pos = index;
    return board;
  }
  static int PlayerIndex(const tournaments::LeaderboardData& board) {
    const auto player = std::ranges::find_if(board.data, [](const auto& row) { return row.IsPlayer(); });
    return player == board.data.end() ? -1 : static_cast<int>(player - board.data.begin());
  }
  struct SeenRow {
    int place;
    float y;
    float height;
  };
  /// The places of board `index` as the player sees them from the top down: the live rows whose middle lies inside
  /// the board, less those under the player's moving copy, which shows its own place.
  static std::vector<SeenRow> PlacesSeen(int index, const tournaments::LeaderboardView& view) {
    const engine::Node& board = FindNode("board_" + std::to_string(index));
    const auto corners = board.WorldCorners();
    const auto of = [](const engine::Node& node) {
      const auto at = node.WorldCorners();
      return std::pair{(at[0].y + at[1].y) / 2, at[1].y - at[0].y};
    };
    std::vector<SeenRow> seen;
    const auto copy = view.MovingCopy();
    std::optional<std::pair<float, float>> copyAt;
    if (copy) copyAt = of(copy->GetNode());
    for (const auto& row : RowsOf(index)) {
      const auto [y, height] = of(row->GetNode());
      if (y < corners[0].y || y > corners[1].y) continue;
      if (copyAt && std::abs(y - copyAt->first) < height / 2) continue;
      seen.push_back({std::stoi(row->RankText()), y, height});
    }
    if (copyAt)
      seen.push_back({std::stoi(copy->RankText()), copyAt->first, copyAt->second / copy->GetNode().Scale().y});
    std::ranges::sort(seen, [](const SeenRow& a, const SeenRow& b) { return a.y > b.y; });
    return seen;
  }
  static int HighlightedRows(int index) {
    return static_cast<int>(std::ranges::count_if(
        RowsOf(index), [](const auto& row) { return row->ShowsPlayerHighlight() && row->UserName() == "You"; }));
  }
};

TEST_F(TournamentsJourneys, TheMenuShowsTheCurrentTournamentWithARunningCountdown) {
  BootToMenu(12);
  RunSeconds(3);
  ASSERT_TRUE(Banner());
  EXPECT_EQ(Banner()->State(), ui::BannerState::Active);
  EXPECT_TRUE(IsShown("tournaments/timer/text"));
  const std::string first = TimeLeft();
  EXPECT_THAT(first, testing::MatchesRegex("[0-9]+[dhm] [0-9][0-9][hms]"));
  RunSeconds(61);
  EXPECT_NE(TimeLeft(), first) << "the countdown runs";
  EXPECT_TRUE(Service<ITournamentsFacade>().IsEnabled());
  EXPECT_TRUE(Service<ITournamentsFacade>().HasActiveAndVisibleTournament());
  EXPECT_GE(Backend().CountCalls("/tournaments/2.0"), 1);
}

TEST_F(TournamentsJourneys, RemoteConfigurationTurnsThemOffEverywhere) {
  Options.plugins.remoteConfig = base::ParseJson(R"({"tournaments_enabled": 0})");
  BootToMenu(12);
  RunSeconds(3);
  EXPECT_FALSE(Banner() && Banner()->State() != ui::BannerState::Hidden && Banner()->State() != ui::BannerState::None);
  EXPECT_FALSE(IsShown("tournaments/timer/text"));
  EXPECT_FALSE(Service<ITournamentsFacade>().IsEnabled());
  EXPECT_FALSE(Service<ITournamentsFacade>().HasActiveAndVisibleTournament());
  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(2);
  EXPECT_FALSE(IsShown("widget")) << "no widget on the result screen";
  EXPECT_EQ(Backend().CountCalls("/tournaments"), 0);
}

TEST_F(TournamentsJourneys, TheTournamentsLinkOpensTheTournamentAndIsReported) {
  BootToMenu(12);
  RunSeconds(3);
  // As the platform resumes the application through a link.
  desktop::InstallUtilsPlugin("tessaly://tournaments");
  App().SetFocused(false);
  RunFrames();
  App().SetFocused(true);
  AwaitScreen("tournaments_tutorial_popup");
  // On its first page the back key leaves the tutorial.
  EscapeAndAwait("tournaments_calibration");
  const auto reported = AnalyticsEvents("tournaments_deeplink");
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0]["url"], "tournaments");
  EXPECT_EQ(AnalyticsEvents("tournaments_deeplink_opened").size(), 1u);
}

// The calibration screen is shown once the menu has gone; the tournament may go in between, and the screen must then
// not read it.
TEST_F(TournamentsJourneys, ATournamentThatGoesAsItsScreenOpensIsNotRead) {
  BootToMenu(12);
  RunSeconds(3);
  FindComponent<engine::Button>("tournaments/default").Clicked.Raise();
  tournaments::TournamentsController::Instance()->EventController().ClearCurrentTournament();
  RunSeconds(2);
  EXPECT_NE(ActiveScreen(), "tournaments_calibration");
}

// A reply may clear the tournament, which frees it, while its tutorial shows (over the menu here, as the screens under
// it leave with the tournament): the pages turn on, and what they report names the tournament it opened with.
TEST_F(TournamentsJourneys, ATutorialWhoseTournamentGoesTurnsItsPagesByTheNameItOpenedWith) {
  BootToMenu(12);
  RunSeconds(3);
  const auto root = tournaments::TournamentsController::Instance();
  dynamic_cast<tournaments::TournamentsUiController&>(root->UiController()).ShowTutorialPopUp();
  AwaitScreen("tournaments_tutorial_popup");
  const std::string name = AnalyticsEvents("tournaments_screen").back()["id"];
  root->EventController().ClearCurrentTournament();
  Tap(FindNode("panel/button"));
  RunSeconds(0.6);
  EXPECT_EQ(TournamentOfAction("tr_onboarding1", "continue"), name);
}

TEST_F(TournamentsJourneys, TheBannerOpensCalibrationWithThreeGamesLeft) {
  BootToMenu(12);
  RunSeconds(3);
  FindComponent<engine::Button>("tournaments/default").Clicked.Raise();
  CloseTutorial("tournaments_calibration");
  RunSeconds(1);
  EXPECT_EQ(ActiveScreen(), "tournaments_calibration") << "the tutorial shows once";
  EXPECT_THAT(FindComponent<engine::Label>("screen/body/description").Text(), testing::HasSubstr("3"));
  const auto shown = AnalyticsEvents("tournaments_screen");
  const auto calibration =
      std::ranges::find_if(shown, [](const auto& event) { return event["screen"] == "tr_calibration"; });
  ASSERT_NE(calibration, shown.end());
  EXPECT_EQ((*calibration)["number"], "3");

  // The large cup is the screen's only while it shows.
  const auto cup = FindNode("screen/body/cup").GetComponent<engine::Image>();
  ASSERT_TRUE(cup);
  EXPECT_TRUE(cup->GetSprite());
  EscapeAndAwait("main_screen");
  ASSERT_TRUE(cup) << "the windows keep a closed screen for its next opening";
  EXPECT_FALSE(cup->GetSprite()) << "a hidden screen holds no picture";
}

// The paged pop-ups keep the order the windows give their canvas unless their settings ask for one; then they stand
// at it.
TEST_F(TournamentsJourneys, TheTutorialTakesTheSortingOrderItIsOpenedWith) {
  BootToMenu(12);
  RunSeconds(3);
  FindComponent<engine::Button>("tournaments/default").Clicked.Raise();
  AwaitScreen("tournaments_tutorial_popup");
  const auto plain =
      FindComponent<tournaments::TournamentsTutorialPopUpVc>("tutorial").GetNode().GetComponent<engine::Canvas>();
  ASSERT_TRUE(plain);
  EXPECT_NE(plain->SortingOrder(), 42) << "the settings give no order: the windows' own stands";
  CloseTutorial("tournaments_calibration");

  auto& loader = dynamic_cast<tournaments::TournamentsResourceLoader&>(
      tournaments::TournamentsController::Instance()->EventController().ResourcesLoader());
  tournaments::TournamentWithStepsSettings settings;
  settings.Pages = loader.BundleData.CurrentBundleData()->TutorialPages;
  settings.Tournament = &Current();
  settings.Placement = "test";
  settings.OverrideSorting = true;
  settings.SortingOrder = 42;
  Windows().Open<tournaments::TournamentsTutorialPopUpVc>(std::move(settings), /*isPopup=*/true);
  AwaitScreen("tournaments_tutorial_popup");
  const auto sorted =
      FindComponent<tournaments::TournamentsTutorialPopUpVc>("tutorial").GetNode().GetComponent<engine::Canvas>();
  ASSERT_TRUE(sorted);
  EXPECT_TRUE(sorted->OverrideSorting());
  EXPECT_EQ(sorted->SortingOrder(), 42);
}

TEST_F(TournamentsJourneys, ATournamentThatBeginsWhenTheClockIsSetForwardOpensCalibrationFromTheResultScreen) {
  BootToTournaments();
  const std::int64_t start = Current().StartDate();
  const auto at = [](std::int64_t seconds) { return std::chrono::system_clock::from_time_t(seconds); };
  // Set back to before its start, the application knows the tournament from its stored reply and waits for it.
  Clock().SetWall(at(start - 3600));
  Relaunch();
  RunSeconds(3);
  ASSERT_EQ(Current().State(), tournaments::TournamentState::Pending);

  // Set forward in the background: the server's time, asked for on the return, starts it.
  App().SetPaused(true);
  Clock().SetWall(at(start + 3600));
  App().SetPaused(false);
  RunSeconds(3);
  ASSERT_EQ(Current().State(), tournaments::TournamentState::Active);
  // Offline, no reply of the tournament's own comes to load its screens on the way.
  Backend().SetDown(true);
  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(2);
  FindComponent<engine::Button>("widget/card/header/see_all").Clicked.Raise();
  CloseTutorial("tournaments_calibration");
}

TEST_F(TournamentsJourneys, AfterThreeWinsTheCalibrationPassedPopUpShowsOverTheResult) {
  BootToTournaments();
  Qualify();
  ASSERT_NE(tournaments::TournamentsController::Instance()->CurrentTournament(), nullptr);
  EXPECT_EQ(tournaments::TournamentsController::Instance()->CurrentTournament()->CalibrationGamesLeft(), 0);
  EXPECT_EQ(AnalyticsEvents("tournaments_screen").back()["screen"], "tr_event_calibration");
  TapAndAwait("panel/buttons/ok", "win_screen");
  EXPECT_FALSE(Service<ITournamentsFacade>().PopUpProvider()->IsNeedToShowPopup());
  // Shown once: the menu has nothing more to show.
  TapAndAwait("buttons/main", "main_screen");
}

// The same for the pop-up of a passed calibration, which nothing holds the tournament for.
// The win that qualifies brings the player back to a menu that shows the tournament, whatever comes in between: the
// rating prompt over the result, or a reply that arrives only once the player is on the menu.
struct QualifyingWin {
  const char* name;
  bool isRatingPromptOn;
  /// A line of the server's failures.txt for the exchange of the third win, or none.
  const char* failure;
};

void PrintTo(const QualifyingWin& win, std::ostream* out) {
  *out << win.name;
}

class TournamentsQualifyingWin : public TournamentsJourneys, public testing::WithParamInterface<QualifyingWin> {};

TEST_P(TournamentsQualifyingWin, LeavesTheTournamentsBannerOnTheMenu) {
  const QualifyingWin& win = GetParam();
  if (!win.isRatingPromptOn) Options.plugins.remoteConfig.Set("rate_us_enabled", 0);
  BootToMenu(12);
  RunSeconds(3);
  Service<presentation::ILocalizationController>().SetLanguage("de");
  FinishLevel(game_screen::WinStatus::Win);
  FinishLevel(game_screen::WinStatus::Win);
  if (win.failure) {
    std::filesystem::create_directories(Backend().DataFolder() / "tournaments");
    base::WriteFile(Backend().DataFolder() / "tournaments" / "failures.txt", std::string(win.failure) + "\n");
  }
  FinishLevel(game_screen::WinStatus::Win);
  if (win.isRatingPromptOn) {
    AwaitScreen("rate_us");
    TapAndAwait("buttons/no", "tournaments_calibration_finished_pop_up");
  }
  if (!win.failure) TapAndAwait("panel/buttons/ok", "win_screen");
  TapAndAwait("buttons/main", "main_screen");
  if (win.failure) {
    // The next attempt, hours later, qualifies: its pop-up comes over the menu.
    EXPECT_EQ(Current().CalibrationGamesLeft(), 1);
    Skip(6 * 3600);
    AwaitScreen("tournaments_calibration_finished_pop_up", 30);
    TapAndAwait("panel/buttons/ok", "main_screen");
  }
  EXPECT_EQ(Current().CalibrationGamesLeft(), 0);
  RunSeconds(2);
  RunUntil(IsCarouselAtRest);
  ASSERT_TRUE(Banner());
  EXPECT_EQ(Banner()->State(), ui::BannerState::Active);
  // The carousel's view of it, which holds the banner.
  base::Ref<banners::SimpleBannerView> view;
  for (base::Ref<engine::Node> node = &Banner()->GetNode(); node && !view; node = node->Parent())
    view = node->GetComponent<banners::SimpleBannerView>();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->Status(), banners::ViewStatus::Shown);
  EXPECT_EQ(TextOf("tournaments/default/title"), "Turnier");
  TapBanner();
  CloseTutorial("tournaments_leaderboards");
}

INSTANTIATE_TEST_SUITE_P(Orders, TournamentsQualifyingWin,
                         testing::Values(QualifyingWin{"TheReplyOverTheResult", false, nullptr},
                                         QualifyingWin{"TheRatingPromptFirst", true, nullptr},
                                         QualifyingWin{"TheReplyOnTheMenu", false,
                                                       "/tournaments/2.0 status 503 times 1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TournamentsJourneys, ACalibrationPassedPopUpWhoseTournamentGoesClosesByTheNameItOpenedWith) {
  BootToTournaments();
  Qualify();
  const std::string name = AnalyticsEvents("tournaments_screen").back()["id"];
  tournaments::TournamentsController::Instance()->EventController().ClearCurrentTournament();
  PressBack();
  RunSeconds(1);
  EXPECT_EQ(TournamentOfAction("tr_event_calibration", "ok"), name);
}

TEST_F(TournamentsJourneys, AfterCalibrationTheBannerOpensTheBoardAtThePlayersHighlightedRow) {
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();

  const tournaments::TournamentEvent& tournament = *tournaments::TournamentsController::Instance()->CurrentTournament();
  const int rank = tournament.GetPlayerRank(0);
  ASSERT_GE(rank, 0);
  int highlighted = 0;
  for (const auto& row :
       FindNode("board_0/content").GetComponentsInChildren<tournaments::LeaderboardPlayerEntryView>()) {
    if (!row->GetNode().IsActiveInHierarchy() || !row->ShowsPlayerHighlight()) continue;
    ++highlighted;
    EXPECT_EQ(row->UserName(), "You");
  }
  EXPECT_EQ(highlighted, 1) << "the player's row is in view, and only it is tinted";
  EXPECT_EQ(tournament.Data().Progress().GetSeenPlayerRank(0), rank) << "the board counts as seen";

  // A drag scrolls the rows, with fades over the list's edges that go a second after the last move.
  const float before = FindNode("board_0/content").AnchoredPosition().y;
  DragBy(FindNode("board_0"), {0, 120});
  EXPECT_NE(FindNode("board_0/content").AnchoredPosition().y, before);
  EXPECT_TRUE(Screen().Board(0)->IsShadowVisible());
  RunSeconds(2);
  EXPECT_FALSE(Screen().Board(0)->IsShadowVisible());
  EscapeAndAwait("main_screen");
}

// Highlighted places (the first three and the player's) are set bold, others not; every name ends before its score,
// whatever the score's width, so a long name is cut there and never runs under it.
TEST_F(TournamentsJourneys, TheRowsSetHighlightedPlacesBoldAndEndEachNameBeforeItsScore) {
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();

  const auto& settings = tournaments::TournamentsController::Instance()->Settings();
  ASSERT_TRUE(settings.MediumPlainFont && settings.DefaultPlainFont);
  const std::vector<base::Ref<tournaments::LeaderboardPlayerEntryView>> rows = RowsOf(0);
  ASSERT_FALSE(rows.empty());
  bool sawPlain = false;
  for (const auto& row : rows) {
    const auto& name = row->GetNode().Find("name")->GetComponent<engine::PlainText>();
    const auto& score = row->GetNode().Find("score")->GetComponent<engine::Label>();
    EXPECT_EQ(name->GetFont().Get(),
              (row->IsHighlighted() ? settings.MediumPlainFont : settings.DefaultPlainFont).Get())
        << "place " << row->RankText();
    EXPECT_EQ(name->FontSize(), score->FontSize());
    sawPlain = sawPlain || !row->IsHighlighted();
    const float nameEnd = name->GetNode().WorldCorners()[2].x;
    const float scoreRight = score->GetNode().WorldCorners()[2].x;
    const float scoreStart = scoreRight - score->PreferredWidth() * score->GetNode().WorldScale().x;
    EXPECT_LE(nameEnd, scoreStart) << "place " << row->RankText();
    EXPECT_GT(nameEnd, scoreStart - 24) << "the name takes the room up to the score, place " << row->RankText();
  }
  EXPECT_TRUE(sawPlain) << "the player's neighbours are not highlighted";
}

// Rivals who name themselves with 10,000 characters of tags, right-to-left overrides, emoji and NUL bytes: each name
// shows as plain text, without the characters that would turn or hide it, cut with "..." before its score, and no
// higher than its row, on the board and on the result screen's small board, in English and in Arabic.
TEST_F(TournamentsJourneys, HostileNamesShowAsPlainTextCutBeforeTheScoreWithinTheirRows) {
  std::filesystem::create_directories(Backend().DataFolder() / "tournaments");
  base::WriteFile(Backend().DataFolder() / "tournaments" / "failures.txt", "/tournaments/2.0 hostile_names\n");
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  const auto checkRows = [](const std::vector<base::Ref<tournaments::LeaderboardPlayerEntryView>>& rows,
                            const std::string& where, bool isMirrored) {
    int rivals = 0;
    for (const auto& row : rows) {
      const auto& name = row->GetNode().Find("name")->GetComponent<engine::PlainText>();
      const auto& score = row->GetNode().Find("score")->GetComponent<engine::Label>();
      const std::string place = where + ", place " + row->RankText();
      EXPECT_FALSE(name->HasMarkup()) << place;
      EXPECT_LE(name->PreferredHeight(), row->GetNode().LocalRect().height) << place;
      EXPECT_LE(name->PreferredWidth(), name->GetNode().LocalRect().width + 0.5f) << place;
      EXPECT_FALSE(name->IsTruncated()) << place << ": the row's own cut leaves nothing to the label's";
      if (!isMirrored) {
        EXPECT_LE(name->GetNode().WorldCorners()[2].x,
                  score->GetNode().WorldCorners()[2].x - score->PreferredWidth() * score->GetNode().WorldScale().x)
            << place;
      }
      if (row->ShowsPlayerHighlight()) continue;
      ++rivals;
      const std::u32string shown = name->VisibleCharacters();
      EXPECT_NE(shown.find(U"<size=500>"), std::u32string::npos) << place << ": the tags are text";
      EXPECT_EQ(shown.find(U'\u202E'), std::u32string::npos) << place;
      EXPECT_EQ(shown.find(U'\0'), std::u32string::npos) << place;
      EXPECT_NE(shown.find(U"..."), std::u32string::npos) << place;
    }
    EXPECT_GE(rivals, 2) << where;
  };
  for (const char* language : {"en", "ar"}) {
    Service<presentation::ILocalizationController>().SetLanguage(language);
    RunFrames(2);
    checkRows(RowsOf(0), std::string("board in ") + language, language == std::string("ar"));
  }
  Service<presentation::ILocalizationController>().SetLanguage("en");
  EscapeAndAwait("main_screen");

  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(2);
  auto& widget = FindComponent<tournaments::TournamentsWidgetController>("widget");
  widget.SetWidgetConfiguration(/*isNewWidget=*/true, /*playAnimation=*/false,
                                tournaments::LeaderboardType::total_score);
  RunFrames(2);
  ASSERT_TRUE(IsShown("board/list"));
  std::vector<base::Ref<tournaments::LeaderboardPlayerEntryView>> small;
  for (const auto& row :
       FindNode("board/list/mask/content").GetComponentsInChildren<tournaments::LeaderboardPlayerEntryView>()) {
    if (row->GetNode().IsActiveInHierarchy()) small.push_back(row);
  }
  checkRows(small, "small board", false);
}

// Rivals who write their names in Arabic script: in the English and German interfaces as in the Arabic one, each name
// shows joined and from the right, and one too long for its row is cut with "..." at its end, which is on its left.
TEST_F(TournamentsJourneys, ArabicNamesReadJoinedFromTheRightAndAreCutOnTheirLeftInEveryLanguage) {
  std::filesystem::create_directories(Backend().DataFolder() / "tournaments");
  base::WriteFile(Backend().DataFolder() / "tournaments" / "failures.txt", "/tournaments/2.0 arabic_names\n");
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  // "Layla F.", its full stop at its end on the left.
  const std::u32string layla = U".\uFED1 \uFEF0\uFEE0\uFEF4\uFEDF";
  for (const char* language : {"en", "de", "ar"}) {
    Service<presentation::ILocalizationController>().SetLanguage(language);
    RunFrames(2);
    int rivals = 0;
    bool sawLayla = false;
    bool sawCut = false;
    for (const auto& row : RowsOf(0)) {
      if (row->ShowsPlayerHighlight()) continue;
      ++rivals;
      const std::u32string shown = row->GetNode().Find("name")->GetComponent<engine::PlainText>()->VisibleCharacters();
      const std::string place = std::string(language) + ", place " + row->RankText();
      EXPECT_FALSE(HasUnjoinedArabic(shown)) << place << ": " << base::ToUtf8(shown);
      EXPECT_FALSE(shown.ends_with(U"...")) << place;
      sawLayla = sawLayla || shown == layla;
      sawCut = sawCut || shown.starts_with(U"...");
    }
    EXPECT_GE(rivals, 5) << language;
    EXPECT_TRUE(sawLayla) << language;
    EXPECT_TRUE(sawCut) << language;
  }
}

// Rivals who write their names in Hebrew, Cyrillic and Greek: in every interface each is drawn in glyphs of a face
// that has its letters, the Hebrew ones reading from the right, and one too long for its row is cut at its end.
TEST_F(TournamentsJourneys, HebrewCyrillicAndGreekNamesAreDrawnInGlyphsInEveryLanguage) {
  std::filesystem::create_directories(Backend().DataFolder() / "tournaments");
  base::WriteFile(Backend().DataFolder() / "tournaments" / "failures.txt", "/tournaments/2.0 foreign_script_names\n");
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  // "Dana Cohen", from the right; "Anna Petrova" and "Eleni" as they are written.
  const std::u32string dana = U"\u05DF\u05D4\u05DB \u05D4\u05E0\u05D3";
  for (const char* language : {"en", "de", "ar"}) {
    Service<presentation::ILocalizationController>().SetLanguage(language);
    RunFrames(2);
    std::vector<std::u32string> names;
    for (const auto& row : RowsOf(0)) {
      if (row->ShowsPlayerHighlight()) continue;
      const auto& name = *row->GetNode().Find("name")->GetComponent<engine::PlainText>();
      const std::string place = std::string(language) + ", place " + row->RankText();
      EXPECT_EQ(name.MissingGlyphCount(), 0) << place << ": " << name.Text();
      EXPECT_FALSE(name.IsTruncated()) << place;
      names.push_back(name.VisibleCharacters());
    }
    ASSERT_GE(names.size(), 5u) << language;
    const auto has = [&](const std::u32string& shown) { return std::ranges::find(names, shown) != names.end(); };
    EXPECT_TRUE(has(dana)) << language;
    EXPECT_TRUE(has(U"\u0410\u043D\u043D\u0430 \u041F\u0435\u0442\u0440\u043E\u0432\u0430")) << language;
    EXPECT_TRUE(has(U"\u0395\u03BB\u03AD\u03BD\u03B7")) << language;
    EXPECT_TRUE(std::ranges::any_of(names, [](const auto& shown) {
      return shown.starts_with(U"\u0418\u0432\u0430\u043D") && shown.ends_with(U"...");
    })) << language;
  }
}

/// A host's avatars: a view that notes what it is given, and pictures that arrive when the test says.
class RecordingAvatarView final : public tournaments::PlayerAvatarView {
 public:
  void SetAvatar(const base::Ref<engine::Sprite>& picture) override {
    this->picture = picture;
    ++pictures;
  }
  void Init(int stage) override { this->stage = stage; }

  base::Ref<engine::Sprite> picture;
  int pictures = 0;
  int stage = -1;
};

class PendingAvatars final : public tournaments::IPlayerAvatarController {
 public:
  base::Ref<tournaments::PlayerAvatarView> AvatarViewTemplate() const override { return view; }
  void LoadUserAvatar(const std::string& userName, bool /*isPlayer*/,
                      std::function<void(base::Ref<engine::Sprite>)> onLoaded) override {
    asked.emplace_back(userName, std::move(onLoaded));
  }
  int GetUserStage(const std::string& /*userName*/, bool isPlayer) override { return isPlayer ? 7 : 2; }
  void UnloadUnusedAvatars() override {}

  base::Ref<tournaments::PlayerAvatarView> view;
  std::vector<std::pair<std::string, std::function<void(base::Ref<engine::Sprite>)>>> asked;
};

// With the host's pictures a row puts the view at its start, the name after it, and shows the picture when it comes;
// a picture that arrives after the row moved on to another player is not shown. Without them the view goes.
TEST_F(TournamentsJourneys, ARowShowsTheHostsPictureBeforeTheNameAndIgnoresALateOne) {
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  const std::vector<base::Ref<tournaments::LeaderboardPlayerEntryView>> rows = RowsOf(0);
  ASSERT_GE(rows.size(), 2u);
  const auto& live = *rows[0];
  const float plainNameStart = live.GetNode().Find("name")->WorldCorners()[0].x;

  engine::Node& original = engine::Node::Create("avatar_template");
  original.SetActive(false);
  original.SetSizeDelta({32, 32});
  auto avatars = std::make_shared<PendingAvatars>();
  avatars->view = &original.AddComponent<RecordingAvatarView>();
  tournaments::PlayerEntryConfig config;
  config.AvatarController = avatars;
  auto& row = engine::Instantiate(live, live.GetNode().Parent());
  const tournaments::TournamentEvent& tournament = Current();
  const auto& board = tournament.Leaderboards()[0].data;
  row.ConfigureEntryView(config, 0, board[0], /*hasDivider=*/true);
  RunFrames(1);

  ASSERT_TRUE(row.AvatarView());
  const auto& view = static_cast<const RecordingAvatarView&>(*row.AvatarView());
  EXPECT_EQ(view.stage, board[0].IsPlayer() ? 7 : 2);
  ASSERT_EQ(avatars->asked.size(), 1u);
  EXPECT_EQ(avatars->asked[0].first, board[0].Name());
  const float viewEnd = view.GetNode().WorldCorners()[2].x;
  const float nameStart = row.GetNode().Find("name")->WorldCorners()[0].x;
  EXPECT_GT(nameStart, plainNameStart) << "the name makes room for the picture";
  EXPECT_GE(nameStart, viewEnd) << "and starts after it";

  // The row shows another player before the first picture arrives.
  row.ConfigureEntryView(config, 1, board[1], /*hasDivider=*/true);
  ASSERT_EQ(avatars->asked.size(), 2u);
  const base::Ref<engine::Sprite> picture;
  avatars->asked[0].second(picture);
  EXPECT_EQ(view.pictures, 0) << "the first player's picture comes too late";
  avatars->asked[1].second(picture);
  EXPECT_EQ(view.pictures, 1);

  const tournaments::PlayerEntryConfig withoutPictures;
  row.ConfigureEntryView(withoutPictures, 1, board[1], /*hasDivider=*/true);
  RunFrames(1);
  EXPECT_FALSE(row.AvatarView()) << "a board without pictures drops the view";
  row.GetNode().Destroy();
  original.Destroy();
}

// A switch of theme while the board is open gives its rows the theme's colours at once. The game ships one theme, so
// the rows are repainted first, to see them take the theme's colours again.
TEST_F(TournamentsJourneys, AnOpenBoardTakesTheColoursOfANewTheme) {
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  std::vector<base::Ref<engine::Graphic>> lines;
  for (const auto& row : RowsOf(0)) {
    const auto line = row->GetNode().Find("divider");
    if (!line || !line->IsActive()) continue;
    lines.push_back(line->GetComponent<engine::Graphic>());
    lines.back()->SetColor(engine::Color::Clear());
  }
  ASSERT_FALSE(lines.empty());
  presentation::ThemeManager::OnThemeChanged().Raise();
  RunFrames(1);
  const engine::Color divider = presentation::ThemeManager::ColorOf("tn_player_divider");
  for (const auto& line : lines) EXPECT_EQ(line->GetColor(), divider);
}

// Centring on a place, at once or animated, scrolls the board by whole rows from its top: place 10 with three rows
// above the middle stands 7 rows down. The place at which the player's moving copy lands is where that row then shows.
TEST_F(TournamentsJourneys, CentringOnAPlaceScrollsTheBoardByWholeRows) {
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  auto& list = FindComponent<tournaments::TournamentUsersInfoDataList>("board_0");
  const ui::RecyclingScrollView& scroll = list.Scroll();
  const int shift = list.Geometry().EntriesShiftToCenter();
  ASSERT_GT(shift, 0);
  const auto viewport = scroll.Viewport()->WorldCorners();
  const float unit = (viewport[1].y - viewport[0].y) / scroll.ViewportSize();
  for (const int place : {10, 20, 30}) {
    list.ForceScrollToIndexCentered(place);
    RunFrames(2);
    EXPECT_FLOAT_EQ(scroll.ScrollPosition(), scroll.CellStart(place - shift) - scroll.CellStart(0)) << place;
    const auto row = scroll.GetCellViewAtDataIndex(place);
    ASSERT_TRUE(row) << place;
    const auto corners = row->GetNode().WorldCorners();
    EXPECT_NEAR((corners[0].y + corners[1].y) / 2,
                viewport[1].y + list.GetAnchoredPositionForIndexCentered(place) * unit, 0.01f * unit)
        << place;
  }
  list.ForceScrollToIndexCentered(0);
  EXPECT_FLOAT_EQ(scroll.ScrollPosition(), 0) << "the top stays at the top";
  list.AnimateScrollToIndexCentered(25, 0.5f);
  RunSeconds(0.7);
  EXPECT_FLOAT_EQ(scroll.ScrollPosition(), scroll.CellStart(25 - shift) - scroll.CellStart(0));
  EXPECT_FALSE(list.CanAnimateScrollToIndexCentered(25));
  EXPECT_TRUE(list.CanAnimateScrollToIndexCentered(24));
}

// Every reply brings fresh rows, also while the player flings the board towards its top: the list takes them where it
// stands and moves on as it moved, so that the flings end with place 1 whole below the time left, whether the reply
// comes while the list coasts or while it bounces back from beyond its top.
class TournamentsFlingsToTheTop : public TournamentsJourneys, public testing::WithParamInterface<bool> {};

TEST_P(TournamentsFlingsToTheTop, WithFreshRowsOnTheWayLeavePlaceOneInView) {
  const bool duringTheBounce = GetParam();
  engine::Device::SetProfile(engine::DeviceProfile::TallPhone());
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  const auto& scroll = FindComponent<tournaments::TournamentUsersInfoDataList>("board_0").Scroll();
  ASSERT_GT(scroll.ScrollPosition(), 1000);
  for (int fling = 0; fling < 3; ++fling) {
    DragBy(FindNode("board_0"), {0, -0.4f * float(engine::Device::ScreenHeight())}, 3);
    RunFrames(4);
  }
  // Beyond the top, on its way back.
  if (duringTheBounce) RunUntil([&] { return scroll.ScrollPosition() < -5 && scroll.Velocity().y > 10; }, 3);
  ASSERT_GT(std::abs(scroll.Velocity().y), 10) << "still moving";
  tournaments::TournamentsController::Instance()->BackendController().TrySendRequestToServer(
      tournaments::RequestReason::click);
  RunSeconds(3);
  EXPECT_NEAR(scroll.ScrollPosition(), 0, 0.5f);
  const auto first = scroll.GetCellViewAtDataIndex(0);
  ASSERT_TRUE(first);
  const auto row = first->GetNode().WorldCorners();
  const auto board = FindNode("board_0").WorldCorners();
  EXPECT_LE(row[1].y, board[1].y) << "inside the board's top edge";
  EXPECT_LT(row[1].y, FindNode("timer").WorldCorners()[0].y) << "below the time left";
  EXPECT_TRUE(first->GetNode().IsActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(CoastingOrBouncing, TournamentsFlingsToTheTop, testing::Bool(),
                         [](const auto& info) { return info.param ? "DuringTheBounce" : "DuringTheCoast"; });

TEST_F(TournamentsJourneys, TheBestGameBoardOpensByItsTabWithThePlayerInView) {
  // Half a day on, the next tournament has begun, on a server that ranks the best game too.
  ServeTheBestGameBoard();
  Skip(13 * 3600);
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  ASSERT_EQ(Current().Leaderboards().size(), 2u);
  const auto tabs = FindNode("body/main").GetComponentsInChildren<ui::SegmentedControlsItem>();
  ASSERT_EQ(tabs.size(), 2u);
  EXPECT_EQ(Screen().LastTab(), 0);
  EXPECT_EQ(HighlightedRows(0), 1);

  Tap(tabs[1]->GetNode());
  RunSeconds(2);
  EXPECT_EQ(Screen().LastTab(), 1);
  EXPECT_EQ(HighlightedRows(1), 1) << "the second board scrolled to the player";
  EXPECT_EQ(Current().Data().Progress().GetSeenPlayerRank(1), Current().GetPlayerRank(1));
  EXPECT_EQ(AnalyticsEvents("tournaments_screen").back()["screen"], "tr_screen_best_tab");
  EXPECT_NEAR(FindNode("board_1").WorldCorners()[0].x, FindNode("body/main/boards").WorldCorners()[0].x, 0.01)
      << "the pager turned to the second page";

  Tap(tabs[0]->GetNode());
  RunSeconds(2);
  EXPECT_EQ(Screen().LastTab(), 0);

  // Where the settings let the boards be swiped, a sideways drag on the rows turns to the other board and its tab.
  FindComponent<tournaments::LeaderboardView>("board_0").InitOuterScroll(&FindNode("body/main/boards"));
  DragBy(FindNode("board_0"), {-0.5f * float(engine::Device::ScreenWidth()), 0});
  RunSeconds(1);
  EXPECT_EQ(Screen().LastTab(), 1);
  EXPECT_NEAR(FindNode("board_1").WorldCorners()[0].x, FindNode("body/main/boards").WorldCorners()[0].x, 0.01);
  EscapeAndAwait("main_screen");
}

// Two days past the tournament's end, the open board scrolls to the player's final place, and once it stops the
// tournament ends for good, which closes the screen. While it scrolls the screen takes no input, but a drag that the
// pager took before goes on. One that turns the page hides the board, which stops the scroll, and so the screen closes
// before the other page has opened; one that is still held as the screen closes ends on a hidden pager. Either way
// nothing reads the tournament that went. The pager hears the drag as a list that hands its drags on tells it.
class TournamentsBoardsUnderADrag : public TournamentsJourneys, public testing::WithParamInterface<bool> {};

TEST_P(TournamentsBoardsUnderADrag, ThatEndsAfterTheBoardsWentOpensNothing) {
  const bool isHeldUntilTheScreenCloses = GetParam();
  // Late in the next tournament, which has a second board and so a second page, and whose rivals are far enough
  // ahead that a player who has just qualified wins no medal.
  ServeTheBestGameBoard();
  Skip(73 * 3600);
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  // Away from the player's row, so that the end has a scroll to make.
  DragBy(FindNode("board_0"), {0, 0.3f * float(engine::Device::ScreenHeight())});
  RunSeconds(2);
  ui::PageSnap& pager = FindComponent<ui::PageSnap>("body/main/boards");
  ASSERT_EQ(pager.Count(), 2);
  pager.OnDragStarted();

  Skip(static_cast<double>(Current().FinishDate() -
                           tournaments::TournamentsController::Instance()->Clock().ServerTimeStamp()) +
       49 * 3600);
  RunUntil([] { return Screen().Board(0) && Screen().Board(0)->Animating(); }, 10);
  const auto isClosed = [] { return !Windows().IsOpened<tournaments::TournamentsLeaderboardsScreenController>(); };
  if (isHeldUntilTheScreenCloses) RunUntil(isClosed, 10);
  ASSERT_EQ(isClosed(), isHeldUntilTheScreenCloses);
  engine::Node& row = *pager.Content();
  row.SetAnchoredPosition(row.AnchoredPosition() - engine::Vec2{pager.PageWidth() / 2, 0});
  pager.OnDragEnded();
  RunUntil(isClosed, 10);
  AwaitScreen("main_screen");
  EXPECT_EQ(tournaments::TournamentsController::Instance()->CurrentTournament(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EndingAsTheScreenClosesOrAfter, TournamentsBoardsUnderADrag, testing::Bool(),
                         [](const auto& info) { return info.param ? "HeldUntilTheScreenCloses" : "TurningThePage"; });

TEST_F(TournamentsJourneys, AChangeOfPlaceMovesThePlayersRowFromTheSeenPlaceToTheNewOne) {
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  EscapeAndAwait("main_screen");
  tournaments::TournamentEvent& tournament = Current();
  const int rank = tournament.GetPlayerRank(0);
  ASSERT_GT(rank, 0);
  // The player last saw a lower place: opening the board again shows the rise.
  const int seen = std::min(rank + 6, static_cast<int>(tournament.Leaderboards()[0].data.size()) - 1);
  tournament.Data().Progress().SeenPlayerRanks[0] = seen;
  TapBanner();
  AwaitScreen("tournaments_leaderboards");
  const tournaments::LeaderboardView& board = *Screen().Board(0);
  RunFrames(2);
  ASSERT_TRUE(board.Animating());
  ASSERT_TRUE(board.MovingCopy());
  EXPECT_EQ(board.MovingCopy()->RankText(), std::to_string(seen + 1)) << "the copy starts at the seen place";
  RunSeconds(1.6);
  ASSERT_TRUE(board.MovingCopy());
  EXPECT_EQ(board.MovingCopy()->RankText(), std::to_string(rank + 1)) << "the copy takes the new place";
  RunSeconds(0.5);
  EXPECT_TRUE(FindComponent<engine::ParticleSystem>("burst/particles").IsPlaying()) << "a rise ends in a burst";
  EXPECT_EQ(FindNode("burst/particles").AnchoredPosition(), engine::Vec2(0, -21)) << "placed for a phone";
  RunSeconds(0.5);
  EXPECT_FALSE(board.Animating());
  EXPECT_FALSE(board.MovingCopy()) << "no copy is left behind";
  EXPECT_EQ(board.PlayerPos(), rank);
  EXPECT_EQ(HighlightedRows(0), 1);
  EXPECT_EQ(tournament.Data().Progress().GetSeenPlayerRank(0), rank);
  EscapeAndAwait("main_screen");
}

// Through a whole change of place the board shows every place once, from the top down, each a row below the one
// before: no row is left under the player's moving copy, and no slot is empty. Long moves slide the rows while the
// list scrolls; on a board shorter than the view the list cannot scroll at all.
struct ChangeOfPlace {
  const char* name;
  /// Rows of the board, all of them when -1; the player's place in it, or where the server put it when -1.
  int rows;
  int place;
  /// The seen place, from the player's current one.
  int seenOffset;
};

void PrintTo(const ChangeOfPlace& change, std::ostream* out) {
  *out << change.name;
}

class TournamentsChangeOfPlace : public TournamentsJourneys, public testing::WithParamInterface<ChangeOfPlace> {};

TEST_P(TournamentsChangeOfPlace, ShowsEveryPlaceOnceWhileThePlayersRowTravels) {
  const ChangeOfPlace& change = GetParam();
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  ASSERT_FALSE(Screen().Board(0)->Animating());
  const tournaments::LeaderboardData board = BoardWithPlayerAt(change.place, change.rows);
  const int place = PlayerIndex(board);
  ASSERT_GE(place, 0);
  const int seen = place + change.seenOffset;
  ASSERT_GE(seen, 0);
  ASSERT_LT(seen, std::ssize(board.data));

  auto& view = FindComponent<tournaments::LeaderboardView>("board_0");
  view.ShowLeaderboard(tournaments::LeaderboardsOpenData::FromRanks(seen, place), board);
  ASSERT_TRUE(view.Animating());
  ASSERT_TRUE(view.MovingCopy());
  // The copy grows (0 to 0.5 s), travels with the rows (to 1.5 s), then shrinks back at its new place (to 2 s).
  for (double at = 0.1; at < 2.3; at += 0.1) {
    RunSeconds(0.1);
    if (at > 0.45 && at < 1.55) continue;
    const auto shown = PlacesSeen(0, view);
    ASSERT_FALSE(shown.empty());
    for (std::size_t row = 1; row < shown.size(); ++row) {
      EXPECT_EQ(shown[row].place, shown[row - 1].place + 1) << "at " << at << " s, below " << shown[row - 1].place;
      EXPECT_NEAR(shown[row - 1].y - shown[row].y, shown[row].height, 0.05 * shown[row].height)
          << "at " << at << " s, between places " << shown[row - 1].place << " and " << shown[row].place;
    }
  }
  EXPECT_FALSE(view.Animating());
  EXPECT_EQ(view.PlayerPos(), place);
  EscapeAndAwait("main_screen");
}

INSTANTIATE_TEST_SUITE_P(
    Moves, TournamentsChangeOfPlace,
    testing::Values(ChangeOfPlace{"RiseOfNine", -1, -1, 9}, ChangeOfPlace{"FallOfFive", -1, -1, -5},
                    ChangeOfPlace{"RiseToTheTop", -1, 0, 9}, ChangeOfPlace{"FallFromTheTop", -1, 9, -9},
                    ChangeOfPlace{"RiseOnAShortBoard", 5, 1, 3}, ChangeOfPlace{"FallOnAShortBoard", 5, 4, -3}),
    [](const auto& info) { return std::string(info.param.name); });

// Fresh rows that come while the player's row travels take their turn: the change of place ends first, and then
// the list shows the fresh order, each place once, with the player's own new place.
TEST_F(TournamentsJourneys, FreshRowsThatComeDuringAChangeOfPlaceAreShownInTheirOrderOnceItEnds) {
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  auto& view = FindComponent<tournaments::LeaderboardView>("board_0");
  view.ShowLeaderboard(tournaments::LeaderboardsOpenData::FromRanks(19, 10), BoardWithPlayerAt(10, -1));
  RunSeconds(0.3);
  ASSERT_TRUE(view.MovingCopy()) << "still growing, before the rows are renumbered";
  const tournaments::LeaderboardData fresh = BoardWithPlayerAt(6, -1);
  view.OnLeaderboardUpdated(10, 6, fresh);
  RunSeconds(2.5);
  EXPECT_FALSE(view.Animating());
  EXPECT_EQ(view.PlayerPos(), 6);
  const auto& shown = FindComponent<tournaments::TournamentUsersInfoDataList>("board_0").Data();
  ASSERT_EQ(shown.size(), fresh.data.size());
  for (std::size_t index = 0; index < shown.size(); ++index) {
    EXPECT_EQ(shown[index].Row.get(), fresh.data[index].Row.get()) << "index " << index;
    EXPECT_EQ(shown[index].Pos, static_cast<int>(index));
  }
  const auto seen = PlacesSeen(0, view);
  for (std::size_t row = 1; row < seen.size(); ++row) EXPECT_EQ(seen[row].place, seen[row - 1].place + 1);
  EscapeAndAwait("main_screen");
}

// While the rows between the two places slide down one slot, each comes into view at the board's top edge: the row
// above the first one in view is there already, so that the edge shows no empty band. The only band there is the
// slot that opens for the player's new place.
TEST_F(TournamentsJourneys, RowsThatSlideIntoViewDuringARiseLeaveTheBoardsTopEdgeCovered) {
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  constexpr int kSeen = 29;
  constexpr int kNew = 20;
  auto& view = FindComponent<tournaments::LeaderboardView>("board_0");
  view.ShowLeaderboard(tournaments::LeaderboardsOpenData::FromRanks(kSeen, kNew), BoardWithPlayerAt(kNew, -1));
  const engine::Node& board = FindNode("board_0");
  const auto corners = board.WorldCorners();
  const float unit = (corners[1].y - corners[0].y) / board.LocalRect().height;
  // Two seconds and a little more, frame by frame.
  for (int frame = 1; frame <= 130; ++frame) {
    RunFrames(1);
    // The row nearest the top edge, and how far below it the rows begin.
    base::Ref<tournaments::LeaderboardPlayerEntryView> first;
    float firstTop = corners[0].y;
    for (const auto& row : RowsOf(0)) {
      const float top = row->GetNode().WorldCorners()[1].y;
      const float bottom = row->GetNode().WorldCorners()[0].y;
      if (bottom >= corners[1].y || top <= firstTop) continue;
      first = row;
      firstTop = top;
    }
    ASSERT_TRUE(first) << "frame " << frame;
    // The slot that opens for the player: the first row that slides lies below it.
    if (first->DataIndex() == kNew) continue;
    EXPECT_LT((corners[1].y - firstTop) / unit, 1)
        << "frame " << frame << ": the first row in view shows place " << first->RankText();
  }
  EXPECT_FALSE(view.Animating());
}

// On the shipped board the list keeps alive only the rows in view and a few units beyond, and the rows that slide in:
// in a rise and in a fall, every row that reaches into view, sliding or not, is drawn at its place, frame by frame.
class TournamentsSlidingRows : public TournamentsJourneys, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TournamentsSlidingRows, AreDrawnWhereverTheyReachIntoViewFrameByFrame) {
  const auto [seen, now] = GetParam();
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  auto& view = FindComponent<tournaments::LeaderboardView>("board_0");
  const auto& list = FindComponent<tournaments::TournamentUsersInfoDataList>("board_0");
  const ui::RecyclingScrollView& scroll = list.Scroll();
  view.ShowLeaderboard(tournaments::LeaderboardsOpenData::FromRanks(seen, now), BoardWithPlayerAt(now, -1));
  int framesSliding = 0;
  int rowsSliding = 0;
  for (int frame = 1; frame <= 150; ++frame) {
    RunFrames(1);
    const tournaments::EntryReplacement& slide = list.Replacement();
    if (!slide.running || slide.animated >= list.ItemHeight()) continue;
    ++framesSliding;
    const float top = scroll.ScrollPosition();
    const float bottom = top + scroll.ViewportSize();
    for (int index = 0; index < list.Count(); ++index) {
      // The player's row is hidden under its moving copy.
      if (index == slide.from) continue;
      const float shift = slide.Shift(index, list.ItemHeight());
      const float start = scroll.CellStart(index) - shift;
      if (start >= bottom || start + list.ItemHeight() <= top) continue;
      const auto cell = scroll.GetCellViewAtDataIndex(index);
      ASSERT_TRUE(cell) << "frame " << frame << ": row " << index << " is in view without a row";
      EXPECT_TRUE(cell->GetNode().IsActiveInHierarchy()) << "frame " << frame << ", row " << index;
      EXPECT_NEAR(cell->GetNode().AnchoredPosition().y, -start, 0.01f) << "frame " << frame << ", row " << index;
      if (shift != 0) ++rowsSliding;
    }
  }
  EXPECT_GT(framesSliding, 30);
  EXPECT_GT(rowsSliding, framesSliding) << "rows slid in view";
  EXPECT_FALSE(view.Animating());
  EscapeAndAwait("main_screen");
}

INSTANTIATE_TEST_SUITE_P(RiseAndFall, TournamentsSlidingRows,
                         testing::Values(std::pair{29, 20}, std::pair{20, 29}, std::pair{12, 2}, std::pair{3, 14}),
                         [](const auto& info) {
                           return (info.param.first > info.param.second ? "Rise" : "Fall") +
                                  std::to_string(info.param.first) + "To" + std::to_string(info.param.second);
                         });

// The tournament may go while a pop-up lies over its board, and the next one may follow: the board closes from under
// the pop-up rather than stay on a tournament that is freed.
TEST_F(TournamentsJourneys, ATournamentThatGoesUnderAPopUpTakesItsBoardWithIt) {
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  const auto windows = core::ProjectContext::GetInstance<ui::IWindowsManager>();
  windows->Open<ui::ZorPopupController>(
      ui::ZorPopupData("tournaments_title", "tournaments_text", "a_pop_up", ui::ZorPopupButtonData{"tournaments_ok"}),
      /*isPopup=*/true);
  RunSeconds(1);
  tournaments::TournamentsController::Instance()->EventController().ClearCurrentTournament();
  RunSeconds(1);
  EXPECT_FALSE(windows->IsOpened<tournaments::TournamentsLeaderboardsScreenController>());
  EXPECT_TRUE(windows->IsOpened<ui::ZorPopupController>()) << "the pop-up stays for its own button";
}

TEST_F(TournamentsJourneys, AServerErrorIsReportedNextTimeAndAFailedRefreshClosesTheBoardAfterItsPopUp) {
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  EscapeAndAwait("main_screen");
  std::filesystem::create_directories(Backend().DataFolder() / "tournaments");
  base::WriteFile(Backend().DataFolder() / "tournaments" / "failures.txt",
                  "/tournaments/2.0 status 500 times 1 body {\"error\":\"maintenance\"}\n");
  const std::size_t before = Backend().Http().Count();
  TapBanner();
  AwaitScreen("tournaments_no_internet_pop_up");
  // The board closes after the pop-up.
  EscapeAndAwait("main_screen");

  TapBanner();
  AwaitScreen("tournaments_leaderboards");
  RunSeconds(1);
  std::optional<std::string> reported;
  for (std::size_t call = before; call < Backend().Http().Count(); ++call) {
    const engine::HttpCall& sent = Backend().Http().Call(call);
    if (sent.url.ends_with("/tournaments/2.0") && sent.headers.Find("X-Zor-Last-Error")) {
      reported = sent.headers.Find("X-Zor-Last-Error");
    }
  }
  ASSERT_TRUE(reported) << "the request after the failure says what failed";
  EXPECT_THAT(*reported, testing::StartsWith("500,"));
  EXPECT_EQ(ActiveScreen(), "tournaments_leaderboards") << "a refresh that works keeps the board open";
}

TEST_F(TournamentsJourneys, ALevelWonOfflineIsKeptAndSentOnceAtTheNextStart) {
  BootToTournaments();
  Backend().SetDown(true);
  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(3);
  const auto& saved = [] {
    return tournaments::TournamentsController::Instance()->BackendController().SavedGames().Stored();
  };
  ASSERT_EQ(saved().size(), 1u) << "kept in saved_game_results";
  EXPECT_EQ(Current().CalibrationGamesLeft(), 3);

  Backend().SetDown(false);
  Relaunch();
  RunSeconds(5);
  EXPECT_TRUE(saved().empty()) << "the backend took it";
  EXPECT_EQ(Current().CalibrationGamesLeft(), 2) << "counted once";
  Relaunch();
  RunSeconds(5);
  EXPECT_EQ(Current().CalibrationGamesLeft(), 2);
}

TEST_F(TournamentsJourneys, ARestartKeepsThePlacesTheBadgeAndTheSeenPlaces) {
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  EscapeAndAwait("main_screen");
  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(3);
  const auto state = [] {
    const tournaments::TournamentEvent& tournament = Current();
    return std::tuple(tournament.Id(), tournament.GetPlayerRank(0), tournament.GetPlayerScore(0),
                      tournament.Data().Progress().SeenPlayerRanks, tournament.NeedShowBannerBadge());
  };
  ASSERT_FALSE(Current().WaitingForUpdate());
  const auto before = state();
  Relaunch();
  RunSeconds(3);
  EXPECT_EQ(state(), before);
}

TEST_F(TournamentsJourneys, WithTwoBoardsTheResultScreenShowsThePlaceOnEach) {
  ServeTheBestGameBoard();
  Skip(13 * 3600);
  BootToTournaments();
  Qualify();
  TapAndAwait("panel/buttons/ok", "win_screen");
  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(2);
  const tournaments::TournamentEvent& tournament = Current();
  ASSERT_EQ(tournament.Leaderboards().size(), 2u);
  ASSERT_FALSE(tournament.WaitingForUpdate());
  EXPECT_TRUE(IsShown("row2"));
  EXPECT_FALSE(IsShown("active/score")) << "the second board's line takes the score's place";
  EXPECT_EQ(TextOf("row1/place"), "#" + std::to_string(tournament.GetPlayerRank(0) + 1));
  EXPECT_EQ(TextOf("row2/place"), "#" + std::to_string(tournament.GetPlayerRank(1) + 1));
  EXPECT_EQ(TextOf("row2/name"), "Best game");
}

TEST_F(TournamentsJourneys, AHostThatAsksForTheSmallBoardSeesThePlayerMoveFromTheSeenPlaceToTheNewOne) {
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  EscapeAndAwait("main_screen");
  const int seen = Current().Data().Progress().GetSeenPlayerRank(0);
  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(2);
  const int now = Current().GetPlayerRank(0);
  ASSERT_LT(now, seen) << "the fourth point passes the rivals who still have three";

  auto& widget = FindComponent<tournaments::TournamentsWidgetController>("widget");
  widget.SetWidgetConfiguration(/*isNewWidget=*/true, /*playAnimation=*/true,
                                tournaments::LeaderboardType::total_score);
  RunFrames(2);
  ASSERT_TRUE(IsShown("board/list")) << "the answer is in: no loader";
  EXPECT_FALSE(IsShown("active"));
  const auto& board = FindComponent<tournaments::WidgetLeaderboardView>("board/list");
  widget.TryPlayAnimation();
  ASSERT_TRUE(board.MovingCopy());
  EXPECT_TRUE(board.Animating());
  // The copy stands outside the mask, whose foot is inset for it: the rows pass under it, not through it.
  const engine::Node& mask = FindNode("board/list/mask");
  EXPECT_EQ(board.MovingCopy()->GetNode().Parent(), &FindNode("board/list"));
  EXPECT_FLOAT_EQ(mask.OffsetMin().y, tournaments::TournamentUsersInfoDataList::OffsetMaskDown);
  RunSeconds(0.1);
  EXPECT_EQ(board.MovingCopy()->RankText(), std::to_string(now + 1)) << "the copy takes the new place at once";
  RunSeconds(1.5);
  // Rows filled while the board was still hidden keep their layout: each name starts after its place.
  for (const auto& row :
       FindNode("board/list/mask/content").GetComponentsInChildren<tournaments::LeaderboardPlayerEntryView>()) {
    if (!row->GetNode().IsActiveInHierarchy()) continue;
    EXPECT_GT(row->GetNode().Find("name")->WorldCorners()[0].x, row->GetNode().Find("rank")->WorldCorners()[2].x)
        << "place " << row->RankText();
  }
  EXPECT_FALSE(board.Animating());
  EXPECT_TRUE(board.IsAnimateCompleted());
  EXPECT_EQ(board.PlayerPos(), now);
  EXPECT_EQ(Current().Data().Progress().GetSeenPlayerRank(0), now) << "the board counts as seen";
  const auto shown = AnalyticsEvents("tournaments_screen");
  EXPECT_TRUE(std::ranges::any_of(shown, [](const auto& event) { return event["screen"] == "tr_lb_anim"; }));
  widget.TryPlayAnimation();
  EXPECT_FALSE(board.Animating()) << "once a widget";
}

// The widget is as tall as its title row and the state it shows, in every language: a calibration text that wraps,
// and the mark below it while the level's result waits for the server, both stay inside the card.
class TournamentsCalibrationWidget : public TournamentsJourneys, public testing::WithParamInterface<const char*> {};

TEST_P(TournamentsCalibrationWidget, GrowsWithItsTextAndTheWaitingMark) {
  BootToTournaments();
  Service<presentation::ILocalizationController>().SetLanguage(GetParam());
  Backend().SetDown(true);
  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(2);
  ASSERT_TRUE(Current().WaitingForUpdate());
  const engine::Node& widget = FindNode("widget");
  const auto& text = FindComponent<engine::Label>("calibration/text");
  ASSERT_TRUE(IsShown("calibration/waiting")) << "the mark while the result waits";
  const float waitingHeight = widget.LocalRect().height;
  const float textBottom = text.GetNode().WorldCorners()[0].y;
  const float waitingBottom = FindNode("calibration/waiting").WorldCorners()[0].y;
  const float cardBottom = FindNode("widget/card").WorldCorners()[0].y;
  EXPECT_GT(textBottom, waitingBottom) << "the mark lies below the text";
  EXPECT_GT(waitingBottom, cardBottom) << "and inside the card";
  EXPECT_GE(text.GetNode().LocalRect().height + 0.5f, text.PreferredHeight()) << "no line of the text is cut";

  Backend().SetDown(false);
  Relaunch();
  Service<presentation::ILocalizationController>().SetLanguage(GetParam());
  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(3);
  ASSERT_FALSE(Current().WaitingForUpdate());
  EXPECT_FALSE(IsShown("calibration/waiting"));
  const engine::Node& answered = FindNode("widget");
  EXPECT_NEAR(answered.LocalRect().height, 52 + FindComponent<engine::Label>("calibration/text").PreferredHeight() + 12,
              1)
      << "the title's row, the text and the room below it";
  EXPECT_LT(answered.LocalRect().height, waitingHeight) << "without the mark the widget is lower";
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, TournamentsCalibrationWidget, testing::Values("en", "de", "ar"));

// The small board's notice without connection: the retry button is as wide as its text and 20 more, within 72 and
// 110, in every language, and a longer text shrinks to fit.
TEST_F(TournamentsJourneys, TheSmallBoardsNoticeFitsItsRetryButtonToTheText) {
  BootToTournaments();
  Qualify();
  TapAndAwait("panel/buttons/ok", "win_screen");
  auto& widget = FindComponent<tournaments::TournamentsWidgetController>("widget");
  widget.SetWidgetConfiguration(/*isNewWidget=*/true, /*playAnimation=*/true,
                                tournaments::LeaderboardType::total_score);
  FindComponent<tournaments::WidgetAnimationState>("board").ShowNoConnection();
  RunFrames(2);
  ASSERT_TRUE(IsShown("board/offline"));
  for (const char* language : {"en", "de", "ar"}) {
    Service<presentation::ILocalizationController>().SetLanguage(language);
    RunFrames(2);
    const auto& text = FindComponent<engine::Label>("offline/retry/text");
    const float width = FindNode("offline/retry").LocalRect().width;
    EXPECT_GE(width, 72) << language;
    EXPECT_LE(width, 110) << language;
    if (width < 110) {
      EXPECT_FALSE(text.IsAutoSized()) << language;
      EXPECT_NEAR(width, std::max(text.PreferredWidth() + 20, 72.f), 0.5f) << language;
    } else {
      EXPECT_TRUE(text.IsAutoSized()) << language << ": the text shrinks into the widest button";
    }
    EXPECT_FALSE(text.Text().empty()) << language;
  }
}

TEST_F(TournamentsJourneys, TheResultScreenShowsTheGamesLeftThenTheNewPlace) {
  BootToTournaments();
  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(2);
  EXPECT_THAT(FindComponent<engine::Label>("calibration/text").Text(), testing::HasSubstr("2"));

  FinishLevel(game_screen::WinStatus::Win);
  FinishLevel(game_screen::WinStatus::Win);
  AwaitScreen("tournaments_calibration_finished_pop_up");
  TapAndAwait("panel/buttons/ok", "win_screen");
  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(2);
  const tournaments::TournamentEvent& tournament = *tournaments::TournamentsController::Instance()->CurrentTournament();
  ASSERT_FALSE(tournament.WaitingForUpdate()) << "the server has answered";
  const auto& widget = FindComponent<tournaments::TournamentsWidgetController>("widget");
  EXPECT_EQ(widget.PlaceText(), "#" + std::to_string(tournament.GetPlayerRank(0) + 1));
  EXPECT_TRUE(widget.IsLoadedDataTournament());
  EXPECT_EQ(widget.WidgetScrollState(), tournaments::TournamentsWidgetScrollState::NoScroll)
      << "the plain widget has nothing to scroll to";
  // The fourth point passes the rivals who still have three.
  ASSERT_GT(tournament.GetRankDelta(0), 0);
  EXPECT_EQ(FindComponent<engine::Label>("row1/delta/pill/text").Text(), std::to_string(tournament.GetRankDelta(0)));
  EXPECT_TRUE(IsShown("row1/delta/pill/up"));
  EXPECT_FALSE(IsShown("row1/delta/pill/down"));
}

// The widget's arrow opens the board over the result screen: a panel over the dimmed screen on a tablet, which a tap
// beside it closes, and a window of its own on a phone, which closes by its back button. Either reports "done".
class TournamentsModalBoard : public TournamentsJourneys, public testing::WithParamInterface<bool> {};

TEST_P(TournamentsModalBoard, OpensFromTheWidgetAndClosesBackToTheResult) {
  const bool tablet = GetParam();
  if (tablet) engine::Device::SetProfile(engine::DeviceProfile::Tablet());
  BootToTournaments();
  Qualify();
  TapAndAwait("panel/buttons/ok", "win_screen");
  RunSeconds(1);
  // On the phone the widget lies below the column's edge, until the pill that says so scrolls there.
  if (IsShown("body/more")) {
    Tap(FindNode("body/more"));
    RunSeconds(1);
  }
  const engine::Vec2 title = ScreenCenter(FindNode("summary/block/title"));
  TapAndAwait("widget/card/header/see_all", "tournaments_leaderboards");
  EXPECT_TRUE(Windows().IsOpened<tournaments::TournamentsLeaderboardsModalScreenController>());
  if (tablet) {
    // Just inside the dimmed screen's corner, beside the panel.
    Tap(ScreenCenter(FindNode("background")) * engine::Vec2{0.02f, 0.02f});
  } else {
    Tap(FindNode("bar/back"));
  }
  AwaitScreen("win_screen");
  RunSeconds(1);
  // Back under it, the result lays its column out again: the title and the widget where they were.
  EXPECT_NEAR(ScreenCenter(FindNode("summary/block/title")).y, title.y, 2);
  EXPECT_TRUE(IsShown("widget/card/header/see_all"));
  EXPECT_FALSE(Windows().IsOpened<tournaments::TournamentsLeaderboardsModalScreenController>());
  const auto actions = AnalyticsEvents("tournaments_screen_action");
  EXPECT_TRUE(std::ranges::any_of(actions, [](const auto& event) { return event["action"] == "done"; }));
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, TournamentsModalBoard, testing::Bool());

// Each screen of the tournaments, on every device and with one board or two, reads its bundle only by the names that
// the statement of the bundle's needs gives, which its check asks: a text by any other key is an error, which fails
// this journey.
class TournamentsScreensOnEveryDevice : public TournamentsJourneys,
                                        public testing::WithParamInterface<std::tuple<engine::DeviceProfile, bool>> {};

TEST_P(TournamentsScreensOnEveryDevice, ReadOnlyWhatTheBundlesStatementGives) {
  const auto& [device, twoBoards] = GetParam();
  engine::Device::SetProfile(device);
  if (twoBoards) ServeTheBestGameBoard();
  BootToTournaments();
  EXPECT_FALSE(TimeLeft().empty()) << "the banner's countdown";
  TapBanner();
  CloseTutorial("tournaments_calibration");
  EXPECT_THAT(FindComponent<engine::Label>("screen/body/description").Text(), testing::HasSubstr("3"));
  EscapeAndAwait("main_screen");

  FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(2);
  EXPECT_THAT(FindComponent<engine::Label>("calibration/text").Text(), testing::HasSubstr("2")) << "the widget";
  FinishLevel(game_screen::WinStatus::Win);
  FinishLevel(game_screen::WinStatus::Win);
  AwaitScreen("tournaments_calibration_finished_pop_up");
  TapAndAwait("panel/buttons/ok", "win_screen");
  RunSeconds(1);
  ASSERT_EQ(Current().Leaderboards().size(), twoBoards ? 2u : 1u);
  if (IsShown("body/more")) {
    Tap(FindNode("body/more"));
    RunSeconds(1);
  }
  EXPECT_FALSE(FindComponent<engine::Label>("row1/name").Text().empty()) << "the widget's first row";
  TapAndAwait("widget/card/header/see_all", "tournaments_leaderboards");
  RunSeconds(2);
  EXPECT_EQ(HighlightedRows(0), 1) << "the player's row, by its text";
  EscapeAndAwait("win_screen");
  TapAndAwait("buttons/main", "main_screen");

  std::filesystem::create_directories(Backend().DataFolder() / "tournaments");
  base::WriteFile(Backend().DataFolder() / "tournaments" / "failures.txt",
                  "/tournaments/2.0 status 500 times 1 body {\"error\":\"maintenance\"}\n");
  RunSeconds(2);
  TapBanner();
  AwaitScreen("tournaments_no_internet_pop_up");
  EscapeAndAwait("main_screen");
}

INSTANTIATE_TEST_SUITE_P(Devices, TournamentsScreensOnEveryDevice,
                         testing::Combine(testing::ValuesIn(engine::DeviceProfile::All()), testing::Bool()),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param).name;
                           std::ranges::replace(name, '-', '_');
                           return name + (std::get<1>(info.param) ? "_TwoBoards" : "_OneBoard");
                         });

TEST_F(TournamentsJourneys, PastTheEndTheMenuShowsTheEndOfTheTournamentAndThenTheNextOne) {
  BootToTournaments();
  Qualify();
  TapAndAwait("panel/buttons/ok", "win_screen");
  TapAndAwait("buttons/main", "main_screen");
  const std::string first = tournaments::TournamentsController::Instance()->CurrentTournament()->Id();
  // Past the end of the tournament, which had half a day left, the device having slept; within the two days in which
  // a player who scored still hears how it ended.
  const tournaments::TournamentEvent& current = *tournaments::TournamentsController::Instance()->CurrentTournament();
  Skip(static_cast<double>(current.FinishDate() -
                           tournaments::TournamentsController::Instance()->Clock().ServerTimeStamp()) +
       60);
  RunSeconds(5);
  static constexpr std::array kEnds = {"tournaments_tournament_next_time_pop_up", "tournaments_finish_award",
                                       "tournaments_finish_awards"};
  RunUntil([] { return std::ranges::find(kEnds, ActiveScreen()) != kEnds.end(); }, 30);
  EscapeAndAwait("main_screen");
  RunSeconds(5);
  const tournaments::TournamentEvent* next = tournaments::TournamentsController::Instance()->CurrentTournament();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next->Id(), first);
  EXPECT_EQ(Banner()->State(), ui::BannerState::Active) << "the next tournament, without a restart";
}

// The pop-up that tells how a tournament ended hands it on when it closes; by then the tournament may be gone, as
// when the player's account changed.
TEST_F(TournamentsJourneys, AFinishPopUpWhoseTournamentGoesClosesWithoutIt) {
  BootToTournaments();
  Qualify();
  TapAndAwait("panel/buttons/ok", "win_screen");
  TapAndAwait("buttons/main", "main_screen");
  Skip(static_cast<double>(Current().FinishDate() -
                           tournaments::TournamentsController::Instance()->Clock().ServerTimeStamp()) +
       60);
  static constexpr std::array kEnds = {"tournaments_tournament_next_time_pop_up", "tournaments_finish_award",
                                       "tournaments_finish_awards"};
  RunUntil([] { return std::ranges::find(kEnds, ActiveScreen()) != kEnds.end(); }, 30);
  tournaments::TournamentsController::Instance()->EventController().ClearCurrentTournament();
  EscapeAndAwait("main_screen");
  RunSeconds(1);
}

TEST_F(TournamentsJourneys, PastTheEndTheFinishPopUpShowsTheMedalTheAwardsKeepItAndTheNextTournamentBegins) {
  // An hour into a tournament that ranks the best game too: a first win this early keeps a place among the medals of
  // that board, which ties go to whoever reached the score first.
  ServeTheBestGameBoard();
  Skip(13 * 3600);
  BootToTournaments();
  Qualify();
  TapAndAwait("panel/buttons/ok", "win_screen");
  TapAndAwait("buttons/main", "main_screen");
  const std::string first = Current().Id();
  Skip(static_cast<double>(Current().FinishDate() -
                           tournaments::TournamentsController::Instance()->Clock().ServerTimeStamp()) +
       60);
  static constexpr std::array kMedalPopUps = {"tournaments_finish_award", "tournaments_finish_awards"};
  RunUntil([] { return std::ranges::find(kMedalPopUps, ActiveScreen()) != kMedalPopUps.end(); }, 30);
  const awards::EventAwardList won = Service<awards::AwardsManager>().GetEventsAwards();
  ASSERT_FALSE(won.empty());
  EXPECT_TRUE(std::ranges::all_of(won, [](const auto& award) {
    return award->AwardId >= 1001 && award->AwardId <= 1004;
  })) << "tournament medals only";
  EscapeAndAwait("main_screen");

  Tap(FindNode("bar/awards"));
  AwaitScreen("awards_screen");
  RunSeconds(1);
  // The challenges tab comes first, and its cups stay loaded while the window is open.
  const std::size_t cups = Service<awards::AwardsManager>().Pictures().LoadedCount();
  Tap(FindNode("switch/items").Child(1));
  RunSeconds(1);
  EXPECT_EQ(Service<awards::AwardsManager>().Pictures().LoadedCount() - cups, won.size())
      << "the medal is in the window";
  PressBack();
  AwaitScreen("main_screen");
  RunSeconds(5);
  ASSERT_NE(tournaments::TournamentsController::Instance()->CurrentTournament(), nullptr);
  EXPECT_NE(Current().Id(), first);
  EXPECT_EQ(Banner()->State(), ui::BannerState::Active) << "the next tournament, without a restart";
}

// Where a tournament's final standings are shown: the board that is open as the result comes takes the final rows,
// scrolls to the player's final place, and the end pop-up comes over it. Closing the pop-up ends the tournament,
// which closes the board, and the next one is on the menu.
TEST_F(TournamentsJourneys, ABoardOpenAtTheEndShowsTheFinalPlaceUnderTheEndPopUp) {
  BootToTournaments();
  Qualify();
  OpenBoardAfterQualifying();
  DragBy(FindNode("board_0"), {0, 0.3f * float(engine::Device::ScreenHeight())});
  RunSeconds(2);
  const std::string ended = Current().Id();
  Skip(static_cast<double>(Current().FinishDate() -
                           tournaments::TournamentsController::Instance()->Clock().ServerTimeStamp()) +
       60);
  static constexpr std::array kEnds = {"tournaments_tournament_next_time_pop_up", "tournaments_finish_award",
                                       "tournaments_finish_awards"};
  RunUntil([] { return std::ranges::find(kEnds, ActiveScreen()) != kEnds.end(); }, 30);
  ASSERT_TRUE(Current().IsFinished());
  ASSERT_TRUE(Windows().IsOpened<tournaments::TournamentsLeaderboardsScreenController>()) << "under the pop-up";
  const auto rows = RowsOf(0);
  const auto own = std::ranges::find_if(rows, [](const auto& row) { return row->ShowsPlayerHighlight(); });
  ASSERT_NE(own, rows.end()) << "the player's row in view";
  EXPECT_EQ((*own)->RankText(), std::to_string(Current().GetPlayerRank(0) + 1));
  const auto board = FindNode("board_0").WorldCorners();
  const auto row = (*own)->GetNode().WorldCorners();
  EXPECT_TRUE(row[0].y >= board[0].y && row[1].y <= board[1].y) << "whole inside the board";

  EscapeAndAwait("main_screen");
  RunSeconds(3);
  EXPECT_FALSE(Windows().IsOpened<tournaments::TournamentsLeaderboardsScreenController>());
  ASSERT_NE(tournaments::TournamentsController::Instance()->CurrentTournament(), nullptr);
  EXPECT_NE(Current().Id(), ended);
  EXPECT_EQ(Banner()->State(), ui::BannerState::Active);
}

// A player comes back hours or days after a tournament ended, to a server that first does not answer. The banner's
// ended look has the score, and says that the results are in only while the pop-up that tells them is to come: a tap
// opens it, as does the menu's turn for pop-ups, and only closing it brings the next tournament. A tournament that
// ends with nothing to tell, one not qualified for or one over for two days without a medal, says only that it is
// over, from its first frame to the next tournament's, unless a tap asks for it.
struct ComingBack {
  const char* name;
  int wins;
  double hoursAfterTheEnd;
  bool isBannerTapped;
  bool hasResults;
};

void PrintTo(const ComingBack& back, std::ostream* out) {
  *out << back.name;
}

class TournamentsComingBack : public TournamentsJourneys, public testing::WithParamInterface<ComingBack> {};

TEST_P(TournamentsComingBack, SeesTheResultsWhereverTheBannerSaysTheyAreIn) {
  const ComingBack& back = GetParam();
  BootToTournaments();
  for (int win = 0; win < back.wins; ++win) FinishLevel(game_screen::WinStatus::Win);
  RunSeconds(2);
  if (back.wins >= 3) TapAndAwait("panel/buttons/ok", "win_screen");
  TapAndAwait("buttons/main", "main_screen");
  RunSeconds(2);
  const std::string ended = Current().Id();
  const int score = Current().TotalScore();
  const std::int64_t end = Current().FinishDate();
  Kill();
  const base::Path switches = Backend().DataFolder() / "tournaments" / "failures.txt";
  base::ReplaceFile(switches, "/tournaments/2.0 status 503\n");
  Clock().SetWall(
      std::chrono::system_clock::from_time_t(end + static_cast<std::int64_t>(back.hoursAfterTheEnd * 3600)));
  Boot();
  AwaitScreen("main_screen");
  RunSeconds(2);
  ASSERT_EQ(Current().Id(), ended);
  ASSERT_EQ(Banner()->State(), ui::BannerState::ActiveStub);
  EXPECT_EQ(TextOf("tournaments/score"), "Your score: " + std::to_string(score));
  EXPECT_TRUE(IsShown("tournaments/finished/over")) << "no result yet";
  EXPECT_FALSE(IsShown("tournaments/finished/results"));

  std::filesystem::remove(switches);
  if (back.isBannerTapped) {
    TapBanner();
  } else {
    tournaments::TournamentsController::Instance()->BackendController().TrySendRequestToServer(
        tournaments::RequestReason::session);
  }
  static constexpr std::array kEnds = {"tournaments_tournament_next_time_pop_up", "tournaments_finish_award",
                                       "tournaments_finish_awards"};
  const auto isEndShown = [] { return std::ranges::find(kEnds, ActiveScreen()) != kEnds.end(); };
  const auto isNext = [&] {
    const auto* current = tournaments::TournamentsController::Instance()->CurrentTournament();
    return current && current->Id() != ended;
  };
  bool saidResults = false;
  bool wasEndShown = false;
  for (int frame = 0; frame < 10 * 60 && !isNext(); ++frame) {
    RunFrames();
    saidResults =
        saidResults || (Banner()->State() == ui::BannerState::ActiveStub && IsShown("tournaments/finished/results"));
    if (!isEndShown()) continue;
    wasEndShown = true;
    RunSeconds(1);
    EXPECT_TRUE(IsShown("tournaments/finished/results")) << "behind the pop-up";
    EXPECT_EQ(Current().Id(), ended);
    EscapeAndAwait("main_screen");
  }
  EXPECT_EQ(wasEndShown, back.hasResults);
  EXPECT_EQ(saidResults, back.hasResults);
  RunSeconds(3);
  ASSERT_TRUE(isNext()) << "the next tournament";
  EXPECT_EQ(Banner()->State(), ui::BannerState::Active);
}

INSTANTIATE_TEST_SUITE_P(Returns, TournamentsComingBack,
                         testing::Values(ComingBack{"HoursLater", 3, 10, false, true},
                                         ComingBack{"HoursLaterTapping", 3, 10, true, true},
                                         ComingBack{"DaysLater", 3, 60, false, false},
                                         ComingBack{"DaysLaterTapping", 3, 60, true, true},
                                         ComingBack{"NotQualified", 2, 10, false, false},
                                         ComingBack{"NotQualifiedTapping", 2, 10, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A player last seen in June comes back in December to a data folder that still holds June's tournament, which ended
// then, and a server that may have lost the player's record. Either way the current tournament is on the menu at the
// first start, and the rest of the progress reads as before.
struct ReturningPlayer {
  const char* name;
  bool isForgottenByTheServer;
};

void PrintTo(const ReturningPlayer& player, std::ostream* out) {
  *out << player.name;
}

class TournamentsReturningPlayer : public TournamentsJourneys, public testing::WithParamInterface<ReturningPlayer> {};

TEST_P(TournamentsReturningPlayer, FindsTheCurrentTournamentOnTheMenuAtTheFirstStart) {
  BootToTournaments();
  ASSERT_TRUE(Banner());
  ASSERT_EQ(Banner()->State(), ui::BannerState::Active);
  ASSERT_EQ(Current().Id(), "tn-298") << "the tournament of mid-June";
  FinishLevel(game_screen::WinStatus::Win);
  TapAndAwait("buttons/main", "main_screen");
  const int level = Service<game::GameProfileManager>().DefaultModeLevelId();
  Kill();
  if (GetParam().isForgottenByTheServer)
    std::filesystem::remove_all(Backend().DataFolder() / "tournaments" / "players");
  Clock().SetWall(std::chrono::system_clock::from_time_t(
      base::DateTime(2026, 12, 30, 10, 0, 0, base::DateTimeKind::Utc).ToUnixSeconds()));

  Boot();
  RunSeconds(5);
  ASSERT_NE(tournaments::TournamentsController::Instance()->CurrentTournament(), nullptr);
  EXPECT_EQ(Current().Id(), "tn-364");
  EXPECT_EQ(Current().Name(), "Winter Cup 364");
  EXPECT_EQ(Current().State(), tournaments::TournamentState::Active);
  ASSERT_TRUE(Banner());
  EXPECT_EQ(Banner()->State(), ui::BannerState::Active);
  EXPECT_EQ(
      tournaments::TournamentsController::Instance()->BackendController().StoredResponse()->GetLastTournamentUuid(),
      "tn-364");
  EXPECT_EQ(Service<game::GameProfileManager>().DefaultModeLevelId(), level);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, TournamentsReturningPlayer,
                         testing::Values(ReturningPlayer{"KeptOnFileByTheServer", false},
                                         ReturningPlayer{"LostByTheServer", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A player qualified in tn-365 whom the server lost until two days and six hours after its end: tn-366 took its place,
// as the wait has it. Then the server has the player again, and owes the result of tn-365, which it sends until a
// request echoes the state of its reply. That result is let go with one report; the next start tells the server that
// it arrived, and from then on the tournaments follow the server's current one, on every later date.
TEST_F(TournamentsJourneys, ALateResultOfATournamentThatGaveWayIsLetGoAndTheNextOnesFollow) {
  const auto travelTo = [this](int month, int day, int hour) {
    Kill();
    Clock().SetWall(std::chrono::system_clock::from_time_t(
        base::DateTime(month == 12 ? 2026 : 2027, month, day, hour, month == 12 ? 10 : 0, 0, base::DateTimeKind::Utc)
            .ToUnixSeconds()));
    Boot();
    RunSeconds(5);
    // The other features' pop-ups of a new day, in turn.
    for (int popup = 0; popup < 8 && TopScreen() != "main_screen"; ++popup) {
      PressBack();
      RunSeconds(2);
    }
  };
  const auto root = [] { return tournaments::TournamentsController::Instance(); };
  const auto storedId = [&] { return root()->BackendController().StoredResponse()->GetLastTournamentUuid(); };
  const auto serverState = [&] {
    return tournaments::LastRequestDataWrapper::Create(*root()->Data().LocalStorage)->Data()->ServerState;
  };
  const auto lateReports = [] {
    std::vector<std::string> reports;
    for (const auto& report : AnalyticsEvents("game_handled_exception")) {
      if (report["source"] == "tournaments_late_result") reports.push_back(report["reason"]);
    }
    return reports;
  };

  Clock().SetWall(std::chrono::system_clock::from_time_t(
      base::DateTime(2026, 12, 31, 12, 10, 0, base::DateTimeKind::Utc).ToUnixSeconds()));
  BootToTournaments();
  ASSERT_EQ(Current().Id(), "tn-365");
  Qualify();
  TapAndAwait("panel/buttons/ok", "win_screen");
  TapAndAwait("buttons/main", "main_screen");
  ASSERT_TRUE(Current().IsCalibrated());

  const auto players = Backend().DataFolder() / "tournaments" / "players";
  const auto away = Backend().DataFolder() / "players_away";
  Kill();
  std::filesystem::rename(players, away);
  travelTo(1, 5, 6);
  ASSERT_EQ(storedId(), "tn-366") << "the wait is out";
  EXPECT_EQ(Current().Name(), "Winter Open 366");
  EXPECT_EQ(Current().CalibrationGamesLeft(), 3);

  Kill();
  std::filesystem::remove_all(players);
  std::filesystem::rename(away, players);
  ClearAnalyticsEvents();
  travelTo(1, 5, 7);
  EXPECT_EQ(storedId(), "tn-366");
  EXPECT_EQ(serverState(), "R365") << "kept, to be echoed";
  EXPECT_EQ(lateReports(), std::vector<std::string>{"tn-365"});
  EXPECT_EQ(root()->BackendController().StoredResponse()->TournamentResult(), nullptr);

  travelTo(1, 5, 8);
  EXPECT_EQ(storedId(), "tn-366");
  EXPECT_EQ(serverState(), "") << "the server owes it no longer";
  EXPECT_EQ(lateReports(), std::vector<std::string>{"tn-365"}) << "reported once";
  // The player plays on in tn-366.
  FinishLevel(game_screen::WinStatus::Win);
  TapAndAwait("buttons/main", "main_screen");
  RunSeconds(3);
  EXPECT_EQ(Current().CalibrationGamesLeft(), 2);

  travelTo(1, 7, 8);
  EXPECT_EQ(storedId(), "tn-367");
  EXPECT_EQ(Current().Id(), "tn-367");
  travelTo(1, 20, 8);
  EXPECT_EQ(storedId(), "tn-371");
  ASSERT_NE(root()->CurrentTournament(), nullptr);
  EXPECT_EQ(Current().Id(), "tn-371");
  EXPECT_EQ(Current().State(), tournaments::TournamentState::Active);
  ASSERT_TRUE(Banner());
  EXPECT_EQ(Banner()->State(), ui::BannerState::Active);
  EXPECT_EQ(lateReports(), std::vector<std::string>{"tn-365"});
}

// A reply that names a bundle which the asset server lacks or which holds no tournament, or a stored reply that has
// gone bad, hides the tournaments for one run at most: the next start asks the server again, its reply takes the stored
// one's place, and the banner and the link are back.
struct BrokenReply {
  const char* name;
  /// A line of the server's failures.txt for the first run, or none.
  const char* failure;
  /// What goes wrong with the stored reply at the end of the first run, and on the disk between the runs, if anything.
  void (*whileRunning)();
  void (*onDisk)();
  /// A bundle that never arrives makes no tournament; one that arrives and does not load leaves it without its screens.
  bool isNeverMade = true;
};

void PrintTo(const BrokenReply& broken, std::ostream* out) {
  *out << broken.name;
}

/// The copies of the stored reply on disk.
std::vector<base::Path> StoredReplies() {
  std::vector<base::Path> copies;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(engine::Device::DataFolder())) {
    if (entry.path().filename().string().starts_with("tournaments_response_back")) copies.push_back(entry.path());
  }
  return copies;
}

void FlipABitOfTheBundleName() {
  constexpr std::string_view kName = "tournaments_default";
  const auto copies = StoredReplies();
  ASSERT_FALSE(copies.empty());
  for (const base::Path& copy : copies) {
    base::Bytes bytes = base::ReadFile(copy);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t at = text.find(kName);
    ASSERT_NE(at, std::string_view::npos) << copy;
    // "default" becomes "defaulv", a name that the server does not know.
    bytes[at + kName.size() - 1] ^= 0x02;
    base::ReplaceFile(copy, bytes);
  }
}

void StartAfterTheEnd() {
  auto stored = tournaments::TournamentsResponseDataWrapper::Create(
      *tournaments::TournamentsController::Instance()->Data().LocalStorage);
  const auto info = stored->Data()->Tournament()->Info();
  info->StartTime = info->EndTime + 3600;
  stored->WriteAsync();
}

class TournamentsBrokenReply : public TournamentsJourneys, public testing::WithParamInterface<BrokenReply> {};

TEST_P(TournamentsBrokenReply, HidesTheTournamentsUntilTheNextStartAsksTheServerAgain) {
  const BrokenReply& broken = GetParam();
  if (broken.failure) {
    std::filesystem::create_directories(Backend().DataFolder() / "tournaments");
    base::WriteFile(Backend().DataFolder() / "tournaments" / "failures.txt", std::string(broken.failure) + "\n");
  }
  BootToTournaments();
  if (broken.failure) {
    EXPECT_FALSE(tournaments::TournamentsController::Instance()->EventController().HasActiveAndVisibleTournament() &&
                 tournaments::TournamentsController::Instance()->EventController().ResourcesLoader().HasBundleData());
    EXPECT_FALSE(Banner() && Banner()->State() == ui::BannerState::Active) << "no bundle, no banner";
    if (broken.isNeverMade) {
      EXPECT_EQ(tournaments::TournamentsController::Instance()->CurrentTournament(), nullptr);
    }
  }
  if (broken.whileRunning) broken.whileRunning();
  Kill();
  if (broken.onDisk) broken.onDisk();
  Boot();
  RunSeconds(5);
  EXPECT_GE(Backend().CountCalls("/tournaments/2.0"), 1) << "the next start asks the server";
  ASSERT_NE(tournaments::TournamentsController::Instance()->CurrentTournament(), nullptr);
  const auto stored = tournaments::TournamentsController::Instance()->BackendController().StoredResponse();
  EXPECT_EQ(stored->Tournament()->Info()->Zgas, "tournaments_default");
  EXPECT_TRUE(stored->Tournament()->IsValid());
  ASSERT_TRUE(Banner());
  EXPECT_EQ(Banner()->State(), ui::BannerState::Active);

  OpenThroughTheLink();
}

// After two sound starts the server serves a new sound copy of the bundle, whose first transfer comes with its main
// data, or a text that its screens show, renamed. That copy is never kept, and at the first sound start after it the
// tournaments' link opens the tournament.
class TournamentsSpoiledTransfer : public TournamentsJourneys, public testing::WithParamInterface<const char*> {};

TEST_P(TournamentsSpoiledTransfer, IsNotKeptAndTheLinkOpensAtTheNextSoundStart) {
  BootToTournaments();
  Relaunch();
  RunSeconds(5);
  const std::optional<base::Bytes> shipped =
      Backend().Server().GetSite().ReadServedFile("assets", "tournaments_default");
  ASSERT_TRUE(shipped);
  const base::Bytes copy = test::Rezipped(*shipped);
  const std::string renamed = GetParam();
  const base::Bytes spoiled =
      renamed.ends_with(".data") ? test::RenamedEntry(copy, renamed) : test::RenamedTextKey(copy, renamed);
  const base::Path switches = Backend().DataFolder() / "asset-server";
  base::CreateFolders(switches);
  base::ReplaceFile(switches / "spoiled", spoiled);
  base::ReplaceFile(switches / "failures.txt",
                    std::string("/assets/cdn/tournaments_default status 200 body-file spoiled times 1\n"));
  base::ReplaceFile(Backend().DataFolder() / "assets" / "tournaments_default", copy);

  Relaunch();
  RunUntil([&] { return base::ReadTextFile(switches / "failures.txt").find("spoiled") == std::string::npos; }, 60);
  RunSeconds(5);
  Relaunch();
  RunSeconds(5);
  OpenThroughTheLink();
  // The banner's Play button has its text, as every text of the kept copy.
  EXPECT_EQ(presentation::LocalizationControllerBase::Instance()->GetValueByKey("tournaments_banner_play"), "Play");
}

INSTANTIATE_TEST_SUITE_P(Renamed, TournamentsSpoiledTransfer,
                         testing::Values("TournamentsBundleData.data", "tournaments_banner_play"),
                         [](const auto& info) {
                           return std::string(std::string_view(info.param).starts_with("T") ? "TheMainData"
                                                                                            : "APlayButtonsText");
                         });

INSTANTIATE_TEST_SUITE_P(
    Replies, TournamentsBrokenReply,
    testing::Values(BrokenReply{"ABundleTheServerLacks", "/tournaments/2.0 missing_bundle times 1", nullptr, nullptr},
                    BrokenReply{"ABundleOfAnotherFeature", "/tournaments/2.0 foreign_bundle times 1", nullptr, nullptr,
                                false},
                    BrokenReply{"AFlippedBitInTheStoredBundleName", nullptr, nullptr, FlipABitOfTheBundleName},
                    BrokenReply{"AStoredStartAfterTheEnd", nullptr, StartAfterTheEnd, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessaly::shell
