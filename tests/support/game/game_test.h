#pragma once

#include <gmock/gmock.h>

#include "support/game/game_services.h"
#include "support/game/match_driver.h"
#include "support/platform/platform_test.h"

namespace tessaly::test {

/// The native services, a local storage and the shipped assets. `Launch` adds the services of the word game, so that a
/// test can first prepare files or remote values.
class GameTest : public PlatformTest {
 public:
  GameTest();
  ~GameTest() override;

  /// With `installVersion`, as an install that first ran in that version; "1.1.9" plays the old rules.
  void Launch(const std::string& installVersion = {});
  /// Replaces the game's services by new ones, which know only what reached the files.
  void Relaunch();

  const std::shared_ptr<storage::LocalStorage>& Storage() const { return _storage; }
  static void FinishWrites();

  /// Each reported failure so far, as "module source reason object".
  std::vector<std::string> Problems();

 private:
  std::shared_ptr<storage::LocalStorage> _storage;
  std::optional<GameServices> _services;
};

}  // namespace tessaly::test
