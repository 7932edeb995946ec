/*
 * Opens the preparation event's screen, popups and alerts through the shared events UI, and gives
 * back what they used once they have closed. Opening the screen leads from package checks to
 * registering themes, texts, sounds and scene settings, then to the windows manager. The way back
 * runs through UnloadScreen for the registrations and ReleaseClosedScreen for the assets and the
 * held bundle. Finish popups share a counter with that release, which waits while one is shown.
 * Initialize has to come first, as the window openers answer false without the UI object.
 */
#include "preparation_event/sub_controllers/event_preparation_sub_controller_ui.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include "base/format.h"
#include "core/utils/routine_manager.h"
#include "core/utils/z_time.h"
#include "engine/assets/bundle.h"
#include "events/conditions/common_event_onboarding_controller.h"
#include "events/processing/analytics/events_core_analytics.h"
#include "events/processing/sub_controllers/sub_controller_localization.h"
#include "events/toolkit/banners/event_win_screen.h"
#include "events/toolkit/themes/common_event_themes_controller.h"
#include "events/ui/common_finish_popup_vc.h"
#include "events/ui/common_paged_popup_vc.h"
#include "events/ui/common_ui_timer.h"
#include "events/ui/sub_controller_ui.h"
#include "preparation_event/analytics/event_preparation_analytics.h"
#include "preparation_event/analytics/preparation_event_identity.h"
#include "preparation_event/controller/event_preparation_controller.h"
#include "preparation_event/event/preparation_event.h"
#include "preparation_event/packages/event_preparation_package_data.h"
#include "preparation_event/packages/packages_controller.h"
#include "preparation_event/packages/packages_validator.h"
#include "preparation_event/settings/field_settings.h"
#include "preparation_event/settings/sprites_settings.h"
#include "preparation_event/sub_controllers/sub_controller_processor.h"
#include "preparation_event/sub_controllers/sub_controller_sounds.h"
#include "preparation_event/ui/countdown_keys.h"
#include "preparation_event/ui/popups/event_preparation_popup_contents.h"
#include "preparation_event/ui/popups/vip_popups.h"
#include "preparation_event/ui/screen/event_preparation_screen_controller.h"
#include "preparation_event/ui/screen/event_progress.h"
#include "preparation_event/view/event_preparation_screen_view.h"
#include "presentation/localization/files/authored_files.h"
#include "presentation/sound/sound_engine_settings.h"
#include "ui/catalogs/ui_scene_settings_base.h"
#include "ui/routine_utils.h"
#include "ui/transitions/window_transition.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::preparation_event {
namespace {

/// How long the screen's closing may take before what it read goes.
constexpr int kReleaseFrames = 60;

using events::EventPackageType;
using Reason = events::PackageCallbackReason;
using AlertType = events::EventsAlertPopupType;

// The package type as the plain integer that the themes controller's GetColor takes.
constexpr auto kResources = static_cast<std::uint32_t>(EventPackageType::Resources);

/// The awards of the configuration by value, awards of equal value in their configured order.
std::vector<std::uint32_t> AwardsByValue(const events::MasterConfigEvent& config) {
  std::vector<events::MasterConfigEventAwardPtr> awards;
  for (const auto& award : config.Awards) {
    // Null awards are dropped before the sort, whose projection reads Value through the pointer.
    if (award) awards.push_back(award);
  }
  // Lowest value first, and the popups rely on that order when they pick awards by index. Awards
  // 10, 11 and 12 with values 5, 1 and 5 come out as 11, 10, 12.
  std::ranges::stable_sort(awards, {}, &events::MasterConfigEventAward::Value);
  std::vector<std::uint32_t> ids;
  for (const auto& award : awards) ids.push_back(award->AwardId);
  return ids;
}

// The event must already be owned by a shared pointer, or shared_from_this throws. Callbacks take
// a weak pointer from the result, so that an open popup does not keep the event alive through
// them.
std::shared_ptr<PreparationEvent> Shared(PreparationEvent& event) {
  return std::static_pointer_cast<PreparationEvent>(event.shared_from_this());
}

/// A field of a win-screen or action-sheet record, and the event theme's key of its colour.
template <class Data>
using ThemedColourField = std::pair<std::string_view, engine::Color Data::*>;

/// Fills `data` with the event's Resources colours of `fields`; answers the reasons of what is missing, empty when
/// every colour was found.
template <class Data, std::size_t N>
std::string FillThemedColours(Data& data, const ThemedColourField<Data> (&fields)[N], PreparationEvent& event,
                              events::CommonEventThemesController& themes, std::uint32_t eventId) {
  // The package's theme has to be registered before the colours are asked for. When that fails,
  // the answer is a fixed reason instead of a list of keys.
  if (!event.Packages().TryAddThemesSettings(EventPackageType::Resources)) return "themes_provider_null";
  std::string error;
  for (const auto& [key, field] : fields) {
    if (const auto colour = themes.GetColor(eventId, kResources, key, false, false)) {
      data.*field = *colour;
    } else {
      // The loop goes on after a miss, so one report names all missing keys, each followed by a
      // comma: "a,b,". The fields found are filled in even then, so a caller must drop the record
      // whenever the reason is not empty.
      error += std::string(key) + ",";
    }
  }
  return error;
}

/// A missing theme colour is reported against the Resources package in use, or its type when none is.
void ReportMissingColours(PreparationEvent& event, std::uint32_t eventId, const std::string& error) {
  const auto package = event.Packages().CurrentPackage(EventPackageType::Resources);
  const std::string message = base::Format("event_id:{0}. error: {1}", eventId, error);
  constexpr std::string_view kObject = "CommonEventThemesProviderSimpleScriptableStrings";
  if (package) {
    EventPreparationAnalytics::GameHandledException(*package, platform::HandledExceptionReason::invalid_value, kObject,
                                                    message);
  } else {
    EventPreparationAnalytics::GameHandledException(EventPackageType::Resources,
                                                    platform::HandledExceptionReason::invalid_value, kObject, message);
  }
}

}  // namespace

void SubControllerUi::Initialize(std::shared_ptr<events::SubControllerUi> ui,
                                 std::shared_ptr<events::SubControllerLocalization> localization) {
  _ui = std::move(ui);
  _localization = std::move(localization);
}

