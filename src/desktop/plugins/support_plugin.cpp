// Support: a help page in place of every screen, and never an unread message.

#include "desktop/plugins/common/ignored_calls.h"
#include "desktop/plugins/common/messenger.h"
#include "desktop/plugins/plugins.h"
#include "desktop/plugins/screens/overlay.h"
#include "engine/native/native_classes.h"
#include "engine/scene/application.h"

namespace tessaly::desktop {
namespace {

/// On a phone the screen is another activity, and the game knows that it has closed only by regaining the focus.
void ReturnFocus(Overlay::End) {
  engine::Application& application = engine::Application::Current();
  application.SetFocused(false);
  application.SetFocused(true);
}

}  // namespace

void InstallSupportPlugin() {
  const auto plugin = engine::RegisterNativeClass("com.zorvane.wrappers.ZendeskUtils");
  IgnoreCalls(*plugin, {"Initialize", "SendTicketWithoutUI"});
  plugin->Define("CheckTickets", [] { SendMessage("ZTicketsCountUpdated", "0"); });
  for (const char* screen : {"ShowHelpCenter", "ShowUserTickets", "StartNewRequest"}) {
    plugin->Define(screen, [](const std::string& /*fields*/) { Overlay::Show("help", ReturnFocus); });
  }
}

}  // namespace tessaly::desktop
