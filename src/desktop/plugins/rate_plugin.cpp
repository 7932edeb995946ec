// Rating: a notice takes the place of the store's dialog and of its page.

#include "desktop/plugins/common/ignored_calls.h"
#include "desktop/plugins/common/messenger.h"
#include "desktop/plugins/plugins.h"
#include "desktop/plugins/screens/overlay.h"
#include "engine/native/native_classes.h"

namespace tessaly::desktop {

void InstallRatePlugin() {
  const auto dialog = engine::RegisterNativeClass("com.zorvane.rate.engine.RateDialogPlugin");
  IgnoreCalls(*dialog, {"RateInit"});
  // "shown" goes out before the overlay opens and "closed" from its end handler, which runs in a
  // later frame, so the two cannot change places. The call itself returns true while the notice is
  // still up.
  dialog->Define("RateDialogShow", [](const std::string& /*options*/) {
    SendMessage("ZRDialogStateChanged", StateData("shown"));
    Overlay::Show("store", [](Overlay::End) { SendMessage("ZRDialogStateChanged", StateData("closed")); });
    return true;
  });

  const auto helper = engine::RegisterNativeClass("com.zorvane.engine.RateUsHelper");
  // These two pass no end handler, so the game gets no message when the notice closes.
  helper->Define("ShowRateUsDialog", [] { Overlay::Show("store"); });
  helper->Define("OpenAppInPlayStore", [](const std::string& /*package*/) { Overlay::Show("store"); });
}

}  // namespace tessaly::desktop