// Null until Initialize has given a UI object. A manager that is not null therefore proves that
// _ui is set, and the VIP popups use _ui after checking the manager alone.
base::Ref<ui::IWindowsManager> SubControllerUi::GetWindowManager() const {
  return _ui ? _ui->GetWindowsManager() : nullptr;
}

// Null when the processor has no event with that id. Callbacks that keep only the id ask here
// again, as the event may be gone by the time they run.
std::shared_ptr<PreparationEvent> SubControllerUi::GetEvent(std::uint32_t eventId) const {
  return _controller.Processor().GetEvent(eventId);
}

presentation::OutsideText SubControllerUi::Translate(std::string_view key, std::uint32_t eventId) const {
  // The key is announced to the controller's reads before the lookup. TranslateNamed skips this
  // step and serves the keys that tutorial pages ask for by name.
  _controller.Reads().ExpectText(key);
  return TranslateNamed(key, eventId);
}

void SubControllerUi::InitializeCountdown(events::CommonUiTimer& timer, std::uint32_t eventId,
                                          std::shared_ptr<events::ITimerFormatter> formatter) const {
  // The timer gets the keys and not the texts, so these four never pass through Translate and are
  // announced here.
  for (const std::string_view key : {kTimerDaysKey, kTimerHoursKey, kTimerMinutesKey, kTimerSecondsKey}) {
    _controller.Reads().ExpectText(key);
  }
  const std::shared_ptr<PreparationEvent> event = GetEvent(eventId);
  // The timer is set up even when the event is gone, then without a translations source.
  timer.Initialize(kEventTypeId, eventId, std::string(kTimerDaysKey), std::string(kTimerHoursKey),
                   std::string(kTimerMinutesKey), std::string(kTimerSecondsKey), std::move(formatter),
                   event ? event->Services().translations : nullptr);
}

presentation::OutsideText SubControllerUi::TranslateNamed(std::string_view key, std::uint32_t eventId) const {
  if (!_localization) return {};
  // A key without a translation gives an empty text, the same as a missing localization object, so
  // callers cannot tell the two apart.
  return presentation::OutsideText(_localization->GetTranslation(key, kEventTypeId, eventId, false, true).value_or(""));
}

presentation::OutsideText SubControllerUi::GetEventTitle(std::uint32_t eventId) {
  // The title may be wanted while the event screen is closed, so the package's texts are
  // registered first. The result is not checked: if adding them fails, the lookup still runs and
  // may answer an empty text.
  if (const auto event = GetEvent(eventId)) event->Packages().TryAddLocalizationSettings(EventPackageType::Resources);
  return Translate("um_holiday_title", eventId);
}

// Keeps finish and tutorial popups from being covered by another popup. With withEventScreen the
// event screen blocks too: a lose popup and TryShowPopup ask for that, while the common win popup
// does not and may open above the screen.
bool SubControllerUi::IsTopWindowOneOf(bool withEventScreen) const {
  const auto windows = GetWindowManager();
  const ui::WindowRef top = windows ? windows->GetTop() : nullptr;
  if (!top) return false;
  // IsInstance takes a base object, and the window reference is an interface, hence the cross
  // cast.
  const auto* object = dynamic_cast<const base::Object*>(top.Get());
  return (withEventScreen && ui::WindowType::Of<EventPreparationScreenController>().IsInstance(object)) ||
         ui::WindowType::Of<events::CommonFinishPopupVc>().IsInstance(object) ||
         ui::WindowType::Of<events::CommonTutorialPopupVc>().IsInstance(object);
}

// Drops the Resources package in use and answers false, so that a failed check in OpenEventScreen
// is a single return statement.
bool SubControllerUi::FailResources(PreparationEvent& event) {
  event.Packages().RemovePackage(event.Packages().CurrentPackage(EventPackageType::Resources));
  return false;
}

bool SubControllerUi::FailBalance(PreparationEvent& event) {
  PackagesController& packages = event.Packages();
  packages.RemovePackage(packages.CurrentPackage(EventPackageType::Levels));
  // The flag goes together with the Levels package, or it would still announce a balance whose
  // package has been removed.
  packages.Data().SetFlag(PreparationEventPackagesFlags::BalanceSet, false);
  return false;
}

