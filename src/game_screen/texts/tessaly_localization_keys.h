/*
 * Holds the lookup strings for texts as compile-time character arrays. Code passes a constant to a
 * `std::string_view` parameter, such as that of `GetLocalization`, and the string is what gets
 * looked up. Renaming a constant therefore touches only code, while changing its string changes
 * which text is found. The nested namespaces group the texts of one popup each, so that short
 * names can recur.
 */
#pragma once

/// The keys of the texts that the game's screens set from code.
namespace tessaly::game_screen::TessalyLocalizationKeys {

inline constexpr char WinScreenTie[] = "win_screen_tie";
inline constexpr char WinScreenTitleWon[] = "win_screen_title_won";
inline constexpr char WinScreenTitleLose[] = "win_screen_title_lose";
// `GetLevelTitle` appends a space and the number to this text before shaping it, so the text
// itself carries no placeholder: "Level" and 12 give "Level 12".
inline constexpr char CommonLevel[] = "common_level";
inline constexpr char WinScreenButtonNewGame[] = "win_screen_button_new_game";
inline constexpr char WinScreenButtonRestart[] = "win_screen_button_restart";
inline constexpr char GameScreenRoundsCounterNumber[] = "game_screen_rounds_counter_number";
inline constexpr char AboutAppVersion[] = "about_app_version";
inline constexpr char GameScreenWordSubmitted[] = "game_screen_word_submitted";
inline constexpr char GameScreenOpponentSubmitted[] = "game_screen_opponent_submitted";
inline constexpr char GameScreenWordFormed[] = "game_screen_word_formed";
inline constexpr char GameScreenWordUsed[] = "game_screen_word_used";
inline constexpr char GameScreenInvalidWord[] = "game_screen_invalid_word";
inline constexpr char GameScreenTooltipNotInDictionary[] = "game_screen_tooltip_not_in_dictionary";
inline constexpr char GameScreenTooltipWordUsed[] = "game_screen_tooltip_word_used";
inline constexpr char GameScreenTooltipFormWord[] = "game_screen_tooltip_form_word";
inline constexpr char GameScreenCharLimit[] = "game_screen_char_limit";
inline constexpr char GameScreenLevelFinishedLoss[] = "game_screen_level_finished_loss";
inline constexpr char GameScreenLevelFinishedVictory[] = "game_screen_level_finished_victory";
inline constexpr char TutorialStep2[] = "tutorial_step_2";
inline constexpr char TutorialStep_3_1[] = "tutorial_step_3_1";
inline constexpr char TutorialStep_3_2[] = "tutorial_step_3_2";
inline constexpr char TutorialStep_3_3[] = "tutorial_step_3_3";
inline constexpr char GameScreenCounterTooltip[] = "game_screen_counter_tooltip";
inline constexpr char GameScreenCounterUncapturedTilesTooltip[] = "game_screen_counter_uncaptured_tiles_tooltip";
// The keys ending in `_new` are entries separate from `tutorial_step_3_1` and `tutorial_step_3_2`,
// so a change to one set does not reach the other.
inline constexpr char TutorialStep_3_1_New[] = "tutorial_step_3_1_new";
inline constexpr char TutorialStep_3_2_New[] = "tutorial_step_3_2_new";

namespace NoDefinitionError {
inline constexpr char Title[] = "game_screen_word_definition_error_popup_title";
inline constexpr char Description[] = "game_screen_word_definition_error_popup_body";
inline constexpr char Continue[] = "game_screen_word_definition_error_popup_button_continue";
}  // namespace NoDefinitionError

namespace RestartAreYouSure {
// `Title` and `Description` also exist in `NoDefinitionError` with other strings. Qualify them by
// namespace, for pulling both namespaces into one scope makes the bare names ambiguous.
inline constexpr char Title[] = "restart_popup_title";
inline constexpr char Description[] = "restart_popup_body";
inline constexpr char Yes[] = "restart_popup_button_yes";
inline constexpr char No[] = "restart_popup_button_no";
}  // namespace RestartAreYouSure

}  // namespace tessaly::game_screen::TessalyLocalizationKeys
