#pragma once

#include <memory>

namespace tessaly::events {

class SubControllerPackages;
class SubControllerUi;
class SubControllerLocalization;
class SubControllerThemes;
class SubControllerStartConditions;
class SubControllerAwards;
class SubControllerRewards;
class SubControllerClient;

/// What every event type gets of the framework: the eight sub-controllers it may use. They live as long as the events
/// controller, which is the whole run.
struct EventInitializationData {
  std::shared_ptr<SubControllerPackages> Packages;
  std::shared_ptr<SubControllerUi> Ui;
  std::shared_ptr<SubControllerLocalization> Localization;
  std::shared_ptr<SubControllerThemes> Themes;
  std::shared_ptr<SubControllerStartConditions> StartConditions;
  std::shared_ptr<SubControllerAwards> Awards;
  std::shared_ptr<SubControllerRewards> Rewards;
  std::shared_ptr<SubControllerClient> Client;
};

}  // namespace tessaly::events