// Runs in a fixed order: fetch and check everything, register with the event and the UI, open,
// then watch for the close. The checks that can fail come before the registrations, so a failure
// there has none to undo.
bool SubControllerUi::OpenEventScreen(std::uint32_t eventId, std::string_view placement, bool returnToWinScreen) {
  const std::shared_ptr<PreparationEvent> event = GetEvent(eventId);
  if (!event || !event->Packages().Data().IsBalanceReady()) return false;
  PackagesController& packages = event->Packages();
  const EventBalancePtr balance = packages.Data().Balance();
  const bool hasVip = balance->IsVip();
  const auto windows = GetWindowManager();
  if (!windows || !_ui) return false;

  // What the screen reads from here on is freed again when it has closed.
  if (!_screenAssets.IsMarked()) _screenAssets.Mark();
  // The bundle is held before anything is read from it, because ReleaseClosedScreen asks that same
  // bundle which assets it made.
  HoldResources(*event);
  const base::Ref<EventPreparationData> resources = packages.GetResourcesData();
  if (!resources) return FailResources(*event);
  events::MasterConfigEventPackagePtr package;
  base::Ref<EventPreparationFieldTabletSettings> tablet;
  // Field settings for tablets are required on a tablet and stay null elsewhere.
  if (windows->IsTablet()) {
    tablet = packages.GetSettings<EventPreparationFieldTabletSettings>(EventPackageType::Resources,
                                                                       "EventPreparationFieldTabletSettings", package);
    if (!tablet) return FailResources(*event);
  }
  const EventPreparationFieldSettings& field = *resources->FieldSettings();
  const EventPreparationItemsSettings& items = *field.ItemsSettings();

  base::Ref<EventPreparationItemsSettings> vipItems;
  base::Ref<EventPreparationSpritesSettings> vipIcons;
  if (hasVip) {
    vipItems = packages.GetPackageAsset<EventPreparationItemsSettings>(EventPackageType::Resources,
                                                                       "EventPreparationVipItemsSettings", package);
    vipIcons = packages.GetPackageAsset<EventPreparationSpritesSettings>(EventPackageType::Resources,
                                                                         "EventPreparationVipIconsSettings", package);
    // Only the package is tested at this point. Missing VIP items or icons go on as null pointers
    // to IsVipDataValid, which decides about them.
    if (!package) return FailResources(*event);
    const bool vipValid = PackagesValidator::IsVipDataValid(items, vipItems.Get(), vipIcons.Get(), eventId, *package);
    const base::Ref<ui::AbstractWindowView> view = resources->SceneSettings()->GetView(
        ui::WindowType::Of<EventPreparationScreenView>(), windows->IsTablet(), ui::ZorScreenOrientation::Portrait);
    // The view template is checked against the balance before any window is made. A missing
    // template, or one of another type, fails like a template that does not fit.
    const auto* screenView = dynamic_cast<const EventPreparationScreenView*>(view.Get());
    std::string error;
    const bool viewValid = screenView && screenView->IsDataValid(*balance, error);
    if (!vipValid || !viewValid) return FailResources(*event);
  }

  std::vector<base::Ref<EventPreparationSpritesSettings>> itemSprites;
  // Items with sprites of their own leave itemSprites empty. Otherwise the groups asset tells
  // which sprite sets to load, and it must first agree with both the field's and the VIP items.
  if (!items.HasSprites()) {
    const auto groups = packages.GetPackageAsset<EventPreparationSpritesGroupsSettings>(
        EventPackageType::Resources, "EventPreparationItemsSpritesGroupsSettings", package);
    if (!package || !PackagesValidator::IsDataValid(items, vipItems.Get(), groups.Get(), eventId, *package)) {
      return FailResources(*event);
    }
    // Only ids that the current progress calls for are collected, so sets that the screen does not
    // need yet are not loaded.
    const auto ids =
        EventPreparationScreenHelper::GetCurrentItemsWithSpritesIds(ProgressOf(*event), &items, vipItems.Get());
    // Each set is loaded once, however many items share it: items in groups "a", "a" and "b" load
    // two sets. An id without a group arrives as an absent name, loads nothing and fails the whole
    // opening.
    for (const std::optional<std::string>& name : groups->GetGroupsNames(ids)) {
      base::Ref<EventPreparationSpritesSettings> sprites;
      if (name && !name->empty()) {
        sprites =
            packages.GetPackageAsset<EventPreparationSpritesSettings>(EventPackageType::Resources, *name, package);
      }
      if (!sprites) return FailResources(*event);
      itemSprites.push_back(sprites);
    }
  }

  const LightingSettingsList* lighting = items.Lighting() ? &*items.Lighting() : nullptr;
  // A refused update does not stop the opening by itself. The segment balance is then validated
  // against the same items, and the Levels package is dropped only if the segment or the package
  // is missing or that validation fails too.
  if (!packages.TryUpdateBalance(*items.Items(), lighting, vipItems.Get(), vipIcons.Get())) {
    const SegmentBalancePtr segment = event->SegmentBalance();
    const auto levels = packages.CurrentPackage(EventPackageType::Levels);
    if (!segment || !levels ||
        !PackagesValidator::IsDataValid(*segment, *items.Items(), lighting, vipItems.Get(), vipIcons.Get(), eventId,
                                        hasVip, *levels)) {
      return FailBalance(*event);
    }
  }

  // From here on there is something to undo. UnloadScreen does that, either through the screen's
  // OnUnload or directly when no screen opens.
  event->AddThemeLocalizationAndSoundSettings(resources->ThemesProvider(), resources->LocalizationTextFiles().Get(),
                                              resources->SoundEngineSettings().Get(), EventPackageType::Resources);
  _ui->AddSceneSettingsEvent(kEventTypeId, eventId, resources->SceneSettings());

  EventPreparationScreenSettings settings;
  settings.Controller = &_controller;
  settings.Event = event;
  settings.FieldSettings = resources->FieldSettings();
  settings.FieldTabletSettings = tablet;
  settings.VipItemsSettings = vipItems;
  settings.IconsSettings = vipIcons;
  settings.ItemsSpritesSettings = std::move(itemSprites);
  settings.FinishWinContent = resources->FinishWinContent();
  settings.TutorialPages = resources->TutorialPages().value_or(TutorialPages());
  settings.Placement = std::string(placement);
  std::tie(settings.IsOverrideSortingOrder, settings.SortingOrder) = _ui->GetOverrideSettings();
  std::tie(settings.IsOverrideParticlesSortingLayer, settings.ParticlesSortingLayer) =
      _ui->GetParticlesOverrideSettings();
  settings.IsNewAnimation = resources->IsNewAnimations();
  settings.ReturnToWinScreen = returnToWinScreen;
  // Captures this object and the id, not the event, so the sub-controller must outlive the screen,
  // while the event may leave earlier.
  settings.OnUnload = [this, eventId] { UnloadScreen(eventId); };

  _ui->SetCurrent(kEventTypeId, eventId);
  if (const auto screen = windows->Open<EventPreparationScreenController>(std::move(settings), false)) {
    WatchForClose(windows, screen, eventId);
    return true;
  }
  // No screen came up to call OnUnload, so the registrations are taken back here. The mark and the
  // held bundle stay, and the next attempt finds them in place.
  UnloadScreen(eventId);
  return false;
}

// The subscription and the pending release end first, so neither calls into an object that is
// being destroyed. The bundle is then given back even if the screen never reached its delayed
// release.
SubControllerUi::~SubControllerUi() {
  StopWatching();
  ReleaseHeldResources();
}

void SubControllerUi::WatchForClose(const base::Ref<ui::IWindowsManager>& windows,
                                    const base::Ref<EventPreparationScreenController>& screen, std::uint32_t eventId) {
  // Reopening replaces the previous watch. Without this the old subscription would stay, as its
  // token is overwritten below, and a release still counting down for the last closing would go
  // on.
  StopWatching();
  _watchedWindows = windows;
  _screen = screen;
  _screenEventId = eventId;
  _topWindowToken =
      windows->OpenWindow.Subscribe(base::Guard(this, [this](ui::IWindowController&) { OnTopWindowChanged(); }));
}

void SubControllerUi::StopWatching() {
  _release.Stop();
  // Unsubscribing needs the manager, so the pointer is cleared after it. _screen is left alone,
  // because ReleaseClosedScreen still unloads it after calling this. Calling it with nothing
  // watched does no harm to the state.
  if (_watchedWindows) _watchedWindows->OpenWindow.Unsubscribe(_topWindowToken);
  _watchedWindows = nullptr;
}

