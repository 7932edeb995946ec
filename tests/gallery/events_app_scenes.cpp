#include "base/files.h"
#include "events/framework/paths/path_files_utils.h"
#include "gallery/gallery.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/view/event_preparation_banner.h"
#include "support/app/preparation_journey.h"
#include "support/engine/pointer.h"

namespace tessaly::test {
namespace {

// The framework's shared screens over the menu, as a player meets them on pressing the event's banner while the
// edition's resources are not on the device.
class EventsAppScene : public PreparationJourney {
 protected:
  void BootOfflineWithoutResources() {
    BootToMenu();
    AwaitBanner();
    for (const auto& path : base::ListFiles(events::PathFilesUtils::GetRootDirectoryDownloadable() / "packages-save")) {
      if (path.filename().string().starts_with("2_")) std::filesystem::remove(path);
    }
    Options.isOffline = true;
    Relaunch();
    AwaitBanner();
  }
  void PressBanner() {
    BringBannerIntoView();
    Tap(*Banner()->PlayButton());
  }
};

// Offline: nothing can be fetched, and the alert says so.
GALLERY_SCENE(EventsAppScene, events_banner_no_internet) {
  BootOfflineWithoutResources();
  PressBanner();
  AwaitScreen("no_internet_popup");
  RunSeconds(1);
}

// Online: the loading screen covers the fetch.
GALLERY_SCENE(EventsAppScene, events_banner_loading) {
  BootToMenu();
  AwaitBanner();
  preparation_event::PackagesController& packages = Event()->Packages();
  packages.RemovePackage(packages.CurrentPackage(events::EventPackageType::Resources));
  PressBanner();
  RunSeconds(0.5);
}

}  // namespace
}  // namespace tessaly::test
