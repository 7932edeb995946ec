/*
 * Plays the level of one calendar day: the day is asked of the level sender whenever it is needed,
 * and the board comes from the month's package or else from the ladder. The start, the end and the
 * leaving of a level are reported to that sender. A level's end sets `_reportedProgress`, which
 * the win and lose screens then show, so the end handlers must run before those screens open. A
 * back click from the game screen leaves a flag that helps to choose where the player returns.
 */
#include "shell/modes/strategies/daily_challenge_game_mode_strategy.h"

#include <utility>

#include "daily_challenge/content/day_boards.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "shell/modes/level_boards.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::shell {

using base::DateTime;
using daily_challenge::PlayClickSource;
using daily_challenge::ShowCalendarPlacement;

// The sender and the screens are taken from the facade once, so it must not be null. The
// initializers read `_facade`, which is declared before them and so already set, and not the
// parameter, which has been moved from.
DailyChallengeGameModeStrategy::DailyChallengeGameModeStrategy(std::shared_ptr<IDailyChallengeFacade> facade)
    : _facade(std::move(facade)), _sender(_facade->DailyChallengeAppStateSender()), _screens(_facade->Screens()) {}

bool DailyChallengeGameModeStrategy::LoadNewGame(const IGameData& gameData) {
  // Read once, so that the package's name, the line looked up in it and the label given to the
  // board all speak of the same day.
  const DateTime day = Date();
  const base::Ref<daily_challenge::DailyChallengeController> controller = _facade->DailyChallengeController();
  const std::string boards =
      controller ? controller->GetResourceString(day, daily_challenge::MonthBoardsResourceName(day.Month(), day.Year()))
                 : std::string();
  const std::optional<std::string> line = daily_challenge::DayBoardLine(day, boards);
  // Two steps may come up empty, the day's line and the board read from it; either way the load
  // falls through to the ladder's level.
  if (const auto board = line ? ReadBoardLine(*line, "dc", day.ToString("dd.MM.yyyy")) : std::nullopt) {
    StartMatch(*board, gameData);
    return true;
  }
  return BaseGameModeStrategy::LoadNewGame(gameData);
}

void DailyChallengeGameModeStrategy::OnLevelStarted(const GameDataPtr& gameData) {
  // Null for data of another kind. The title is then empty, but the reports go on, since they need
  // only the sender's date.
  _gameData = std::dynamic_pointer_cast<DailyChallengeGameData>(gameData);
  _sender->OnLevelStarted(Date(), Progress(), _sender->PlayClickSource());
  BaseGameModeStrategy::OnLevelStarted(gameData);
}

void DailyChallengeGameModeStrategy::OnLevelCompleted(const GameDataPtr& gameData) {
  // The match, and with it its progress, is deleted before the result screen opens.
  _reportedProgress = 1;
  _sender->OnLevelCompleted(Date(), Progress());
  BaseGameModeStrategy::OnLevelCompleted(gameData);
}

void DailyChallengeGameModeStrategy::OnLevelFailed(const GameDataPtr& gameData) {
  // Taken once, so that the sender and the lose screen get the same figure: a loss at 0.4 is
  // reported as 0.4 and shown as 0.4.
  _reportedProgress = Progress();
  _sender->OnLevelFailed(Date(), _reportedProgress);
  BaseGameModeStrategy::OnLevelFailed(gameData);
}

void DailyChallengeGameModeStrategy::OnGameScreenBackClick(const GameDataPtr& /*gameData*/) {
  // Stays set until the next main screen takes it, unless a win or lose screen or a request for
  // the main menu clears it first.
  _isBackFromGameScreen = true;
  _sender->OnLevelProgressChanged(Date(), Progress());
}

