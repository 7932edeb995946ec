// The preparation event's screen in the whole application, on spoiled replies of the events backend: the master config,
// which holds each event's specific data, or the levels package, which holds its balance. Once the balance is set, the
// screen is opened as the banner opens it, and checks the balance against the items of its field before it shows.

#include "base/files.h"
#include "core/utils/application_utils.h"
#include "fuzz/support/running.h"
#include "fuzz/support/tampering_server.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/data/event_packages_data_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/sub_controllers/event_preparation_sub_controller_ui.h"
#include "support/app/preparation_journey.h"

namespace tessaly::fuzz {
namespace {

using test::PreparationJourney;

struct Player : PreparationJourney {
  /// Far enough into the game for the event to start.
  static constexpr int kLevel = 200;

  Player() { BootToMenu(kLevel); }

  static bool IsBalanceReady() {
    const auto event = Event();
    return event && event->Packages().Data().IsBalanceReady();
  }

  /// A start on a data folder without the features' files, with the replies of the backend as `serve` sets them from
  /// the next frame on, until the balance is set or the package chain has given up.
  void StartAfresh(const std::function<void()>& serve) {
    Restart();
    base::RemoveFolder(core::ApplicationUtils::OpsSaveDirectory());
    base::RemoveFolder(core::ApplicationUtils::OpsResources());
    Launch();
    serve();
    AwaitMenuAt(kLevel);
    for (int second = 0; second < 20 && !IsBalanceReady(); ++second) RunSeconds(1);
  }

  /// As the banner opens the screen; then back to the menu.
  bool OpenAndLeave() {
    if (!IsBalanceReady()) return false;
    const bool isOpened = Controller().Ui().OpenEventScreen(Event()->EventId(), "banner");
    RunSeconds(3);
    for (int back = 0; back < 3 && ActiveScreen() != "main_screen"; ++back) {
      Windows().Back();
      RunSeconds(1);
    }
    return isOpened;
  }

  TamperingServer server{Backend(), {"/events/api/v2/event_core", "_levels"}};
};

}  // namespace

Seeds MakeSeeds() {
  auto& player = Running<Player>();
  Seeds seeds;
  player.StartAfresh([&] { player.server.Record(seeds); });
  Check(Player::IsBalanceReady(), "the true replies set the event's balance");
  Check(player.OpenAndLeave(), "on the true replies the screen opens");
  Check(seeds.size() >= 2, "the true replies are the master config and the levels package");
  return seeds;
}

void Fuzz(base::ByteView input) {
  auto& player = Running<Player>();
  player.StartAfresh([&] { player.server.Tamper(input); });
  player.OpenAndLeave();
}

}  // namespace tessaly::fuzz
