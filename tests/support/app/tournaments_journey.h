#pragma once

#include <string_view>

#include "support/app/journey_test.h"

namespace tessaly::test {

/// The steps of a player through the tournaments, from a fresh data folder against the stand-in server.
class TournamentsJourney : public JourneyTest {
 public:
  /// Has the stand-in server rank the best single game too, with its medals, from its next reply on.
  void ServeTheBestGameBoard();
  /// Boots to the menu, without the rating prompt that would also come after the third win, and waits for the banner.
  void BootToTournaments();
  /// Wins the three calibration games, and waits for the pop-up that says so over the result.
  void Qualify();
  /// The tutorial comes over the first tournament screen: its button turns the three pages and then closes it.
  void CloseTutorial(std::string_view beneath);
  /// Swipes the menu's carousel to the tournaments banner, and taps it.
  void TapBanner();
  /// From the pop-up after the third win: back to the menu, then the banner's board, past the tutorial.
  void OpenBoardAfterQualifying();
};

}  // namespace tessaly::test