void SubControllerUi::HoldResources(PreparationEvent& event) {
  const events::MasterConfigEventPackagePtr package =
      event.Packages().GetDownloadedPackage(EventPackageType::Resources);
  // Nothing changes when no package is downloaded or when the same version is already held. Both
  // id and update time have to match: a package with the same id whose UpdatedAtUnix went from 100
  // to 200 is released and held anew.
  if (!package || (_heldBundle && _heldPackage && _heldPackage->PackageId == package->PackageId &&
                   _heldPackage->UpdatedAtUnix == package->UpdatedAtUnix)) {
    return;
  }
  // Another version of the package: what the old one gave stays, as nothing can be told apart once it is closed.
  ReleaseHeldResources();
  const auto& hold = event.Services().holdBundle;
  if (!hold) return;
  _heldBundle = hold(*package, event.EventId());
  // _heldPackage stays null in this case, so ReleaseHeldResources has no package to give back.
  if (!_heldBundle) return;
  // A copy: the held bundle is closed by the package that it was opened for.
  _heldPackage = std::make_shared<events::MasterConfigEventPackage>(*package);
  // The release function is kept beside the package, so the bundle can be given back later, even
  // from the destructor, without the event.
  _releaseBundle = event.Services().releaseBundle;
}

void SubControllerUi::ReleaseHeldResources() {
  // The callback runs only while a package is held, and the fields are cleared afterwards, so a
  // second call in a row gives nothing back twice.
  if (_heldPackage && _releaseBundle) _releaseBundle(*_heldPackage);
  _heldBundle.reset();
  _heldPackage.reset();
  _releaseBundle = {};
}

// Called on the manager's window signal and after a finish popup has closed. While the event
// screen is open it returns without touching a release that is already counting down, and that
// release checks again by itself before it acts.
void SubControllerUi::OnTopWindowChanged() {
  if (!_watchedWindows || _watchedWindows->IsOpened<EventPreparationScreenController>()) return;
  // A finish popup that opened as the screen closed shows the package's pictures until it closes, and then asks again.
  if (_finishPopupsShown > 0) {
    _release.Stop();
    return;
  }
  // Once its closing has played out, unless it came back meanwhile.
  _release.Stop();
  const auto& routines = _controller.Services().routines;
  // Each further signal with the screen closed starts the 60 frames again: one at frame 50 moves
  // the release to frame 110. The conditions are tested a second time in the callback, since the
  // screen or a finish popup may have opened meanwhile.
  _release = ui::RoutineUtils::DoAfterFrames(routines ? routines() : nullptr, kReleaseFrames, base::Guard(this, [this] {
                                               if (!_watchedWindows ||
                                                   _watchedWindows->IsOpened<EventPreparationScreenController>() ||
                                                   _finishPopupsShown > 0) {
                                                 return;
                                               }
                                               ReleaseClosedScreen();
                                             }));
}

void SubControllerUi::ReleaseClosedScreen() {
  // Taken before StopWatching, which clears _watchedWindows.
  auto* windows = dynamic_cast<ui::WindowsManager*>(_watchedWindows.Get());
  StopWatching();
  // The closed controller is unloaded before the assets it showed are destroyed below.
  if (windows && _screen) windows->UnloadController(*_screen);
  _screen = nullptr;
  const std::shared_ptr<PreparationEvent> event = GetEvent(_screenEventId);
  // This copy keeps the bundle object at hand for the filter below, which asks it about each
  // asset.
  const std::shared_ptr<engine::Bundle> bundle = _heldBundle;
  // Only what the held package made is the screen's: another package or feature may have assets of the same names,
  // such as the banner package's texts and colours. Without the event the mark goes, and the assets stay.
  if (!event || !bundle) {
    _screenAssets.DestroyMadeSince({});
  } else {
    _screenAssets.DestroyMadeSince([&](const engine::Asset& asset) {
      const auto* texts = dynamic_cast<const presentation::LocalizationTextFiles*>(&asset);
      // An asset goes only if the held bundle made it. Text files that are still registered with
      // the event are spared even then, because other views go on reading them.
      return bundle->Made(asset) && !(texts && event->AreRegisteredTexts(*texts));
    });
  }
  // Comes last: the filter above needs the bundle, and giving it back clears the held fields.
  ReleaseHeldResources();
}

// Takes back what OpenEventScreen registered, apart from the texts. If the event is gone, the
// scene settings are still removed, as that needs only the id.
void SubControllerUi::UnloadScreen(std::uint32_t eventId) {
  // The texts stay: the menu's banner and the win screen's widgets read the title and the countdown's units.
  if (const auto event = GetEvent(eventId)) {
    event->RemoveThemeSettings(EventPackageType::Resources);
    event->RemoveSoundSettings(EventPackageType::Resources);
  }
  if (_ui) _ui->RemoveSceneSettingsEvent(kEventTypeId, eventId);
}

void SubControllerUi::TryOpenEventScreenFromBanner(Reason reason, std::uint32_t eventId) {
  // The loading screen that waited for the packages gives way, or it would stay beneath what opens now and come back
  // when that closes.
  if (_ui) _ui->CloseLoadingScreen();
  // Packages that arrived but did not lead to an open screen are treated further down like an
  // error, with the same alert.
  if (reason == Reason::Success && OpenEventScreen(eventId, "banner", false)) return;
  // The start screen is opened before the alert, so that the alert comes up over it.
  OpenStartScreen();
  // The event may have left the list while its packages were fetched: then there is nothing to tell about.
  const std::shared_ptr<PreparationEvent> event = GetEvent(eventId);
  if (!event) return;
  switch (reason) {
    case Reason::Success:
    case Reason::Error:
      OpenAlertPopup(AlertType::SomethingWrong, "banner", *event);
      break;
    case Reason::NoInternet:
      OpenAlertPopup(AlertType::NoInternet, "banner", *event);
      break;
    case Reason::NoSpace:
      OpenAlertPopup(AlertType::NoDiskSpace, "banner", *event);
      break;
    // Other reasons leave the player on the start screen without an alert.
    default:
      break;
  }
}

bool SubControllerUi::OpenLoadingScreen(const events::AnalyticsEventMeta& meta, base::Action onClose) {
  // False without a UI object, in which case onClose is neither kept nor called.
  return _ui && _ui->ShowLoadingScreen(std::move(onClose), meta);
}

