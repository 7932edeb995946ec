#pragma once

#include <memory>

#include "base/event.h"
#include "events/core/records/master_config.h"
#include "events/toolkit/packages/common_event_packages_service.h"
#include "preparation_event/data/event_packages_data_controller.h"
#include "preparation_event/settings/items_settings.h"

namespace tessaly::preparation_event {

class PreparationEvent;
class EventPreparationSpritesSettings;

/// Fetches one event's banner, resources and levels packages in a fixed chain, keeps its packages record, accepts the
/// balance of the levels package and applies newer ones, keeps pending updates, and deletes it all when the event goes.
class PackagesController {
 public:
  using Reason = events::PackageCallbackReason;

  /// Each time a balance is accepted or replaced.
  base::Event<> LevelsValidated;
  /// At the end of a resources-and-levels load that somebody waits for.
  base::Event<Reason> ResourcesLoaded;

  explicit PackagesController(PreparationEvent& event);

  EventPackagesDataController& Data() const { return *_data; }
  bool IsLevelsValidated() const { return _isLevelsValidated; }
  /// The current package of that type is on disk in exactly its version.
  bool IsPackageDownloaded(events::EventPackageType type) const;
  bool AreResourcesAndLevelsLoaded() const {
    return IsPackageDownloaded(events::EventPackageType::Resources) &&
           IsPackageDownloaded(events::EventPackageType::Levels);
  }
  events::MasterConfigEventPackagePtr CurrentPackage(events::EventPackageType type) const;

  void DownloadBanner();
  void DownloadResources();
  /// Brings the pending banner, resources and localization updates in line with the configuration.
  void DownloadUpdates();
  bool TrySetBalance();
  /// Applies a levels update that arrived after the balance was set; once, when the event screen opens.
  bool TryUpdateBalance(const ItemSettingsList& fieldItems, const LightingSettingsList* fieldLighting,
                        const EventPreparationItemsSettings* vipItems, const EventPreparationSpritesSettings* icons);
  /// The decoded and checked balance of a levels package; a failure is reported and deletes the package's file.
  EventBalancePtr GetBalance(const events::MasterConfigEventPackagePtr& package);
  void RemovePackage(const events::MasterConfigEventPackagePtr& package);
  void Clear();

 private:
  void OnBannerDownloaded(Reason reason);
  void OnResourcesDownloaded(Reason reason);
  void DownloadLevels();
  void OnLevelsDownloaded(Reason reason);
  /// Requests the package unless that exact version is on disk; true when it is.
  bool Request(const events::MasterConfigEventPackagePtr& package, void (PackagesController::*onDone)(Reason),
               bool coldUpdateWhenOtherVersion);
  /// Sets the flag once while the event waits or runs, and reports the state again.
  void MarkLoaded(PreparationEventPackagesFlags flag);
  bool DownloadUpdate(events::EventPackageType type);
  bool TryUpdateBalance(const EventBalancePtr& balance, const events::MasterConfigEventPackagePtr& package,
                        bool& isEventCompleted);
  void AcceptBalance(EventBalancePtr balance);
  void ReportBalance(const events::MasterConfigEventPackage& package, platform::HandledExceptionReason reason,
                     std::string_view message);

  PreparationEvent& _event;
  events::ICommonEventPackagesService& _packages;
  std::shared_ptr<EventPackagesDataController> _data;
  bool _isLevelsValidated = false;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tessaly::preparation_event
