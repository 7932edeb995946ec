// A link that arrives while the menu shows, with every feature that the application has registered for links.

#include "fuzz/support/running.h"
#include "fuzz/support/target.h"
#include "shell/constants.h"
#include "shell/deeplinks/deeplink_handler.h"
#include "support/app/app_test.h"

namespace tessaly::fuzz {
namespace {

struct Menu : test::AppTest {
  Menu() { BootToMenu(30); }
};

}  // namespace

Seeds MakeSeeds() {
  return {base::ToBytes("tessaly://daily_challenge?date=2026-06-15"), base::ToBytes("https://example.test/a%20b#c")};
}

void Fuzz(base::ByteView input) {
  auto& menu = Running<Menu>();
  std::string obstacle;
  Check(shell::DeeplinkHandler::CanOpenDeepLinkOnMainScene(obstacle), "the menu takes links");
  if (!Menu::Service<shell::DeeplinkHandler>().ProcessDeeplink(std::string(base::AsText(input)))) return;
  menu.RunSeconds(2);
  menu.Relaunch();
  menu.AwaitScreen(shell::Constants::ScreenId::MainScreen);
}

}  // namespace tessaly::fuzz