void SubControllerUi::OpenStartScreen() {
  if (_ui) _ui->OpenStartScreen();
}

void SubControllerUi::ReturnToWinScreen() {
  if (_ui) _ui->ReturnToWinScreen();
}

void SubControllerUi::RequestShowPopup() {
  if (_ui) _ui->RequestShowPopup();
}

void SubControllerUi::OpenAlertPopup(AlertType type, std::string_view placement, PreparationEvent& event) {
  if (!_ui) return;
  const SubControllerSounds& sounds = _controller.Sounds();
  const std::uint32_t eventId = event.EventId();
  // The id is copied, but the sounds object is held by reference, so the controller that owns it
  // must outlive the popup. The other click handlers here rely on the same rule.
  const base::Action click = [&sounds, eventId] { sounds.PlayClickSound(eventId); };
  const auto [overrideSorting, sortingIndex] = _ui->GetOverrideSettings();
  _ui->ShowAlertPopup(type, click, click, placement, event.AnalyticsMeta(), event.EventData().ContentSegment(), {},
                      overrideSorting, sortingIndex, true);
}

bool SubControllerUi::TryShowPopup(base::Action onPopupClosed) {
  if (IsTopWindowOneOf(true)) return false;
  // Each loop walks a copy of the list, because hiding an event or showing its popup may change
  // the processor's own list. The copied pointers also keep the events alive during the loop. A
  // fresh copy for each loop takes in what the loop before it changed.
  for (const auto& event : std::vector(_controller.Processor().Events())) {
    if (event->FinishEventStrategy().IsAutoFinishedByTime()) event->HideEvent(false);
  }
  // Wins are tried for all events before any loss: with a lost event first in the list and a won
  // one second, the win popup is shown. At most one popup opens for each call.
  for (const auto& event : std::vector(_controller.Processor().Events())) {
    if (event->TryShowFinishWinPopup(onPopupClosed)) return true;
  }
  for (const auto& event : std::vector(_controller.Processor().Events())) {
    if (event->TryShowFinishLosePopup(onPopupClosed)) return true;
  }
  return false;
}

bool SubControllerUi::OpenFinishPopup(PreparationEvent& event, bool isWinPopup, base::Action onPopupClosed) {
  const base::Ref<EventPreparationData> resources = event.Packages().GetResourcesData();
  if (!resources) return false;
  // The popup's texts are translated while it is being set up, so the settings must be registered
  // before it opens. If it does not open they are removed again at the end; otherwise
  // FinishPopupClosed removes them.
  event.AddThemeLocalizationAndSoundSettings(resources->ThemesProvider(), resources->LocalizationTextFiles().Get(),
                                             resources->SoundEngineSettings().Get(), EventPackageType::Resources);
  const std::weak_ptr<PreparationEvent> weak = Shared(event);
  base::Action closing = [this, weak, isWinPopup, onPopupClosed] {
    FinishPopupClosed(weak, isWinPopup, false, onPopupClosed);
  };
  if (isWinPopup
          ? OpenFinishWinPopup(event, resources->FinishWinContent(), "g_startscreen", {}, std::move(closing))
          : OpenFinishLosePopup(event, resources->FinishLoseContent(), "g_startscreen", {}, std::move(closing))) {
    // Counted only once the popup is open, so that each count has a closing to take it down. Until
    // then the count holds back the release of the screen's assets.
    ++_finishPopupsShown;
    if (isWinPopup) {
      event.FinishWinPopupOpened();
    } else {
      event.FinishLosePopupOpened();
    }
    return true;
  }
  event.RemoveThemeLocalizationAndSoundSettings(EventPackageType::Resources);
  return false;
}

void SubControllerUi::FinishPopupClosed(const std::weak_ptr<PreparationEvent>& weak, bool isWin, bool isVip,
                                        const base::Action& onPopupClosed) {
  // The count goes down before OnTopWindowChanged is called, since that call postpones the release
  // while the count is above zero. The floor of zero keeps an extra closing from making it
  // negative, which would let a later popup go unnoticed.
  _finishPopupsShown = std::max(0, _finishPopupsShown - 1);
  OnTopWindowChanged();
  if (const auto event = weak.lock()) {
    event->RemoveThemeLocalizationAndSoundSettings(EventPackageType::Resources);
    // Only OpenVipFinishPopup registers scene settings for its popup, so only a VIP closing
    // removes them.
    if (isVip && _ui) _ui->RemoveSceneSettingsEvent(kEventTypeId, event->EventId());
    if (isWin) {
      event->FinishWinPopupClosed();
    } else {
      event->FinishLosePopupClosed();
    }
  }
  // Called even when the event is gone, so whoever waits for the popup to close is not left
  // waiting.
  if (onPopupClosed) onPopupClosed();
}

bool SubControllerUi::OpenFinishWinPopup(PreparationEvent& event,
                                         const base::Ref<events::CommonFinishPopupContent>& content,
                                         std::string_view placement, base::Action onButtonPressed,
                                         base::Action onPopupClosed) {
  // Unlike the lose popup, this one may open above the event screen. Another finish popup or a
  // tutorial on top still blocks it.
  if (!_ui || IsTopWindowOneOf(false)) return false;
  const std::vector<std::uint32_t> awards = AwardsByValue(event.Config());
  // A configuration without awards shows the award content empty rather than an older event's award.
  _firstAwardId = awards.empty() ? 0 : awards.front();
  const std::uint32_t eventId = event.EventId();
  const SubControllerSounds& sounds = _controller.Sounds();
  events::CommonFinishPopupSettings settings;
  settings.LocalizedTitle = Translate("um_holiday_finish_title", eventId);
  settings.LocalizedText = Translate("um_holiday_finish_text", eventId);
  settings.LocalizedButton = Translate("um_holiday_ok", eventId);
  settings.OnClosed = std::move(onPopupClosed);
  settings.OnButtonPressed = [&sounds, eventId, onButtonPressed] {
    sounds.PlayClickSound(eventId);
    if (onButtonPressed) onButtonPressed();
  };
  // The popup makes its content from the template, so the award written on it reaches the copy.
  if (content) {
    for (const auto& awards : content->GetNode().GetComponentsInChildren<EventPreparationAwardsPopupContent>()) {
      // The loop reaches awards anywhere below the content's node. Without content the popup opens
      // with no award written.
      awards->SetAwardIds(_firstAwardId, _secondAwardId);
    }
  }
  settings.PopupContentTemplate = content;
  settings.AnalyticsEventMeta = event.AnalyticsMeta();
  settings.Segment = event.EventData().ContentSegment();
  settings.OpenPlacement = std::string(placement);
  std::tie(settings.IsOverrideSorting, settings.SortingIndex) = _ui->GetOverrideSettings();
  return _ui->OpenCommon<events::CommonFinishPopupVc>(std::move(settings), true);
}

