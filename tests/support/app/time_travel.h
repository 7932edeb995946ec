#pragma once

#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "game/rules/game_mode.h"
#include "support/app/tournaments_journey.h"
#include "support/base/temp_folder.h"
#include "support/engine/stage.h"

namespace tessaly::test {

/// One player's season on the manual clock, from a fresh data folder: each timed feature played to its end by taps,
/// the clock moved between launches as `--now` would move it, and the game killed at least once in every chapter. A
/// second player, who only ever looked at the menu, lives the same season without playing. `TESSALY_JOURNEY_DEVICE`
/// names another device than the phone, for scripts/time-travel.
class TimeTravel : public TournamentsJourney {
 public:
  /// A step of the season. `missing` names what the game lacks for it; such a chapter is left out, and says why.
  struct Chapter {
    std::string_view name;
    void (TimeTravel::*play)();
    std::string_view missing;
  };

  /// In the order that they are played.
  static const std::vector<Chapter>& Chapters();
  /// Those whose `missing` is set.
  static std::vector<Chapter> WaitingChapters();

  /// From the calibration to the finish pop-up, the medal, and the next tournament in the banner.
  void PlayTournament();
  /// Every level of the map to its medals, then the postcard event that follows it.
  void PlayLiveOps();
  /// Every day of one month won, the cup window, and that month's cup.
  void PlayDailyChallengeMonth();
  /// The preparation event decorated to its last item, and award 3001.
  void PlayPreparationEvent();
  /// The player who never played: the time-is-up pop-ups a little after each end, and nothing two days later.
  void LiveIdleSeason();

  /// The awards window, in English and then in Arabic, holds every award that the chapters won.
  void ExpectAwardsWindowInEachLanguage();
  /// The data folder as it is now, launched as it stands and launched with every check taken out of its files, as the
  /// version before the checks wrote it: each feature reads the same from both, and nothing is reported. Leaves the
  /// game stopped, with the data folder as it was.
  void ExpectTheSameReadWithoutChecks();

 protected:
  ~TimeTravel() override;

  /// The first launch of both players, on the first day of the season.
  void BootOnce();
  /// Kills the game, moves the wall clock to `moment`, and boots it again.
  void KillAndTravelTo(base::DateTime moment);
  /// The awards that the awards window shows on both of its tabs, as a player scrolls them.
  std::set<std::uint32_t> AwardsInWindow();
  /// From the menu's banner, past the first visit's tutorial.
  void OpenLiveOpsScreen();
  /// From the menu's banner, past the first visit's tutorial.
  void OpenPreparationScreen();
  /// Runs until the menu takes input, closing with the back key, as a player would, each feature's pop-up that comes
  /// over it.
  void CloseMenuPopUps();
  /// Stores a match of that mode whose last word, `kLastWord`, wins it; the next start of a level of that mode
  /// continues it.
  void StageWinIn(game::GameMode mode);
  /// From the start of such a match to the window that follows its result.
  void WinStagedMatch();
  /// Runs until one of `screens` takes input, and gives it.
  std::string AwaitOneOf(const std::vector<std::string_view>& screens, double limit = 30);
  /// What each feature holds of the player's progress, as a text to compare: the profile, the tournament, the live-ops
  /// common progress and event, the daily months, the preparation event and the awards.
  static std::string StoredState();

  /// What the chapters won, for the awards window to show at the end.
  std::set<std::uint32_t> _won;
  /// The never-playing player's data, as it was after its first launch.
  TempFolder _idle;
  /// The end of a feature that the idle player saw, and the screen that it shows that player an hour later.
  struct End {
    std::string_view feature;
    base::DateTime at;
    std::string_view soonAfter;
  };
  std::vector<End> _ends;

 private:
  bool _isBooted = false;
  const Stage _stageBefore = CurrentStage();
};

}  // namespace tessaly::test
