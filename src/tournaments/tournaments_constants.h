/*
 * Collects the literals the module shares, from request paths and headers to limits, storage keys
 * and the identifiers of texts and screens. All are compile-time members of a struct that holds no
 * state, so there is nothing to create first. The strings are views of literals and live as long
 * as the program, but a std::string parameter needs an explicit copy, as the analytics code makes.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace tessaly::tournaments {

/// The module's fixed values.
struct Constants {
  static constexpr std::string_view BackendEndpoint = "/2.0";
  static constexpr std::string_view EndPointTimeStamp = "/timestamp";
  static constexpr std::string_view TimeHeader = "X-Zor-Time";
  static constexpr std::string_view TimestampTimeHeader = "X-Zor-Timestamp";
  static constexpr std::string_view StateHeader = "X-Zor-State";
  static constexpr std::string_view NextUpdateTimeHeader = "X-Zor-Update-Time";
  static constexpr std::string_view ErrorResponseHeaderKey = "responseCode";
  // Not the -1 that TournamentEvent::GetPlayerRank gives for a missing rank; the two must not be
  // treated as one.
  static constexpr std::int32_t DefaultIntValue = -100;
  static constexpr int MaxRetryCount = 3;
  static constexpr std::size_t MaxErrorMessageLength = 256;
  static constexpr std::string_view ModuleName = "Tournaments";
  static constexpr std::string_view TournamentsLocName = "Tournaments";
  // Sent with analytics events, so a change here shows up in the reports.
  static constexpr std::string_view Version = "2.0.0";

  // Keys of the older key/value storage.
  static constexpr std::string_view TokenKey = "TournamentsUserToken";
  // Older data sits under these exact strings, so altering one would leave its value unfound.
  static constexpr std::string_view TournamentSaveKey = "TournamentsTournament";
  static constexpr std::string_view TournamentSingleRequestInfoSaveKey = "TournamentsSingleRequestInfo";
  static constexpr std::string_view TournamentSingleRequestSaveKey = "TournamentsSingleRequest";
  static constexpr std::string_view TutorialShownKey = "TournamentsTutorialShown";
  static constexpr std::string_view BannerShownKey = "TournamentsBannerShown";
  static constexpr std::string_view TournamentsSavedGameResultsDataKey = "TournamentsSavedGameResults";
  static constexpr std::string_view TournamentGamesMigratedKey = "TournamentGamesMigratedKey";
  static constexpr std::string_view TimeKey = "time";
  static constexpr std::string_view ScoreKey = "score";

  static constexpr std::string_view RetryButtonKey = "tournaments_win_screen_retry_button";
  static constexpr std::string_view SingleLeaderboardTitleKey = "tournaments_widget_title";
  // The "_1" belongs to the title for several boards; the one for a single board has no suffix.
  static constexpr std::string_view MultipleLeaderboardTitleKey = "tournaments_widget_title_1";
  static constexpr std::string_view NoInternetScreenId = "tournaments_no_internet_pop_up";
  static constexpr std::string_view AlertNoInternetTitle = "tournaments_no_internet_title";
  static constexpr std::string_view AlertNoInternetDescription = "tournaments_no_internet_description";
  static constexpr std::string_view AlertNoInternetLeaderboardsDescription =
      "tournaments_no_internet_description_leaderboards";
  // The screen's id does not share the "smth_wrong" stem of its texts, so one cannot be derived
  // from the other.
  static constexpr std::string_view SmthWrongScreenId = "tournaments_issue_waiting_results";
  static constexpr std::string_view AlertSmthWrongTitle = "tournaments_smth_wrong_popup_title";
  static constexpr std::string_view AlertSmthWrongDescription = "tournaments_smth_wrong_popup_text";
  static constexpr std::string_view AlertSmthWrongContactButton = "tournaments_smth_wrong_popup_button";
  static constexpr std::string_view PopUpOkBtn = "tournaments_ok";
};

}  // namespace tessaly::tournaments