bool SubControllerUi::OpenFinishLosePopup(PreparationEvent& event,
                                          const base::Ref<events::CommonFinishPopupContent>& content,
                                          std::string_view placement, base::Action onButtonPressed,
                                          base::Action onPopupClosed) {
  // The event screen on top blocks this popup as well, so a loss is not announced over the running
  // screen.
  if (!_ui || IsTopWindowOneOf(true)) return false;
  const std::uint32_t eventId = event.EventId();
  const SubControllerSounds& sounds = _controller.Sounds();
  events::CommonFinishPopupSettings settings;
  settings.LocalizedTitle = Translate("um_holiday_title", eventId);
  settings.LocalizedText = Translate("um_holiday_completed_time_is_up", eventId);
  settings.LocalizedButton = Translate("um_holiday_ok", eventId);
  // The timer's place shows a fixed title instead of a countdown, as the time is already up.
  settings.AddTimerElapsed = true;
  settings.LocalizedTimer = Translate("um_holiday_completed_title", eventId);
  settings.OnClosed = std::move(onPopupClosed);
  settings.OnButtonPressed = [&sounds, eventId, onButtonPressed] {
    sounds.PlayClickSound(eventId);
    if (onButtonPressed) onButtonPressed();
  };
  settings.PopupContentTemplate = content;
  settings.AnalyticsEventMeta = event.AnalyticsMeta();
  settings.Segment = event.EventData().ContentSegment();
  settings.OpenPlacement = std::string(placement);
  std::tie(settings.IsOverrideSorting, settings.SortingIndex) = _ui->GetOverrideSettings();
  return _ui->OpenCommon<events::CommonFinishPopupVc>(std::move(settings), true);
}

bool SubControllerUi::OpenTutorialPopup(PreparationEvent& event, const TutorialPages& pages, int startIndex,
                                        base::Action onPopupClosed) {
  if (!_ui) return false;
  const std::uint32_t eventId = event.EventId();
  const SubControllerSounds& sounds = _controller.Sounds();
  events::CommonTutorialPopupSettings settings;
  settings.LocalizedTitle = Translate("um_holiday_tutorial_title", eventId);
  settings.LocalizedButtonNext = Translate("um_holiday_tutorial_continue", eventId);
  settings.LocalizedButtonDone = Translate("um_holiday_ok", eventId);
  settings.PageTemplates = pages;
  // The tutorial can stay open after the event has left, so the onboarding steps are reported only
  // while the event is alive.
  const std::weak_ptr<PreparationEvent> weak = Shared(event);
  settings.OnOpen = [weak] {
    if (const auto alive = weak.lock()) alive->Onboarding().OpenTutorial();
  };
  settings.OnPageChanged = [weak](int page) {
    if (const auto alive = weak.lock()) alive->Onboarding().ChangeTutorialSlide(page);
  };
  settings.OnClosed = std::move(onPopupClosed);
  settings.SoundClick = [&sounds, eventId] { sounds.PlayClickSound(eventId); };
  // Page keys come from the page templates and are not known here, so they skip the announcement
  // that Translate makes.
  settings.Translator = [this, eventId](const std::string& key) { return TranslateNamed(key, eventId); };
  settings.AnalyticsEventMeta = event.AnalyticsMeta();
  settings.Segment = event.EventData().ContentSegment();
  settings.StartIndex = startIndex;
  std::tie(settings.IsOverrideSorting, settings.SortingIndex) = _ui->GetOverrideSettings();
  return _ui->OpenCommon<events::CommonTutorialPopupVc>(std::move(settings), true);
}

std::shared_ptr<events::EventWinScreenData> SubControllerUi::GetWinScreenData(std::uint32_t eventId) {
  const std::shared_ptr<PreparationEvent> event = GetEvent(eventId);
  if (!event) return nullptr;
  using Data = events::EventWinScreenData;
  // Each row ties a theme key to the member it fills, and the helper takes the number of rows from
  // the array. A further colour needs just another row.
  static constexpr ThemedColourField<Data> kFields[] = {
      {"um_event_preparation_win_screen_gradient_top", &Data::GradientTop},
      {"um_event_preparation_win_screen_gradient_center", &Data::GradientCenter},
      {"um_event_preparation_win_screen_gradient_bottom", &Data::GradientBottom},
      {"um_event_preparation_win_screen_overlay_top", &Data::OverlayTop},
      {"um_event_preparation_win_screen_overlay_bottom", &Data::OverlayBottom},
      {"um_event_preparation_win_screen_button", &Data::ButtonFill},
      {"um_event_preparation_win_screen_shadow", &Data::Shadow},
  };
  auto data = std::make_shared<Data>();
  const std::string error = FillThemedColours(*data, kFields, *event, _controller.Themes(), eventId);
  // All or nothing: one missing colour gives null and a report, and the partly filled record is
  // discarded.
  if (error.empty()) return data;
  ReportMissingColours(*event, eventId, error);
  return nullptr;
}

std::shared_ptr<events::EventActionSheetData> SubControllerUi::GetActionSheetData(std::uint32_t eventId) {
  const std::shared_ptr<PreparationEvent> event = GetEvent(eventId);
  // A package that asks for no custom action sheet gives null without a report, because that is a
  // normal state and not a missing colour.
  if (!event || !event->Packages().Data().Flag(PreparationEventPackagesFlags::NeedCustomActionSheet)) return nullptr;
  using Data = events::EventActionSheetData;
  static constexpr ThemedColourField<Data> kFields[] = {
      {"um_event_preparation_action_sheet_text", &Data::TextDefault},
      {"um_event_preparation_action_sheet_text_disabled", &Data::TextDisabled},
      {"um_event_preparation_action_sheet_background", &Data::SheetBackground},
      {"um_event_preparation_action_sheet_pressed", &Data::BackgroundPressed},
      {"um_event_preparation_action_sheet_separator", &Data::Separator},
  };
  auto data = std::make_shared<Data>();
  const std::string error = FillThemedColours(*data, kFields, *event, _controller.Themes(), eventId);
  if (error.empty()) return data;
  ReportMissingColours(*event, eventId, error);
  return nullptr;
}