DailyResultScreen DailyChallengeGameModeStrategy::PrepareResultScreen() {
  // A level that has reached its end was not left by the back button, so an earlier click must not
  // count as a return from the game.
  _isBackFromGameScreen = false;
  _sender->OnLevelProgressChanged(Date(), Progress());

  DailyResultScreen screen;
  screen.Month = Date();
  screen.OnCalendar = base::Guard(this, &DailyChallengeGameModeStrategy::OpenCalendarWindow);
  screen.Widgets = GetWidgetList();
  screen.Progress = _reportedProgress;
  return screen;
}

void DailyChallengeGameModeStrategy::OpenWinScreen(ui::IWindowsManager& windows, const GameDataPtr& /*gameData*/,
                                                   const Result& /*result*/) {
  DailyResultScreen screen = PrepareResultScreen();
  if (_screens->UseCustomImageForDays()) {
    screen.NeedParticles = true;
    // The picture arrives through a callback, so the lambda owns a copy of the screen and checks
    // its reference to the windows before using it. The copy inside is needed because captured
    // values are const there.
    const auto open = [this, screen,
                       manager = base::Ref<ui::IWindowsManager>(&windows)](base::Ref<engine::Sprite> picture) {
      DailyResultScreen withPicture = screen;
      withPicture.ImageSprite = std::move(picture);
      if (manager) _screens->OpenImageWinScreen(*manager, std::move(withPicture));
    };
    _screens->GetWinScreenLevelPreview(Date(), base::Guard(this, open));
  } else {
    // The exact comparison works because a win stores the literal 1.
    screen.NeedParticles = screen.NeedHideAnimation = _reportedProgress == 1;
    _screens->OpenWinScreen(windows, std::move(screen));
  }
  OpenRateUs();
}

void DailyChallengeGameModeStrategy::OpenLooseScreen(ui::IWindowsManager& windows, const GameDataPtr& /*gameData*/,
                                                     const Result& /*result*/) {
  DailyResultScreen screen = PrepareResultScreen();
  screen.OnRestart = base::Guard(this, &DailyChallengeGameModeStrategy::RestartAfterLose);
  screen.OnCheckForRestart = [] { return true; };
  _screens->OpenLoseScreen(windows, std::move(screen));
}

void DailyChallengeGameModeStrategy::OpenMainScreen(ui::IWindowsManager& windows) {
  // Taken and cleared in one step, so that one back click affects one main screen. With the
  // `win_screen` placement and no banner click, a set flag opens the calendar as `game_screen`,
  // and a clear one opens the shared main screen.
  const bool isBack = std::exchange(_isBackFromGameScreen, false);
  const ShowCalendarPlacement placement = _screens->ActualPlacement();
  if (placement == ShowCalendarPlacement::banner || (placement == ShowCalendarPlacement::win_screen && !isBack) ||
      _sender->PlayClickSource() == PlayClickSource::banner) {
    BaseGameModeStrategy::OpenMainScreen(windows);
  } else {
    _facade->OpenCalendar(isBack ? ShowCalendarPlacement::game_screen : ShowCalendarPlacement::start_screen);
  }
}

void DailyChallengeGameModeStrategy::OpenCalendarWindow(const StarCorners& starCorners) {
  _screens->OpenCalendar(starCorners, ShowCalendarPlacement::win_screen);
}

std::optional<BaseGameModeStrategy::LevelOffer> DailyChallengeGameModeStrategy::OfferedLevel(
    const GameDataPtr& /*gameData*/, const Result& result) const {
  if (result.IsWin()) return std::nullopt;
  // The date is fixed when the offer is made, and the lambda holds the sender itself, so the
  // button starts this same day even if the sender's current date has changed since.
  return LevelOffer{result.Level, [sender = _sender, date = Date()] {
                      sender->RequestLevelStart(date, /*progress=*/0, PlayClickSource::lose_screen, /*isLocal=*/false);
                    }};
}

void DailyChallengeGameModeStrategy::RestartAfterLose() {
  _sender->RequestLevelStart(Date(), Progress(), PlayClickSource::lose_screen, /*isLocal=*/false);
}

}  // namespace tessaly::shell
