#pragma once

#include "game/rules/game_constants.h"
#include "support/game/game_services.h"
#include "support/game_screen/hud_test.h"
#include "support/game_screen/match_host.h"
#include "support/game_screen/match_player.h"

namespace tessaly::game {
struct MatchProfileData;
}

namespace tessaly::test {

/// Levels as lines of a balance.
namespace Levels {
inline constexpr std::string_view kTutorial = "thompandlescurbgewayfiksl,,,20,3,0";
inline constexpr std::string_view kPlain = "thompandlescurbgewayfiksl,,,60,3,0";
inline constexpr std::string_view kSmall = "stareplindgocaumhets,,,25,3,0";
inline constexpr std::string_view kLarge = "uncopyrightablesdeimatrowsenlkfieavt,,,120,3,1";
}  // namespace Levels

/// A match on screen, in a `MatchHost`, with every service it needs. The functions of `match_player.h` play it.
///
///     StartMatch(Levels::kPlain);
///     PlayWord("roll");
class MatchTest : public HudTest {
 public:
  ~MatchTest() override;

  /// Starts the game's services, for a player who has seen every tutorial. `StartMatch` does it when the test has not.
  /// An install of "1.1.9" plays the old rules.
  void Launch(const std::string& installVersion = {});
  /// Makes every tutorial due again.
  void ForgetTutorials();

  /// Stores a new match and opens it.
  MatchHost& StartMatch(std::string_view level, game::PlayerId firstPlayer = game::GameConstants::Player1Id);
  /// Stores a new match, whose record a test may change before `OpenStoredMatch`.
  game::MatchProfileData& StoreMatch(std::string_view level,
                                     game::PlayerId firstPlayer = game::GameConstants::Player1Id);
  /// Returns when the first turn has begun.
  MatchHost& OpenStoredMatch(bool isTutorialLevel = false);
  /// Returns as soon as the window is built.
  MatchHost& BeginToOpenMatch(bool isTutorialLevel = false);
  void CloseMatch();
  /// Closes the match without saving, and replaces the services by ones that know only what reached the files.
  void Relaunch();

  MatchHost& Window() { return *_host; }

 private:
  void MarkTutorials(bool areDone);

  std::shared_ptr<storage::LocalStorage> _storage;
  std::optional<GameServices> _services;
  base::Ref<MatchHost> _host;
};

}  // namespace tessaly::test
