/*
 * Supplies the factories from which the tournaments' root builds its UI controller, awards
 * controller and resource loader. Each factory receives the root when it is called, so nothing is
 * created here beyond the functions themselves.
 */
#include "tournaments/ui/tournaments_ui_parts.h"

#include "engine/device/device.h"
#include "presentation/localization/localization_controller.h"
#include "tournaments/backend/tournaments_resource_loader.h"
#include "tournaments/ui/tournaments_awards_controller.h"
#include "tournaments/ui/tournaments_deep_link_controller.h"
#include "tournaments/ui/tournaments_localization_controller.h"
#include "tournaments/ui/tournaments_ui_controller.h"
#include "tournaments/ui/tournaments_windows.h"

namespace tessaly::tournaments {

namespace {
// Any kind of connection counts; this reads the device's state and does not contact a server.
bool IsOnline() {
  return engine::Device::Reachability() != engine::NetworkReachability::NotReachable;
}
}  // namespace

TournamentsParts MakeTournamentsUiParts() {
  TournamentsParts parts;
  parts.makeUiController = [](TournamentsController& root) -> std::shared_ptr<ITournamentsUiController> {
    auto ui = std::make_shared<TournamentsUiController>(
        root, std::make_shared<TournamentsWindows>(root, root.Services()), IsOnline);
    auto links = std::make_shared<TournamentsDeepLinkController>(*ui);
    // The handler shares ownership of the link controller, but that controller only refers to
    // `ui`. Whoever holds the returned controller must keep it alive for as long as the handler
    // may be called.
    root.deepLinkHandler = [links](const std::string& link) { return links->OpenTournamentsScreenFromDeeplink(link); };
    return ui;
  };
  parts.makeAwardsController = [](TournamentsController& root) -> std::shared_ptr<ITournamentsAwardsController> {
    return std::make_shared<TournamentsAwardsController>(root);
  };
  parts.makeResourceLoader = [](TournamentsController& root) -> std::shared_ptr<ITournamentsResourceLoader> {
    auto loader = std::make_shared<TournamentsResourceLoader>(root);
    // The texts follow the installed bundle; the screens are added to each windows manager as it is fetched.
    if (const auto texts = root.Services()->Localization()) {
      // The subscription's copy keeps this object alive. The null windows manager limits it to
      // texts.
      auto localization = std::make_shared<TournamentsLocalizationController>(texts, nullptr);
      loader->BundleData.Installed.Subscribe(
          [localization](const TournamentsBundleData* bundle) { localization->Install(bundle); });
    }
    return loader;
  };
  return parts;
}

}  // namespace tessaly::tournaments
