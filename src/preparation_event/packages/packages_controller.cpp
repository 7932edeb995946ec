/*
 * Downloads an event's packages one after another, banner, then resources, then levels, and turns
 * the levels package into the balance the event plays by. Each finished step starts the next, and
 * `ResourcesLoaded` is raised when the resources fail or when the levels step ends. The saved data
 * keep two lists, the packages in use and the updates waiting beside them, plus flags that say
 * what was loaded and whether a balance was taken. The getters read settings, widgets and colours
 * from downloaded packages and cache them by package id and update time. Content that fails
 * validation makes its package be rejected together with what was cached from it.
 */
#include "preparation_event/packages/packages_controller.h"

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "ui/widgets/abstract_widget_controller.h"

#include "base/enum_names.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/guard.h"
#include "events/framework/records/master_config_ext.h"
#include "preparation_event/analytics/event_preparation_analytics.h"
#include "preparation_event/controller/i_event_preparation_adapter.h"
#include "preparation_event/data/preparation_data_files.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/event_preparation_package_data.h"
#include "preparation_event/packages/packages_validator.h"
#include "preparation_event/records/containers.h"
#include "preparation_event/rules/balance_update.h"
#include "preparation_event/view/event_preparation_banner.h"
#include "presentation/localization/files/authored_files.h"
#include "presentation/sound/sound_engine_settings.h"
#include "storage/serializer/generated.h"
#include "ui/feature_data/feature_themes.h"

