/*
 * Walks the whole app to a screen through the fixture's steps, so each scene begins by booting to
 * the menu. The match scenes store a prepared match and advance its record before the level
 * starts, because the level is to open on that state.
 */
#include <cerrno>

#include "base/files.h"
#include "gallery/gallery.h"
#include "gallery/mid_match.h"
#include "game/saving/match_profile_manager.h"
#include "support/app/feature_samples.h"
#include "support/game/match_driver.h"

namespace tessaly::test {

using game_screen::WinStatus;

GALLERY_SCENE(JourneyTest, app_menu) {
  BootToMenu(12);
}

GALLERY_SCENE(JourneyTest, app_menu_continue) {
  BootToMenu(12);
  StartLevel();
  PlayOneRound();
  LeaveMatch();
}

GALLERY_SCENE(JourneyTest, app_match) {
  BootToMenu(12);
  StoreNewMatch(MidMatchLevel());
  // The profile data is dereferenced unchecked, so a match has to be stored first.
  AdvanceToMidMatch(*Service<game::MatchProfileManager>().MatchProfileData());
  StartLevel();
  TapWord("wipe");
  RunSeconds(1);
}

// Only the match's file finds the disk full, so that nothing else logs a failed save.
GALLERY_SCENE(JourneyTest, app_match_storage_full) {
  BootToMenu(12);
  StoreNewMatch(MidMatchLevel());
  AdvanceToMidMatch(*Service<game::MatchProfileManager>().MatchProfileData());
  StartLevel();
  // Space runs out only after the level has started, so booting, storing and opening the match go
  // ahead as usual.
  SetFreeSpace(0);
  base::SetFileFaultHook([](base::FileOperation operation, const base::Path& path) {
    // Reading or removing the match's file still gives 0, as does any operation on another path.
    const bool changes = operation != base::FileOperation::Read && operation != base::FileOperation::Remove;
    return changes && path.string().find("matchprofile") != std::string::npos ? ENOSPC : 0;
  });
  PlayOneRound();
  AwaitScreen("storage_full_popup");
  // The hook stays until the popup is up, so the failure lasts through the round that brings it
  // about.
  base::SetFileFaultHook({});
  RunSeconds(1);
}

GALLERY_SCENE(JourneyTest, app_result_won) {
  BootToMenu(12);
  FinishLevel(WinStatus::Win);
  RunSeconds(0.2);
}

GALLERY_SCENE(JourneyTest, app_result_lost) {
  BootToMenu(12);
  FinishLevel(WinStatus::Lose);
}

GALLERY_SCENE(JourneyTest, app_result_tied) {
  BootToMenu(12);
  FinishLevel(WinStatus::Tie);
}

GALLERY_SCENE(JourneyTest, app_settings) {
  BootToMenu(12);
  OpenSettings();
}

GALLERY_SCENE(JourneyTest, app_about) {
  BootToMenu(12);
  OpenSettings();
  OpenAbout();
}

GALLERY_SCENE(JourneyTest, difficulty_sheet) {
  BootToMenu(12);
  OpenDifficultySheet(&FindNode("banners"));
  AwaitScreen("select_difficulty");
}

GALLERY_SCENE(FeatureSamples, app_menu_with_features) {
  BootToMenuWithFeatures();
  RunSeconds(2);
}

GALLERY_SCENE(FeatureSamples, app_result_with_widgets) {
  BootToMenuWithFeatures();
  FinishLevel(WinStatus::Lose);
  RunSeconds(3);
}

}  // namespace tessaly::test
