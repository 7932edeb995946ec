#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "base/event.h"
#include "base/object.h"
#include "base/ref.h"
#include "engine/scene/asset.h"
#include "events/framework/records/master_config.h"
#include "events/packages/common_event_packages_service.h"
#include "preparation_event/data/event_packages_data_controller.h"
#include "preparation_event/settings/items_settings.h"
#include "ui/feature_data/feature_themes.h"

namespace tessaly::engine {
class Template;
}

namespace tessaly::ui {
class AbstractWidgetController;
}

namespace tessaly::preparation_event {

class PreparationEvent;
class EventPreparationBannerData;
class EventPreparationData;
class EventPreparationSpritesSettings;

/// Fetches one event's banner, resources and levels packages in a fixed chain, keeps its packages record, accepts the
/// balance of the levels package and applies newer ones, keeps pending updates, and deletes it all when the event goes.
class PackagesController : public base::Object {
 public:
  using Reason = events::PackageCallbackReason;

  /// Each time a balance is accepted or replaced.
  base::Event<> LevelsValidated;
  /// At the end of a resources-and-levels load that somebody waits for.
  base::Event<Reason> ResourcesLoaded;

  explicit PackagesController(PreparationEvent& event);

  EventPackagesDataController& Data() const { return *_data; }
  /// A balance has been accepted: in this run, or in an earlier one and found in the record by `TrySetBalance`.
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

  /// The current package of that type when exactly its version is on disk.
  events::MasterConfigEventPackagePtr GetDownloadedPackage(events::EventPackageType type) const;
  /// A checked settings asset of a downloaded package. A missing or invalid one is reported, and the package's file
  /// is deleted so that the next chain fetches it again.
  template <class T>
  base::Ref<T> GetSettings(events::EventPackageType type, std::string_view name,
                           events::MasterConfigEventPackagePtr& package) {
    base::Ref<T> asset = GetPackageAsset<T>(type, name, package);
    if (!package) return {};
    std::string error;
    if (asset && !asset->IsDataValid(error)) {
      ReportAsset(*package, platform::HandledExceptionReason::invalid_value, name, error);
      asset = {};
    }
    if (!asset) RemovePackage(package);
    return asset;
  }
  /// An asset of a downloaded package, unchecked; a missing one is reported.
  template <class T>
  base::Ref<T> GetPackageAsset(events::EventPackageType type, std::string_view name,
                               events::MasterConfigEventPackagePtr& package) {
    package = GetDownloadedPackage(type);
    if (!package) return {};
    base::Ref<T> asset = dynamic_cast<T*>(LoadAsset(*package, name).Get());
    if (!asset) ReportAsset(*package, platform::HandledExceptionReason::no_data, name, {});
    return asset;
  }
  /// The resources package's data, once the balance is ready.
  base::Ref<EventPreparationData> GetResourcesData();
  /// Registers the source package's texts, colours or sounds for the event; true when they are registered.
  bool TryAddLocalizationSettings(events::EventPackageType source);
  bool TryAddThemesSettings(events::EventPackageType source);
  bool TryAddSoundSettings(events::EventPackageType source);
  /// The promo or the default win-screen widget template of the downloaded resources package.
  base::Ref<ui::AbstractWidgetController> GetWidget(bool promo);
  /// The banner package's data, once the balance is ready and its banner suits the balance.
  base::Ref<EventPreparationBannerData> GetBannerData(bool isTablet);

 private:
  /// Runs `read`; what it makes outlasts an open event screen.
  void KeepMadeBy(const std::function<void()>& read);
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
  /// "event_id:{0}", or "event_id:{0}. error: {1}" with an error.
  void ReportAsset(const events::MasterConfigEventPackage& package, platform::HandledExceptionReason reason,
                   std::string_view name, std::string_view error);
  base::Ref<engine::Asset> LoadAsset(const events::MasterConfigEventPackage& package, std::string_view name);

  /// Package id and version.
  using ResourcesVersion = std::pair<std::uint32_t, std::uint32_t>;

  /// A win-screen widget template, as read from one version of the resources package.
  struct WidgetTemplate {
    base::Ref<engine::Template> widgetTemplate;
    std::optional<ResourcesVersion> version;
  };

  /// A package's colours, as read from one version of it.
  struct ReadThemes {
    base::Ref<ui::FeatureThemes> themes;
    std::optional<ResourcesVersion> version;
  };

  PreparationEvent& _event;
  events::ICommonEventPackagesService& _packages;
  base::Ref<EventPreparationData> _resourcesData;
  std::optional<ResourcesVersion> _resourcesVersion;
  /// The banner package's data, read from the version that `_bannerVersion` names.
  base::Ref<EventPreparationBannerData> _bannerData;
  std::optional<ResourcesVersion> _bannerVersion;
  /// The banner package's, then the resources package's.
  std::array<ReadThemes, 2> _themes;
  /// The default widget's, then the promo widget's.
  std::array<WidgetTemplate, 2> _widgetTemplates;
  std::shared_ptr<EventPackagesDataController> _data;
  bool _isLevelsValidated = false;
};

}  // namespace tessaly::preparation_event