// Builds the handler of the plain closing button. It reports the action under the given screen id,
// plays the click and goes back one window. The id is taken by value, because the settings it
// comes from are moved into the popup.
base::Action SubControllerUi::CloseAction(const std::weak_ptr<PreparationEvent>& weak, std::string screenId) {
  return [this, weak, screenId] {
    const auto event = weak.lock();
    if (!event) return;
    events::EventsCoreAnalytics::ScreenAction(event->AnalyticsMeta(), screenId,
                                              events::EventsCoreAnalytics::ScreenActionType::ok,
                                              event->EventData().ContentSegment());
    _controller.Sounds().PlayClickSound(event->EventId());
    if (const auto windows = GetWindowManager()) windows->Back();
  };
}

base::Action SubControllerUi::GetVipAction(const std::weak_ptr<PreparationEvent>& weak, std::string screenId) {
  // Works like CloseAction but reports the VIP access action, and goes back with an empty
  // transition.
  return [this, weak, screenId] {
    const auto event = weak.lock();
    if (!event) return;
    EventPreparationAnalytics::GetVipAccessAction(event->AnalyticsMeta(), screenId,
                                                  event->EventData().ContentSegment());
    _controller.Sounds().PlayClickSound(event->EventId());
    // The host's adapter names no purchase of its own: closing at once is all that is left to do here.
    if (const auto windows = GetWindowManager()) windows->Back(std::make_shared<ui::EmptyTransition>());
  };
}

bool SubControllerUi::OpenVipPromoPopup(PreparationEvent& event, base::Action onOpen, base::Action onClose) {
  const auto windows = GetWindowManager();
  // This also covers a missing UI object, so _ui can be used below without a check of its own.
  if (!windows) return false;
  const std::uint32_t eventId = event.EventId();
  _ui->SetCurrent(kEventTypeId, eventId);
  const std::weak_ptr<PreparationEvent> weak = Shared(event);
  EventPreparationVipPopupSettings settings;
  settings.Event = Shared(event);
  settings.ScreenId = "g_event_vip_promotion";
  settings.LocalizedTitle = Translate("um_holiday_vip_promo_title", eventId);
  settings.LocalizedText = Translate("um_holiday_vip_promo_text", eventId);
  settings.LocalizedButton1 = Translate("um_holiday_get_vip_access", eventId);
  settings.LocalizedButton2 = Translate("um_holiday_ok", eventId);
  settings.OnOpen = [weak, onOpen] {
    if (const auto alive = weak.lock()) {
      events::EventsCoreAnalytics::Screen(alive->AnalyticsMeta(), "g_event_vip_promotion", "ge_screen",
                                          alive->EventData().ContentSegment());
    }
    if (onOpen) onOpen();
  };
  // Both handlers copy ScreenId, so they are made before the settings are moved into Open.
  settings.OnButtonPressed1 = GetVipAction(weak, settings.ScreenId);
  settings.OnButtonPressed2 = CloseAction(weak, settings.ScreenId);
  settings.OnClosed = std::move(onClose);
  std::tie(settings.IsOverrideSorting, settings.SortingIndex) = _ui->GetOverrideSettings();
  return static_cast<bool>(windows->Open<EventPreparationVipPromoPopupVc>(std::move(settings), true));
}

bool SubControllerUi::OpenVipFinishPopup(PreparationEvent& event, bool isWinPopup, base::Action onPopupClosed) {
  if (!_ui) return false;
  events::MasterConfigEventPackagePtr package;
  const auto scene = event.Packages().GetPackageAsset<ui::UiSceneSettingsBase>(
      EventPackageType::Resources, "EventPreparationUISceneSettings", package);
  if (!scene) return false;
  const std::uint32_t eventId = event.EventId();
  // The scene settings are registered before the VIP popup is asked for, and the failure paths
  // below remove them again.
  _ui->AddSceneSettingsEvent(kEventTypeId, eventId, scene);
  PackagesController& packages = event.Packages();
  // Captures by reference, which is fine because it runs only inside this method. After a
  // successful opening the same clean-up is done by FinishPopupClosed with isVip set.
  const auto undo = [&] {
    event.RemoveThemeLocalizationAndSoundSettings(EventPackageType::Resources);
    _ui->RemoveSceneSettingsEvent(kEventTypeId, eventId);
  };
  // The chain stops at the first failure, so some settings may already be in place. The undo
  // removes all three kinds whichever of them failed.
  if (!packages.TryAddThemesSettings(EventPackageType::Resources) ||
      !packages.TryAddSoundSettings(EventPackageType::Resources) ||
      !packages.TryAddLocalizationSettings(EventPackageType::Resources)) {
    undo();
    return false;
  }
  const std::weak_ptr<PreparationEvent> weak = Shared(event);
  base::Action closing = [this, weak, isWinPopup, onPopupClosed] {
    FinishPopupClosed(weak, isWinPopup, true, onPopupClosed);
  };
  if (isWinPopup ? OpenVipFinishWinPopup(event, "g_startscreen", {}, std::move(closing))
                 : OpenVipFinishLosePopup(event, "g_startscreen", {}, std::move(closing))) {
    // Raised after the popup has opened, matching the decrease in FinishPopupClosed.
    // TryOpenVipFinishWinPopup opens the same win popup without that closing handler and therefore
    // does not count it.
    ++_finishPopupsShown;
    if (isWinPopup) {
      event.FinishWinPopupOpened();
    } else {
      event.FinishLosePopupOpened();
    }
    return true;
  }
  undo();
  return false;
}

