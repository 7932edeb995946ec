/*
 * Holds the event names, parameter names and mode values that the senders of this folder pass to
 * ZorvaneAnalytics. They are grouped in nested namespaces, so the same identifier, such as Screen,
 * can name both an event and a parameter. Most are sent as they stand, while the marketing names
 * are patterns to be filled first.
 */
#pragma once

/// The vocabulary of the game's own events. Reports are built on these exact words.
namespace tessaly::game_screen::AnalyticConstants {

namespace Events {
inline constexpr char TutorialDisplay[] = "g_tutorial_display";
inline constexpr char TutorialAction[] = "g_tutorial_action";
inline constexpr char TutorialFinish[] = "g_tutorial_finish";
inline constexpr char Screen[] = "g_screen";
inline constexpr char ScreenAction[] = "g_screen_action";
inline constexpr char GameStart[] = "g_game_start";
inline constexpr char GameContinue[] = "g_game_continue";
inline constexpr char GameQuit[] = "g_game_quit";
inline constexpr char GameFinish[] = "g_game_finish";
inline constexpr char GameMove[] = "g_move";
inline constexpr char HintNeeded[] = "g_hint_needed";
inline constexpr char HintAdd[] = "g_hint_add";
inline constexpr char HintUse[] = "g_hint_use";
inline constexpr char SettingsDisplay[] = "g_settings_display";
inline constexpr char SettingsAction[] = "g_settings_action";
// The marketing names carry their number in the name itself instead of in a parameter: {0} is
// replaced by base::Format, so 10 gives "solved10".
inline constexpr char MarketingSolved[] = "solved{0}";
inline constexpr char MarketingEvery[] = "every{0}game";
inline constexpr char MarketingWord[] = "word{0}";
}  // namespace Events

namespace Params {
inline constexpr char Placement[] = "placement";
inline constexpr char Action[] = "action";
inline constexpr char LevelNum[] = "level_num";
inline constexpr char Number[] = "number";
// Holds a screen's name in the screen events, but the step number in the tutorial events.
inline constexpr char Screen[] = "screen";
// The count stored when the match was set up; locked_cells_final is counted on the board as it is
// at the time of the event.
inline constexpr char LockedCells[] = "locked_cells";
inline constexpr char Letters[] = "letters";
inline constexpr char ScoreToWin[] = "score_to_win";
inline constexpr char FirstMove[] = "first_move";
inline constexpr char LockedCellsFinal[] = "locked_cells_final";
inline constexpr char Score[] = "score";
inline constexpr char BotScore[] = "bot_score";
inline constexpr char Moves[] = "moves";
inline constexpr char BotMoves[] = "bot_moves";
inline constexpr char Hints[] = "hints";
inline constexpr char Shuffle[] = "shuffle";
inline constexpr char Recall[] = "recall";
inline constexpr char Time1s[] = "time_1s";
inline constexpr char Result[] = "result";
inline constexpr char WhoseMove[] = "whose_move";
inline constexpr char Word[] = "word";
inline constexpr char DeltaScoreUser[] = "delta_score_user";
inline constexpr char DeltaScoreBot[] = "delta_score_bot";
// Red counts the bot's tiles and blue the user's. The light variants stand for protection level 1,
// the others for level 2.
inline constexpr char LightRedCount[] = "light_red_count";
inline constexpr char RedCount[] = "red_count";
inline constexpr char LightBlueCount[] = "light_blue_count";
inline constexpr char BlueCount[] = "blue_count";
inline constexpr char LettersDrag[] = "letters_drag";
inline constexpr char LettersTap[] = "letters_tap";
inline constexpr char Mode[] = "mode";
inline constexpr char Size[] = "size";
// Sent as 1 or 0.
inline constexpr char PointsLetter[] = "points_letter";
inline constexpr char RoundsToWin[] = "rounds_to_win";
inline constexpr char RoundNumber[] = "round_number";
}  // namespace Params

namespace Mode {
// These values are also compared with GameAnalyticsData::Mode to choose parameters: regular adds
// score_to_win, n_rounds adds rounds_to_win and round_number, and no_uncaptured adds none of the
// three.
inline constexpr char Regular[] = "regular";
inline constexpr char NRounds[] = "n_rounds";
inline constexpr char NoUncaptured[] = "no_uncaptured";
}  // namespace Mode

}  // namespace tessaly::game_screen::AnalyticConstants