namespace tessaly::preparation_event {

using enum PreparationEventState;
using events::EventPackageType;
using events::MasterConfigEventPackageExt;
using Reason = events::PackageCallbackReason;

namespace {

// The load flags and the state reports that go with them are written only in these two states.
bool IsWaitingOrActive(const PreparationEvent& event) {
  return event.State() == Wait || event.State() == Active;
}

}  // namespace

// Both services are dereferenced here, so the event must have them before it makes this
// controller. `_event` and `_packages` are references and have to outlive it.
PackagesController::PackagesController(PreparationEvent& event)
    : _event(event), _packages(*event.Services().packages), _data(event.Services().files->Packages(event.EventId())) {}

// Looks in the saved list of packages in use, not in the config, which may already name a newer
// version. Null when the list has no package of the type.
events::MasterConfigEventPackagePtr PackagesController::CurrentPackage(EventPackageType type) const {
  return MasterConfigEventPackageExt::GetPackage(_data->PackagesCurrent(), type);
}

bool PackagesController::IsPackageDownloaded(EventPackageType type) const {
  const events::MasterConfigEventPackagePtr package = CurrentPackage(type);
  return package && _packages.IsPackageDownloaded(package, true);
}

// Returns true when the package is already there. `onDone` is not called in that case, so the
// caller has to carry on by itself. False means that a download was requested and `onDone` gets
// its result.
bool PackagesController::Request(const events::MasterConfigEventPackagePtr& package,
                                 void (PackagesController::*onDone)(Reason), bool coldUpdateWhenOtherVersion) {
  if (_packages.IsPackageDownloaded(package, true)) return true;
  // A request still open for this package is dropped before a new one is made.
  _packages.AbortDownloadPackage(package);
  // Having some other version of the package makes the download a cold update, if the caller
  // allows it. The banner and resources steps do, the levels step does not.
  const bool coldUpdate = coldUpdateWhenOtherVersion && _packages.IsPackageDownloaded(package, false);
  _packages.RequestDownloadPackage(package, base::Guard(this, onDone), _event.AnalyticsMeta(), coldUpdate, false);
  return false;
}

// Sets the flag and reports the state once per flag: a repeated call finds the flag set and
// returns. This matters because the download steps run their success handlers again for packages
// that are already on the device.
void PackagesController::MarkLoaded(PreparationEventPackagesFlags flag) {
  if (!IsWaitingOrActive(_event) || _data->Flag(flag)) return;
  _data->SetFlag(flag, true);
  _event.ReportState(false);
}

void PackagesController::DownloadBanner() {
  const events::MasterConfigEventPackagePtr banner = CurrentPackage(EventPackageType::Banner);
  if (!banner) return;
  // A banner that is already on the device goes through the same handler as a fresh one, so the
  // chain moves on to the resources either way.
  if (Request(banner, &PackagesController::OnBannerDownloaded, true)) OnBannerDownloaded(Reason::Success);
}

void PackagesController::OnBannerDownloaded(Reason reason) {
  if (reason != Reason::Success) return;
  MarkLoaded(PreparationEventPackagesFlags::BannerLoaded);
  if (_event.Services().requestShowBanner) _event.Services().requestShowBanner(_event);
  DownloadResources();
}

void PackagesController::DownloadResources() {
  const events::MasterConfigEventPackagePtr resources = CurrentPackage(EventPackageType::Resources);
  if (!resources) return;
  if (Request(resources, &PackagesController::OnResourcesDownloaded, true)) OnResourcesDownloaded(Reason::Success);
}

// A failure is announced at once, because the levels step will not run. A success is not announced
// yet: `DownloadLevels` goes on and raises the event at its end.
void PackagesController::OnResourcesDownloaded(Reason reason) {
  if (reason != Reason::Success) {
    ResourcesLoaded.Raise(reason);
    return;
  }
  MarkLoaded(PreparationEventPackagesFlags::ResourcesLoaded);
  if (_event.Services().requestShowBanner) _event.Services().requestShowBanner(_event);
  DownloadLevels();
}

// Takes the levels package from the config, unlike the banner and resources steps, which use the
// saved list. A changed config therefore replaces the levels in use directly, without passing
// through the list of updates.
void PackagesController::DownloadLevels() {
  const events::MasterConfigEventPackagePtr configured =
      MasterConfigEventPackageExt::GetPackage(_event.Config().Packages, EventPackageType::Levels);
  if (!configured) return;
  const events::MasterConfigEventPackagePtr current = CurrentPackage(EventPackageType::Levels);
  // Compares the id only: the same package with a newer update time is not removed here.
  if (current && current->PackageId != configured->PackageId) {
    _packages.AbortDownloadPackage(current);
    _packages.RemovePackage(current);
  }
  std::vector<events::MasterConfigEventPackagePtr>& packages = _data->PackagesCurrent();
  // Clears out every levels entry before adding the configured one, so the list ends up with
  // exactly one. Null entries are left alone.
  std::erase_if(packages, [](const auto& package) {
    return package && package->PackageType == static_cast<std::uint32_t>(EventPackageType::Levels);
  });
  packages.push_back(configured);
  // The list has to name the configured package before the request below, since `TrySetBalance`
  // finds its package through `CurrentPackage`.
  _data->SaveAsync();
  if (!Request(configured, &PackagesController::OnLevelsDownloaded, false)) return;
  Reason result = Reason::Success;
  // The balance is read right away only for an active event. In any other state the levels count
  // as loaded, and their contents are not looked at here.
  if (_event.State() == Active && !TrySetBalance()) result = Reason::Error;
  ResourcesLoaded.Raise(result);
}

void PackagesController::OnLevelsDownloaded(Reason reason) {
  if (reason == Reason::Success) {
    // A balance is already in play, so the new one is not applied here. The flag leaves it to the
    // `TryUpdateBalance` that takes the field's items, which can check it against them.
    if (_data->Flag(PreparationEventPackagesFlags::BalanceSet)) {
      _data->SetFlag(PreparationEventPackagesFlags::NeedUpdateBalance, true);
    } else if (_event.State() == Active && !TrySetBalance()) {
      reason = Reason::Error;
    }
  }
  // The reason may have become an error above, when the download succeeded but its balance could
  // not be used.
  ResourcesLoaded.Raise(reason);
  if (_event.Services().requestShowBanner) _event.Services().requestShowBanner(_event);
}

// Levels are missing from this list because `DownloadLevels` replaces them itself.
void PackagesController::DownloadUpdates() {
  bool changed = false;
  for (const EventPackageType type :
       {EventPackageType::Banner, EventPackageType::Resources, EventPackageType::Localization}) {
    // The call stands on the left of `||` on purpose: the other way round, the first change would
    // short-circuit the rest and the later types would not be updated.
    changed = DownloadUpdate(type) || changed;
  }
  if (changed) _data->SaveAsync();
}

// Brings the waiting update of one type in line with the config; true makes the caller save. Say
// version A is in use and the config names B: the first call adds B, requests it and returns true.
// A second call finds B already waiting, requests it again only if it has not arrived, and returns
// false. If the config goes back to A, B is dropped and the result is true.
bool PackagesController::DownloadUpdate(EventPackageType type) {
  const events::MasterConfigEventPackagePtr configured =
      MasterConfigEventPackageExt::GetPackage(_event.Config().Packages, type);
  const events::MasterConfigEventPackagePtr current = CurrentPackage(type);
  std::vector<events::MasterConfigEventPackagePtr>& updates = _data->PackagesUpdate();
  const events::MasterConfigEventPackagePtr pending = MasterConfigEventPackageExt::GetPackage(updates, type);
  // Stops the download before removing its files, and uses the removal meant for updates, because
  // the version in use must stay. `pending` is a pointer of its own, not a reference into the
  // list, so erasing the entry does not disturb it.
  const auto dropPending = [&] {
    if (!pending) return false;
    _packages.AbortDownloadPackage(pending);
    _packages.RemovePackageUpdate(pending);
    std::erase(updates, pending);
    return true;
  };
  // The config names what is already in use, so an update still waiting is out of date.
  if (MasterConfigEventPackageExt::IsEquals(configured, current)) return dropPending();
  if (pending && MasterConfigEventPackageExt::IsEquals(pending, configured)) {
    if (!_packages.IsPackageUpdateDownloaded(pending)) {
      // No callback is passed: nothing here waits for an update, and a later call asks
      // `IsPackageUpdateDownloaded` whether it has arrived.
      _packages.RequestDownloadPackage(pending, {}, _event.AnalyticsMeta(), true, false);
    }
    return false;
  }
  // The old update goes before the new one is added, which keeps one waiting package per type. If
  // the config no longer has the type, nothing takes its place.
  dropPending();
  if (configured) {
    updates.push_back(configured);
    if (!_packages.IsPackageUpdateDownloaded(configured)) {
      _packages.RequestDownloadPackage(configured, {}, _event.AnalyticsMeta(), true, false);
    }
  }
  return true;
}

void PackagesController::ReportBalance(const events::MasterConfigEventPackage& package,
                                       platform::HandledExceptionReason reason, std::string_view message) {
  EventPreparationAnalytics::GameHandledException(package, reason, "balance", message);
}

// Reads, parses and validates the balance of a levels package. Null means either that there was no
// package or that its content was unusable; in the second case the package has already been
// rejected, so callers have nothing to clean up.
EventBalancePtr PackagesController::GetBalance(const events::MasterConfigEventPackagePtr& package) {
  using enum platform::HandledExceptionReason;
  if (!package) return nullptr;
  const std::uint32_t eventId = _event.EventId();
  // Reports and rejects in one step. It returns a plain `nullptr`, which converts to the pointer
  // type of the function at each `return fail(...)`.
  const auto fail = [&](platform::HandledExceptionReason reason, const std::string& message) {
    ReportBalance(*package, reason, message);
    RemovePackage(package);
    return nullptr;
  };
  // An absent reader counts as empty data and takes the same path as a package without a balance.
  const std::shared_ptr<const base::Bytes> bytes =
      _event.Services().readZvrResource ? _event.Services().readZvrResource(*package, "balance") : nullptr;
  if (!bytes || bytes->empty()) return fail(no_data, base::Format("event_id:{0}", eventId));
  EventBalancePtr balance;
  try {
    balance = EventBalanceGeneratedContainer::DeserializeContainer(*bytes);
  } catch (const std::exception& error) {
    return fail(parse_error, base::Format("event_id:{0} error: {1}", eventId, std::string_view(error.what())));
  }
  // The deserializer can return null without throwing, so this case is told apart from a parse
  // error by its message.
  if (!balance) return fail(no_data, base::Format("event_id:{0} error: null after success deserialize", eventId));
  if (!PackagesValidator::IsDataValid(*balance, _event.Config(), _event.SpecificConfig().get(), eventId, *package,
                                      _event.Services().adapter && _event.Services().adapter->SupportsVipMode())) {
    RemovePackage(package);
    return nullptr;
  }
  return balance;
}

// Takes a balance as a whole, with no regard to progress made on an earlier one. It is stored
// first so that the strategies set after it can be chosen from it. The banner is asked for last,
// when both are in place.
void PackagesController::AcceptBalance(EventBalancePtr balance) {
  _data->SetBalance(std::move(balance));
  _event.SetLevelsStrategy();
  _event.SetFinishEventStrategy();
  if (_event.Services().requestShowBanner) _event.Services().requestShowBanner(_event);
}

// Makes sure that the event has a balance from its levels package; true means that it has one.
// With `BalanceSet` already on, nothing is read. Otherwise the package is read, and its balance is
// either merged into one that is ready or accepted as the first.
bool PackagesController::TrySetBalance() {
  if (_data->Flag(PreparationEventPackagesFlags::BalanceSet)) {
    // A balance accepted in an earlier run is as valid in this one: said once a run, as a first acceptance says it.
    if (!_isLevelsValidated && _data->IsBalanceReady()) {
      _isLevelsValidated = true;
      LevelsValidated.Raise();
    }
    return true;
  }
  const events::MasterConfigEventPackagePtr levels = CurrentPackage(EventPackageType::Levels);
  if (!levels || !_packages.IsPackageDownloaded(levels, true)) return false;
  const EventBalancePtr balance = GetBalance(levels);
  if (!balance) return false;
  const EventBalancePtr accepted = _data->Balance();
  // A ready balance without the `BalanceSet` flag: the new one is merged into it so that the
  // player's place in the levels is carried over.
  if (accepted && accepted->IsReady()) {
    bool isEventCompleted = false;
    if (TryUpdateBalance(balance, levels, isEventCompleted) && isEventCompleted) {
      // The merge can leave the player with no level to play. The levels strategy then completes
      // the level, which moves the event on or wins it.
      _event.LevelsStrategy().LevelCompleted();
    }
  } else {
    AcceptBalance(balance);
  }
  _isLevelsValidated = true;
  LevelsValidated.Raise();
  // In any other state the balance is in use but the flag stays off, so a later call reads the
  // package again.
  if (IsWaitingOrActive(_event)) {
    _data->SetFlag(PreparationEventPackagesFlags::BalanceSet, true);
    _event.ReportState(false);
  }
  return true;
}

// Merges a new balance into the accepted one for the player's segment only; the other segments
// keep their old levels. A false result means that neither the balance nor the progress was
// changed. When `isEventCompleted` comes back true, the caller has to call `LevelCompleted`,
// because this method only moves the progress.
bool PackagesController::TryUpdateBalance(const EventBalancePtr& balance,
                                          const events::MasterConfigEventPackagePtr& package, bool& isEventCompleted) {
  isEventCompleted = false;
  const EventBalancePtr accepted = _data->Balance();
  // The check for an empty list also protects the next line, where a size of zero minus one would
  // wrap round to a huge index.
  if (!accepted || !accepted->segmentsBalance || accepted->segmentsBalance->empty()) return false;
  const std::uint32_t last = static_cast<std::uint32_t>(accepted->segmentsBalance->size() - 1);
  // A segment number past the end uses the last one: with three segments and a content segment of
  // 5, `last` is 2 and segment 2 is taken.
  const std::uint32_t segment = std::min(last, _event.EventData().ContentSegment());
  if (!PackagesValidator::IsDataValid(*balance, *accepted, segment, _event.EventId(), *package)) return false;
  const SegmentBalancePtr oldSegment = (*accepted->segmentsBalance)[segment];
  // The same index is used in both balances, so the new one needs at least `segment` + 1 segments
  // by this point.
  const SegmentBalancePtr newSegment = (*balance->segmentsBalance)[segment];
  if (!oldSegment || !newSegment) return false;
  // The old segment and the player's index, progress and last award go in together, since they
  // describe each other. This has to happen before the segment is replaced below.
  const LevelsRemap remap = RemapLevels(*oldSegment, *newSegment, _event.CurrentLevelIndex(),
                                        _event.EventData().CurrentLevelProgress(), _event.LastAwardedLevelIndex());
  _event.SetCurrentLevel(remap.currentIndex, remap.currentId, remap.progress);
  // Set only when the remap still has an awarded level to point at; otherwise the event's value is
  // left as it is.
  if (remap.lastAwarded) _event.SetLastAwardedLevel(remap.lastAwarded->first, remap.lastAwarded->second);
  (*accepted->segmentsBalance)[segment] = newSegment;
  // The accepted balance is changed in place, so it has to be prepared again before it is saved.
  // `AcceptBalance` is not involved, and the event's strategies stay the ones already set.
  accepted->Prepare();
  _data->SaveAsync();
  isEventCompleted = remap.isEventCompleted;
  return true;
}

// Applies a balance that `OnLevelsDownloaded` put off, now that the field's items, lighting, VIP
// items and icons are at hand to check it against. True means that the new balance is in use.
bool PackagesController::TryUpdateBalance(const ItemSettingsList& fieldItems, const LightingSettingsList* fieldLighting,
                                          const EventPreparationItemsSettings* vipItems,
                                          const EventPreparationSpritesSettings* icons) {
  if (!_data->Flag(PreparationEventPackagesFlags::NeedUpdateBalance)) return false;
  // Cleared before the attempt: a balance that fails is not tried again on the next call, only
  // after another levels download sets the flag.
  _data->SetFlag(PreparationEventPackagesFlags::NeedUpdateBalance, false);
  const events::MasterConfigEventPackagePtr levels = CurrentPackage(EventPackageType::Levels);
  const EventBalancePtr balance = GetBalance(levels);
  // `GetBalance` returns null for a null package, and the test for that comes first, so `*levels`
  // is reached only with a package present.
  if (!balance || !PackagesValidator::IsDataValid(*balance, fieldItems, fieldLighting, vipItems, icons,
                                                  _event.EventId(), balance->IsVip(), *levels)) {
    if (levels) RemovePackage(levels);
    return false;
  }
  // Once the player has seen the screen or the banner, progress has to be carried over by the
  // merge. Before that there is nothing to keep, and the new balance simply replaces the old one,
  // strategies included.
  if (_event.EventData().IsEventScreenShown() || _event.EventData().IsBannerShown()) {
    bool isEventCompleted = false;
    if (!TryUpdateBalance(balance, levels, isEventCompleted)) return false;
    if (isEventCompleted) _event.LevelsStrategy().LevelCompleted();
    _isLevelsValidated = true;
    LevelsValidated.Raise();
    return true;
  }
  AcceptBalance(balance);
  return true;
}

// Gives the package in use only when it is on the device, so a caller can read from a non-null
// result without asking again.
events::MasterConfigEventPackagePtr PackagesController::GetDownloadedPackage(EventPackageType type) const {
  const events::MasterConfigEventPackagePtr package = CurrentPackage(type);
  return package && _packages.IsPackageDownloaded(package, true) ? package : nullptr;
}

// Null when the host provides no loader, which callers see just like an asset that was not found.
base::Ref<engine::Asset> PackagesController::LoadAsset(const events::MasterConfigEventPackage& package,
                                                       std::string_view name) {
  const auto& load = _event.Services().loadBundleAsset;
  return load ? load(package, _event.EventId(), name) : base::Ref<engine::Asset>{};
}

// For event 7 the message is "event_id:7", and with an error "bad" it is "event_id:7. error: bad".
void PackagesController::ReportAsset(const events::MasterConfigEventPackage& package,
                                     platform::HandledExceptionReason reason, std::string_view name,
                                     std::string_view error) {
  const std::string message = error.empty() ? base::Format("event_id:{0}", _event.EventId())
                                            : base::Format("event_id:{0}. error: {1}", _event.EventId(), error);
  EventPreparationAnalytics::GameHandledException(package, reason, name, message);
}

// Gives the resources' settings, or null until the balance is ready and the package is on the
// device. The balance is needed first because its VIP mode decides whether the VIP popups are
// checked.
base::Ref<EventPreparationData> PackagesController::GetResourcesData() {
  if (!_data->IsBalanceReady()) return {};
  events::MasterConfigEventPackagePtr package = GetDownloadedPackage(EventPackageType::Resources);
  if (!package) return {};
  // Reading the data reads the whole scene with its pictures, far too slow for every opening of the screen: the
  // data of one version of the package is read once.
  const ResourcesVersion version{package->PackageId, package->UpdatedAtUnix};
  // A failed read leaves the cache null, so the next call reads again even though the version was
  // noted. A new id or a new update time also forces a read.
  if (!_resourcesData || _resourcesVersion != version) {
    _resourcesData = GetSettings<EventPreparationData>(EventPackageType::Resources, "EventPreparationData", package);
    _resourcesVersion = version;
  }
  const base::Ref<EventPreparationData> data = _resourcesData;
  if (!data) return {};
  // Without the VIP popups the screen still opens: the failure is reported and the data are used.
  if (const EventBalancePtr balance = _data->Balance(); balance && balance->IsVip()) {
    if (std::string error; !data->IsSceneSettingsValidForVip(error)) {
      EventPreparationAnalytics::GameHandledException(*package, platform::HandledExceptionReason::invalid_value,
                                                      "EventPreparationData", error);
    }
  }
  // Written only when the value differs, so opening the screen again does not touch the saved
  // flags.
  if (_data->Flag(PreparationEventPackagesFlags::NeedCustomActionSheet) != data->NeedCustomActionSheet()) {
    _data->SetFlag(PreparationEventPackagesFlags::NeedCustomActionSheet, data->NeedCustomActionSheet());
  }
  return data;
}

// Runs a read whose results are meant to stay for the rest of the run. Without the host's service
// the read is simply made directly. The functions passed here capture the caller's locals by
// reference, so they must be finished before this returns.
void PackagesController::KeepMadeBy(const std::function<void()>& read) {
  if (_event.Services().keepMadeBy) {
    _event.Services().keepMadeBy(read);
  } else {
    read();
  }
}

base::Ref<ui::AbstractWidgetController> PackagesController::GetWidget(bool promo) {
  const std::string_view name = promo ? "PreparationEventPromoWidget" : "PreparationEventWidget";
  events::MasterConfigEventPackagePtr package = GetDownloadedPackage(EventPackageType::Resources);
  if (!package) return {};
  // Each read of the package makes the template and its pictures anew, and they stay for the rest of the run: every
  // result screen asks for a widget, so one version of the package is read once.
  WidgetTemplate& cached = _widgetTemplates[promo ? 1 : 0];
  const ResourcesVersion version{package->PackageId, package->UpdatedAtUnix};
  if (!cached.widgetTemplate || cached.version != version) {
    KeepMadeBy(
        [&] { cached.widgetTemplate = GetPackageAsset<engine::Template>(EventPackageType::Resources, name, package); });
    cached.version = version;
  }
  const base::Ref<engine::Template> widgetTemplate = cached.widgetTemplate;
  // This is the controller on the cached template's own root, as nothing is instantiated here. It
  // is null when the root has no such component.
  return widgetTemplate ? widgetTemplate->Root().GetComponent<ui::AbstractWidgetController>()
                        : base::Ref<ui::AbstractWidgetController>{};
}

// Gives the banner's settings and hands its colours, texts and sounds to the event. Null until the
// balance is ready, since the banner is checked against it.
base::Ref<EventPreparationBannerData> PackagesController::GetBannerData(bool isTablet) {
  const EventBalancePtr balance = _data->Balance();
  if (!balance || !balance->IsReady()) return {};
  events::MasterConfigEventPackagePtr package = GetDownloadedPackage(EventPackageType::Banner);
  if (!package) return {};
  // As for the resources: every visit to the menu asks for the banner, and each read would make the package's
  // templates, texts and pictures anew, to stay for the rest of the run.
  const ResourcesVersion version{package->PackageId, package->UpdatedAtUnix};
  if (!_bannerData || _bannerVersion != version) {
    KeepMadeBy([&] {
      _bannerData =
          GetSettings<EventPreparationBannerData>(EventPackageType::Banner, "EventPreparationBannerData", package);
    });
    _bannerVersion = version;
  }
  const base::Ref<EventPreparationBannerData> data = _bannerData;
  if (!data) return {};
  std::string error;
  const base::Ref<EventPreparationBanner> banner = data->GetBanner(isTablet);
  // A missing banner is reported with an empty error text, as the check that fills it did not run.
  // The cached data stay, so the next call repeats the check without reading the package.
  if (!banner || !banner->IsDataValid(*balance, error)) {
    EventPreparationAnalytics::GameHandledException(*package, platform::HandledExceptionReason::invalid_value,
                                                    "EventPreparationBanner",
                                                    base::Format("event_id:{0} error:{1}", _event.EventId(), error));
    return {};
  }
  // Runs on every successful call, also when the data came from the cache, and only after the
  // banner passed its check.
  _event.AddThemeLocalizationAndSoundSettings(data->ThemesProvider(), data->LocalizationTextFiles().Get(),
                                              data->SoundEngineSettings().Get(), EventPackageType::Banner);
  return data;
}

// True when the event has the texts of this source, whether from before or added now. They are not
// cached here: if the event has lost them, the package is read again.
bool PackagesController::TryAddLocalizationSettings(EventPackageType source) {
  if (_event.HasSettings(PreparationEvent::SettingsType::Localization, source)) return true;
  events::MasterConfigEventPackagePtr package;
  const auto texts =
      GetPackageAsset<presentation::LocalizationTextFiles>(source, "EventPreparation_LocalizationFiles", package);
  if (!texts) return false;
  _event.AddLocalizationSettings(*texts, source);
  return true;
}

// Follows the same contract as the texts, but keeps what it read, in slot 0 for the banner and
// slot 1 for any other source. `RemovePackage` and `Clear` count on the same slots.
bool PackagesController::TryAddThemesSettings(EventPackageType source) {
  if (_event.HasSettings(PreparationEvent::SettingsType::Theme, source)) return true;
  // The screen removes its colours when it closes: they are read again only from another version of the package.
  events::MasterConfigEventPackagePtr package = GetDownloadedPackage(source);
  if (!package) return false;
  ReadThemes& cached = _themes[source == EventPackageType::Banner ? 0 : 1];
  const ResourcesVersion version{package->PackageId, package->UpdatedAtUnix};
  if (!cached.themes || cached.version != version) {
    const auto read = [&] {
      cached.themes = GetPackageAsset<ui::FeatureThemes>(source, "EventPreparation_ThemesProvider", package);
    };
    // The banner's colours outlast the screen; the resources' go with it.
    if (source == EventPackageType::Banner) {
      KeepMadeBy(read);
    } else {
      read();
    }
    cached.version = version;
  }
  const base::Ref<ui::FeatureThemes> themes = cached.themes;
  if (!themes) return false;
  _event.AddThemeSettings(themes, source);
  return true;
}

// As with the texts, sounds that the event already has cost no read, and false means that the
// package could not supply them.
bool PackagesController::TryAddSoundSettings(EventPackageType source) {
  if (_event.HasSettings(PreparationEvent::SettingsType::Sound, source)) return true;
  events::MasterConfigEventPackagePtr package;
  const auto sounds = GetPackageAsset<presentation::SoundEngineSettingsScriptable>(
      source, "EventPreparation_SoundEngineSettingsScriptable", package);
  if (!sounds) return false;
  _event.AddSoundSettings(*sounds, source);
  return true;
}

// Drops what was cached from the package before rejecting it. A fresh copy with the same id and
// update time would otherwise match the noted version, and the rejected content would go on being
// used. Levels have no cache here, so their package goes straight to the rejection.
void PackagesController::RemovePackage(const events::MasterConfigEventPackagePtr& package) {
  if (!package) return;
  if (package->PackageType == static_cast<std::uint32_t>(EventPackageType::Banner)) {
    _bannerData = {};
    _themes[0] = {};
  }
  if (package->PackageType == static_cast<std::uint32_t>(EventPackageType::Resources)) {
    _themes[1] = {};
    _resourcesData = {};
    _widgetTemplates = {};
  }
  // Its content failed the event's validation: the package is forgotten and fetched again, within the keeper's limit.
  _packages.RejectPackage(package);
}

// Takes the event's packages away completely: caches, settings registered with the event, files,
// open downloads and saved data.
void PackagesController::Clear() {
  _bannerData = {};
  _themes = {};
  _resourcesData = {};
  _widgetTemplates = {};
  // Calls the three removal methods through member pointers, each for both sources that can
  // register settings.
  for (const auto remove : {&PreparationEvent::RemoveThemeSettings, &PreparationEvent::RemoveLocalizationSettings,
                            &PreparationEvent::RemoveSoundSettings}) {
    (_event.*remove)(EventPackageType::Banner);
    (_event.*remove)(EventPackageType::Resources);
  }
  for (const auto& package : _data->Packages()) {
    _packages.RemovePackage(package);
    _packages.RemovePackageUpdate(package);
  }
  for (const auto* list : {&_data->PackagesCurrent(), &_data->PackagesUpdate()}) {
    // Walks a copy of the list, so a removal that changes the list cannot upset the loop.
    for (const auto& package : std::vector(*list)) {
      if (!package) continue;
      // The download is stopped first so that it does not go on for a package whose files are
      // being removed. Both removals are made because a package can have files in use and files of
      // an update.
      _packages.AbortDownloadPackage(package);
      _packages.RemovePackage(package);
      _packages.RemovePackageUpdate(package);
    }
  }
  // Comes last, because the loops above take their packages from these data.
  _data->DeleteData();
}

}  // namespace tessaly::preparation_event