bool SubControllerUi::OpenVipFinishWinPopup(PreparationEvent& event, std::string_view placement, base::Action onOpen,
                                            base::Action onClose) {
  const auto windows = GetWindowManager();
  if (!windows) return false;
  const std::uint32_t eventId = event.EventId();
  _ui->SetCurrent(kEventTypeId, eventId);
  const std::vector<std::uint32_t> awards = AwardsByValue(event.Config());
  // A configuration with too few awards gives id 0 for the missing ones instead of reading past
  // the end.
  const auto award = [&awards](std::size_t index) { return index < awards.size() ? awards[index] : 0u; };
  const std::weak_ptr<PreparationEvent> weak = Shared(event);
  EventPreparationVipPopupSettings settings;
  settings.Event = Shared(event);
  settings.ScreenId = "g_event_win";
  settings.IsVip = event.IsVip();
  settings.LocalizedTitle = Translate("um_holiday_finish_title", eventId);
  if (settings.IsVip) {
    // Awards are ordered by value, so index 1 is the second lowest. With values 10 and 20, a VIP
    // player is shown the award worth 20.
    _firstAwardId = award(1);
    settings.LocalizedText = Translate("um_holiday_win_has_vip_text", eventId);
    settings.LocalizedButton1 = Translate("um_holiday_ok", eventId);
    settings.OnButtonPressed1 = CloseAction(weak, settings.ScreenId);
  } else {
    // Without VIP both awards are set, the lower one first and the one that VIP would give second.
    // The first button then leads to VIP access and the second one just closes.
    _firstAwardId = award(0);
    _secondAwardId = award(1);
    settings.LocalizedText = Translate("um_holiday_win_no_vip_text", eventId);
    settings.LocalizedButton1 = Translate("um_holiday_get_vip_access", eventId);
    settings.OnButtonPressed1 = GetVipAction(weak, settings.ScreenId);
    settings.LocalizedButton2 = Translate("um_holiday_ok", eventId);
    settings.OnButtonPressed2 = CloseAction(weak, settings.ScreenId);
  }
  // The screen id and the placement are copied into the handler, as the settings are moved away
  // and the placement view may not outlive this call.
  settings.OnOpen = [weak, onOpen, screen = settings.ScreenId, where = std::string(placement)] {
    if (const auto alive = weak.lock()) {
      events::EventsCoreAnalytics::Screen(alive->AnalyticsMeta(), screen, where, alive->EventData().ContentSegment());
    }
    if (onOpen) onOpen();
  };
  settings.OnClosed = std::move(onClose);
  std::tie(settings.IsOverrideSorting, settings.SortingIndex) = _ui->GetOverrideSettings();
  const auto window = windows->Open<EventPreparationVipFinishWinPopupVc>(std::move(settings), true);
  // The awards are written on the window after it has opened, while the common popup writes them
  // on the template before. The window must therefore be checked first.
  if (!window) return false;
  for (const auto& awards : window->GetNode().GetComponentsInChildren<EventPreparationAwardsPopupContent>()) {
    awards->SetAwardIds(_firstAwardId, _secondAwardId);
  }
  for (const auto& awards : window->GetNode().GetComponentsInChildren<EventPreparationVipAwardsPopupContent>()) {
    awards->SetAwardIds(_firstAwardId, _secondAwardId);
  }
  return true;
}

bool SubControllerUi::OpenVipFinishLosePopup(PreparationEvent& event, std::string_view placement, base::Action onOpen,
                                             base::Action onClose) {
  const auto windows = GetWindowManager();
  if (!windows) return false;
  const std::uint32_t eventId = event.EventId();
  _ui->SetCurrent(kEventTypeId, eventId);
  // Whole hours toward zero: 90 minutes left read 1, and a past end reads 0 or less.
  const std::int64_t secondsLeft = static_cast<std::int64_t>(event.EventData().FinishTime()) + event.VipExtraTime() -
                                   static_cast<std::int64_t>(event.Services().now());
  // The difference is taken in signed 64-bit numbers, so an end that has passed gives a negative
  // value instead of wrapping to a huge one. 7199 seconds give 1 hour, and 7200 give 2.
  const std::int64_t hours = secondsLeft / 3600;
  // The hours are filled in as the package writes the text; the popup shapes the whole, Hindu digits included.
  const presentation::OutsideText text = Translate("um_holiday_lose_no_vip_text", eventId).Format(hours);
  const std::weak_ptr<PreparationEvent> weak = Shared(event);
  EventPreparationVipPopupSettings settings;
  settings.Event = Shared(event);
  settings.ScreenId = "g_event_time_over";
  settings.LocalizedTitle = Translate("um_holiday_title", eventId);
  settings.LocalizedTimer = Translate("um_holiday_completed_title", eventId);
  settings.LocalizedText = std::move(text);
  settings.LocalizedButton1 = Translate("um_holiday_get_vip_access", eventId);
  // There is no branch on VIP here: the popup always offers VIP access first and plain closing
  // second.
  settings.OnButtonPressed1 = GetVipAction(weak, settings.ScreenId);
  settings.LocalizedButton2 = Translate("um_holiday_ok", eventId);
  settings.OnButtonPressed2 = CloseAction(weak, settings.ScreenId);
  settings.OnOpen = [weak, onOpen, screen = settings.ScreenId, where = std::string(placement)] {
    if (const auto alive = weak.lock()) {
      events::EventsCoreAnalytics::Screen(alive->AnalyticsMeta(), screen, where, alive->EventData().ContentSegment());
    }
    if (onOpen) onOpen();
  };
  settings.OnClosed = std::move(onClose);
  std::tie(settings.IsOverrideSorting, settings.SortingIndex) = _ui->GetOverrideSettings();
  return static_cast<bool>(windows->Open<EventPreparationVipFinishLosePopupVc>(std::move(settings), true));
}

bool SubControllerUi::TryOpenVipFinishWinPopup(PreparationEvent& event) {
  EventDataController& data = event.EventData();
  // Shown only for a won event whose finish popup has not been marked as one to skip.
  if (!data.Flag(PreparationEventFlags::IsWin) || data.NeedSkipFinishPopup()) return false;
  if (!OpenVipFinishWinPopup(event, "ge_screen", {}, {})) return false;
  // Set only after the popup has opened, so a failed attempt leaves the flag alone and can be
  // repeated. From then on this method answers false for the event while the flag stays set.
  data.SetNeedSkipFinishPopup(true);
  // The banner is hidden only when the extra time is over as well. Before that it stays as it was.
  if (data.Flag(PreparationEventFlags::IsExtraTimeFinished)) data.SetFlag(PreparationEventFlags::IsBannerHidden, true);
  return true;
}

}  // namespace tessaly::preparation_event
