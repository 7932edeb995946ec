#pragma once

/// The names by which analytics, advertisements and the remote configuration know the shell. Those that only an earlier
/// layer uses are kept there.
namespace tessaly::shell::Constants {

namespace ScreenId {
inline constexpr char Splash[] = "splash_window";
inline constexpr char WinScreen[] = "win_screen";
inline constexpr char LooseScreen[] = "lose_screen";
inline constexpr char TieScreen[] = "tie_screen";
inline constexpr char GameScreen[] = "game_screen";
inline constexpr char Settings[] = "settings";
inline constexpr char About[] = "about";
inline constexpr char MainScreen[] = "main_screen";
inline constexpr char SelectDifficulty[] = "select_difficulty";
}  // namespace ScreenId

namespace AdsPlacements {
inline constexpr char GameStartInterstitial[] = "game_start";
inline constexpr char GameContinueInterstitial[] = "game_continue";
inline constexpr char GameRestartInterstitial[] = "game_restart";
inline constexpr char GameWinInterstitial[] = "game_over";
inline constexpr char GameHintRewarded[] = "game_hint";
inline constexpr char GameScreenBanner[] = "bottom";
}  // namespace AdsPlacements

namespace Localization {
inline constexpr char WinScreenNextLevelTitleKey[] = "win_screen_next_level";
inline constexpr char WinScreenMainTitleKey[] = "win_screen_main";
inline constexpr char WinScreenContinueTitleKey[] = "win_screen_continue";
}  // namespace Localization

/// Keys of the remote configuration.
namespace ExtendedParams {
inline constexpr char MainMenuTimeout[] = "main_menu_timeout";
inline constexpr int MainMenuTimeoutDefaultSeconds = 900;
inline constexpr char HintRewaredKey[] = "hint_reward";
inline constexpr int HintRewardedConfigMinValue = 1;
inline constexpr int HintRewardedConfigMaxValue = 99;
}  // namespace ExtendedParams

namespace Deeplinks {
inline constexpr char DeepLinkUniversal[] = "davarudeduzevor://universal";
inline constexpr char DeepLinkLiveops[] = "davarudeduzevor://liveops";
}  // namespace Deeplinks

}  // namespace tessaly::shell::Constants
