/*
 * Builds the daily challenge's services, wires their events to one another and to the host, and
 * from then on passes calls and events between them. Level reports come in through the host's
 * sender and go to the data controller, whose own events carry month results back to the host.
 * Each way of opening the calendar ends in one private method, which opens the window, closes the
 * host's interface and reports the visit. The tutorial, the status bar and the pointer to the
 * calendar window follow from window callbacks. `_isInitialized` is set near the end of the setup,
 * and many public methods test it before they touch a service.
 */
#include "daily_challenge/daily_challenge_controller.h"

#include <cmath>

#include "awards/core/awards_manager.h"
#include "base/errors.h"
#include "core/data/data_provider.h"
#include "core/extensions/delays.h"
#include "core/json/json_provider.h"
#include "daily_challenge/content/daily_challenge_backend_api.h"
#include "daily_challenge/content/daily_challenge_cache_manager.h"
#include "daily_challenge/content/daily_challenge_resource_manager.h"
#include "daily_challenge/content/daily_challenge_zvr_resource_manager.h"
#include "daily_challenge/daily_challenge_analytics.h"
#include "daily_challenge/daily_challenge_cups.h"
#include "daily_challenge/daily_challenge_host.h"
#include "daily_challenge/daily_challenge_notification_controller.h"
#include "daily_challenge/daily_challenge_services.h"
#include "daily_challenge/daily_challenge_settings.h"
#include "daily_challenge/daily_challenge_sound_controller.h"
#include "daily_challenge/data/daily_challenge_calendar_data_controller.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "daily_challenge/data/daily_dates.h"
#include "daily_challenge/data/day_rules.h"
#include "daily_challenge/module_version.h"
#include "engine/device/device.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "platform/analytics/zorvane_analytics.h"
#include "platform/app/app_controller.h"
#include "presentation/fonts/text_fonts_controller_base.h"
#include "presentation/localization/localization_controller.h"
#include "ui/windows/back_button_listener.h"
#include "ui/windows/windows_manager.h"

namespace tessaly::daily_challenge {

namespace {

/// Looks the day up without making its month's record.
bool IsStoredDayComplete(const DailyChallengeCommonData& data, base::DateTime day) {
  // A missing table or a missing month means that the day is not solved. The lookup goes through
  // `find`, so asking about a day never adds a record.
  if (!data.Months) return false;
  const auto month = data.Months->find(DailyChallengeUtils::ToDateStringBackend(day));
  return month != data.Months->end() && IsDayComplete(month->second.Get(day.Day()));
}

}  // namespace

DailyChallengeController::DailyChallengeController() = default;
DailyChallengeController::~DailyChallengeController() = default;

void DailyChallengeController::Describe(base::Fields&) {}

void DailyChallengeController::Initialize(DailyChallengeInitializationData initializationData) {
  if (_isInitialized) throw base::ArgumentError("The daily challenge's controller is initialized already");
  _initializationData = std::move(initializationData);
  // An alias of the member, since the parameter has been moved from: the setup below must read
  // `data`.
  auto& data = _initializationData;

  // The order follows the constructor arguments. The data controller comes before the cache
  // manager, which takes it; the resource manager needs both, along with the backend API and the
  // package manager; the cups' two classes need the resource manager. A service moved above one it
  // takes would be given a null pointer.
  _dataController = std::make_shared<DailyChallengeDataController>(data.Settings, data.DataProvider);
  _calendarDataController = std::make_shared<DailyChallengeCalendarDataController>();
  _cacheManager = std::make_shared<DailyChallengeCacheManager>(data.DataProvider, data.Settings, _dataController);
  _backendApi = std::make_shared<DailyChallengeBackendApi>(data.Settings, data.JsonProvider, data.ZorAppController,
                                                           data.ZorAbController, kModuleVersion);
  _zvrResourceManager = std::make_shared<DailyChallengeZvrResourceManager>(_cacheManager);
  _resourceManager = std::make_shared<DailyChallengeResourceManager>(
      data.Settings, _dataController, _cacheManager, data.AppStateSender, data.DataProvider, *this, _backendApi,
      _zvrResourceManager, data.ZorAppController);
  _awardsManager = std::make_shared<DailyChallengeAwardsManager>(data.AwardsManager, _dataController, _resourceManager);
  _cupsProvider = std::make_shared<DailyChallengeCupsProvider>(_resourceManager, data.AwardsManager);

  // Without a template `_windowsManager` stays null, and the code that opens, closes or compares
  // windows tests for that.
  if (data.WindowsManagerTemplate) {
    engine::Node& root = engine::Instantiate(data.WindowsManagerTemplate->Root());
    root.KeepAcrossScenes();
    _windowsManager = root.GetComponentInChildren<ui::WindowsManager>();
    _backButtonListener = root.GetComponentInChildren<ui::IBackButtonListener>();
    // A template may bring its own listener for the back button; this one is added only when none
    // is found under the root.
    if (!_backButtonListener) _backButtonListener = &root.AddComponent<ui::DefaultBackButtonListener>();
  }

  _soundController = std::make_shared<DailyChallengeSoundController>(data.AppStateSender, data.SoundSettings, *this);
  _notificationController =
      std::make_shared<DailyChallengeNotificationController>(data.NotificationAdapter, data.LocalizationController);
  // The starting point for `Update`. Left at its default value, it would differ from the current
  // date, and the first frame would report a change of date that did not happen.
  _today = DailyChallengeTimeManager::Today();

  // The bundle takes the pointers as they stand at this moment, so a service must be built above
  // this point to be seen by the screens.
  _services = std::make_shared<DailyChallengeServices>(DailyChallengeServices{
      .settings = data.Settings,
      .appStateSender = data.AppStateSender,
      .localization = data.LocalizationController,
      .fonts = data.FontsController,
      .appController = data.ZorAppController,
      .levelPreviews = data.LevelPreviewProvider,
      .playButtonContent = data.PlayButtonContentSettings,
      .controller = this,
      .windowsManager = _windowsManager,
      .dataController = _dataController,
      .calendarDataController = _calendarDataController,
      .resourceManager = _resourceManager,
      .cacheManager = _cacheManager,
      .cupsProvider = _cupsProvider,
      .soundController = _soundController,
  });

  if (_windowsManager) {
    _windowsManager->Initialize(data.LocalizationListener);
    // The event is static and so is not tied to one windows manager; `OnWindowOpened` has to sort
    // out the windows of other managers.
    ui::WindowsManager::OpenWindowStatic().Subscribe(this, &DailyChallengeController::OnWindowOpened);
  }

  // Services are started only after all of them are built. The first two receive `OnDateChanged`,
  // the event that `Update` raises when the date changes.
  _calendarDataController->Initialize(_dataController, OnDateChanged);
  _resourceManager->Initialize(OnDateChanged);
  _awardsManager->Initialize();
  try {
    _soundController->Initialize();
  } catch (const std::exception& error) {
    // Sounds are not needed to play: the module goes on muted.
    platform::ZorvaneAnalytics::HandledException(kModuleName,
                                                 "[DailyChallenge] Sounds: ", platform::HandledExceptionReason::no_data,
                                                 kModuleVersion, std::string_view(), base::DescribeError(error));
  }

  // These handlers are attached after the services have started, so a change raised during their
  // start does not reach the host through them.
  _dataController->CompletedMonth.Subscribe(this, &DailyChallengeController::OnCompletedMonth);
  _dataController->ProgressChanged.Subscribe(this, &DailyChallengeController::OnProgressChanged);
  if (auto& sender = data.AppStateSender) {
    sender->LevelStarted.Subscribe(this, &DailyChallengeController::OnLevelStarted);
    // A failed level changes nothing here; its event carries a progress value that is deliberately
    // left unused, and stored progress comes only from the two events below.
    sender->LevelFailed.Subscribe(this, [](base::DateTime, float) {});
    sender->LevelProgressChanged.Subscribe(this, &DailyChallengeController::OnLevelProgress);
    // Completion shares the handler of ordinary progress: the value that the event carries is
    // stored as given, with no special step for a finished level.
    sender->LevelComplete.Subscribe(this, &DailyChallengeController::OnLevelProgress);
    sender->CloseDailyUI.Subscribe(this, &DailyChallengeController::OnCloseDailyUI);
  }
  if (data.NotificationAdapter) {
    // The subscriber is the notification controller itself, so these requests do not pass through
    // this class.
    data.NotificationAdapter->NotificationsRequest.Subscribe(
        _notificationController.get(), &DailyChallengeNotificationController::OnNotificationRequest);
  }
  _resourceManager->OnContentUpdated.Subscribe(this, [this] { OnContentUpdated.Raise(); });
  _resourceManager->OnZvrDownloaded.Subscribe(this, &DailyChallengeController::OnZvrDownloaded);
  if (data.AwardsManager) {
    data.AwardsManager->OnShowChallengesAwardsRetry.Subscribe(this,
                                                              &DailyChallengeController::OnShowChallengesAwardsRetry);
  }

  // Set before the callback, so that the host can open the calendar or query progress from inside
  // it; with the flag still false those calls would return at once.
  _isInitialized = true;
  if (data.InitializedCallback) data.InitializedCallback();
}

// Compares dates instead of measuring time, so a clock that is set back raises the event just as
// midnight does. When 31 March turns into 1 April, the first frame stores the new date and raises
// once, and the next frames return early.
void DailyChallengeController::Update() {
  if (!_isInitialized) return;
  const base::DateTime today = DailyChallengeTimeManager::Today();
  if (today == _today) return;
  _today = today;
  OnDateChanged.Raise();
}

void DailyChallengeController::OpenCalendar(ShowCalendarPlacement placement, bool resetSelectedMonth) {
  if (!_isInitialized) return;
  if (resetSelectedMonth) _calendarDataController->ResetCalendarSelectedMonth();
  OpenCalendarWindow(placement, std::nullopt, false);
}

void DailyChallengeController::OpenCalendar(ShowCalendarPlacement placement, base::DateTime openMonth) {
  if (!_isInitialized) return;
  _calendarDataController->SetCalendarSelectedMonth(openMonth);
  OpenCalendarWindow(placement, std::nullopt, false);
}

void DailyChallengeController::OpenCalendar(const StarViewportCorners& corners, ShowCalendarPlacement placement) {
  if (!_isInitialized) return;
  // The selected month is left alone here, so the calendar opens at whichever month the calendar
  // data controller already holds.
  OpenCalendarWindow(placement, corners, true);
}

// The common end of the three `OpenCalendar` overloads, which settle the selected month before
// they call it. When the windows factory or the windows manager is missing, only the window step
// is skipped.
void DailyChallengeController::OpenCalendarWindow(ShowCalendarPlacement placement,
                                                  std::optional<StarViewportCorners> corners,
                                                  bool closeProjectUiAfterFrame) {
  // Stored before the window opens, so code that runs during the opening already reads the new
  // placement.
  _actualPlacement = placement;
  if (_initializationData.Windows && _windowsManager) {
    DailyChallengeCalendarWindowSettings settings{
        .OnSubscribe = base::Guard(this, [this] { OnCalendarSubscribe(); }),
        .OnTabBarClick = base::Guard(this,
                                     [this](ui::TabBarButtonType type) {
                                       if (auto sender = AppStateSender()) sender->OnTabBarClick(type);
                                     }),
        .OnBack = base::Guard(this,
                              [this] {
                                if (auto sender = AppStateSender()) sender->OnBackEscape();
                              }),
        .StarCorners = corners,
        .Services = _services,
    };
    _initializationData.Windows->OpenCalendar(*_windowsManager, std::move(settings));
  }
  if (auto sender = AppStateSender()) {
    if (closeProjectUiAfterFrame) {
      core::DelayFrames(*this,
                        base::Guard(this,
                                    [this] {
                                      // Looks the sender up again instead of capturing the outer
                                      // `sender`, so the waiting call does not keep the host's
                                      // object alive for a frame.
                                      if (auto late = AppStateSender()) late->CloseProjectUI();
                                    }),
                        1);
    } else {
      sender->CloseProjectUI();
    }
  }

  // With local packages there is no download to wait for, so the state stays `local` and the cache
  // is not asked.
  LoadingState state = LoadingState::local;
  if (!_initializationData.Settings->UseLocalZvr()) {
    const int index = _calendarDataController->OpeningMonthIndex();
    const auto& months = _calendarDataController->GetMonthsData();
    // An index outside the list counts as loading: -1 fails the first test, and 0 with an empty
    // list fails the second, since 0 < 0 is false. The size is cast to `int` because comparing -1
    // with an unsigned size would turn it into a huge number.
    const bool isReady = index >= 0 && index < static_cast<int>(months.size()) &&
                         _cacheManager->IsPackExist(months[static_cast<std::size_t>(index)]->DateKey);
    state = isReady ? LoadingState::ready : LoadingState::loading;
  }
  DailyChallengeAnalytics::DailyChallengeCalendarShow(placement, state);
}

void DailyChallengeController::OnCalendarSubscribe() {
  // Only starts the routine; the flag is set by the routine itself, once the tutorial has been
  // opened.
  if (!_dataController->IsTutorialShown()) StartRoutine(ShowTutorialAtFrameEnd());
}

engine::Routine DailyChallengeController::ShowTutorialAtFrameEnd() {
  co_await engine::EndOfFrame();
  // Tested again after the wait, because two calendar visits within one frame start two routines.
  // The first opens the tutorial and sets the flag, and the second ends here.
  if (_dataController->IsTutorialShown()) co_return;
  // The calendar may be gone by the frame's end, as when a level starts from it: the tutorial waits for its next visit
  // rather than cover the match.
  if (!_initializationData.Windows || !_windowsManager ||
      !_initializationData.Windows->IsCalendarListening(*_windowsManager))
    co_return;
  _initializationData.Windows->OpenTutorial(
      *_windowsManager, DailyChallengeTutorialSettings{0, _initializationData.Settings->TutorialPages(), _services});
  // Set only after the tutorial was opened, so each early return above leaves it due for a later
  // visit.
  _dataController->SetIsTutorialShown(true);
  DailyChallengeAnalytics::DailyChallengeCalendarInfoShow();
}

void DailyChallengeController::OnWindowOpened(ui::IWindowController& window, ui::IWindowsManager& manager) {
  // Tells this module's manager from others by address. The cast brings both sides to the same
  // base class first, because an object with several bases can have a different address for each
  // of them.
  if (!_windowsManager || &manager != static_cast<ui::IWindowsManager*>(_windowsManager.Get())) return;
  const bool isCalendar = _initializationData.Windows && _initializationData.Windows->IsCalendarWindow(window);
  // Rewritten at each opening in this manager, so a window opened over the calendar sets the
  // pointer to null.
  _calendarWindow = isCalendar ? base::Ref<ui::IWindowController>(&window) : nullptr;
  if (auto sender = AppStateSender()) sender->SetStatusBarState(window.StatusBar(), window.IsStatusBar());
}

void DailyChallengeController::OnCloseDailyUI() {
  // Cleared before the windows close, so code that runs during the closing no longer finds a
  // calendar here.
  _calendarWindow = nullptr;
  if (_windowsManager) _windowsManager->CloseAll();
}

// Turns the host's report into one analytics event and stores nothing; stored progress changes
// through `OnLevelProgress`.
void DailyChallengeController::OnLevelStarted(base::DateTime date, float progress, PlayClickSource source) {
  const base::DateTime today = DailyChallengeTimeManager::Today();
  // The time of day is dropped, so that the comparison with today and the count of days between
  // them work on whole dates.
  const base::DateTime day = date.Date();
  const int dayCount = base::DateTime::DaysInMonth(day.Year(), day.Month());
  const bool isCurrentMonth = DailyChallengeTimeManager::MonthDifference(today, day) == 0;
  // The host reports the saved match's progress, and a solved day played again starts a fresh match at 0: the day's
  // stored progress is what tells a replay from a first play.
  if (IsStoredDayComplete(_dataController->Data(), day)) progress = 1;
  // For example, 0.4 gives `inprogress`, while 0 on an unsolved day falls through to `new_day`. A
  // solved day reported at 0 has just been raised to 1, so it gives `completed` here and `restart`
  // as the click type below.
  const SelectedDayState state = progress > 0 && progress < 1 ? SelectedDayState::inprogress
                                 : IsDayComplete(progress)    ? SelectedDayState::completed
                                                              : SelectedDayState::new_day;
  const auto sender = AppStateSender();
  // Past days are sent as negative numbers: with today 10 March and the level of 7 March, the
  // difference is 259200 seconds, or 3 days, sent as -3. Rounding keeps a quotient slightly under
  // 3 from being cut to 2. The two shares are divided as floats, since 5 solved days of 31 would
  // give 0 in integers. The second share is how much of the month has passed, 10/31 here, and 1
  // for a month other than the current one.
  DailyChallengeAnalytics::DailyChallengeCalendarPlay(
      day == today ? SelectedDay::current : SelectedDay::past,
      -static_cast<int>(std::lround((today - day).TotalSeconds() / 86400)),
      -DailyChallengeTimeManager::MonthDifference(today, day), DailyChallengeUtils::MonthOf(day), state,
      static_cast<float>(_dataController->GetCompletedDaysForMonth(day)) / static_cast<float>(dayCount),
      isCurrentMonth ? static_cast<float>(today.Day()) / static_cast<float>(dayCount) : 1.0f, source,
      IsDayComplete(progress) ? PlayClickType::restart : PlayClickType::start, sender ? sender->UserLevel() : "",
      sender ? sender->LevelId() : "");
}

void DailyChallengeController::OnLevelProgress(base::DateTime date, float progress) {
  _dataController->UpdateProgressForDay(date, progress);
}

void DailyChallengeController::OnProgressChanged(const DailyChallengeMonthData& month, base::DateTime monthDate) {
  if (auto sender = AppStateSender()) {
    // The completed flag outweighs the count of solved days: a month of 30 days with 28 solved
    // sends 28, but sends 30 once it is flagged as completed. `CupValueFor` follows the same rule,
    // so change both together to keep the host and the cup in agreement.
    sender->OnMonthProgressChanged(monthDate, month.IsCompletedMonth ? month.Count() : CountCompletedDays(month));
  }
}

void DailyChallengeController::OnCompletedMonth(base::DateTime monthDate) {
  if (auto sender = AppStateSender()) sender->OnCompletedMonth(monthDate);
}

void DailyChallengeController::OnZvrDownloaded(const std::string& monthKey) {
  base::DateTime month;
  // A key that does not parse as a date raises nothing. The key of March 2024 raises 3 and 2024,
  // month first.
  if (DailyChallengeUtils::FromDateStringBackend(monthKey, month))
    OnResourceBecameAvailable.Raise(month.Month(), month.Year());
}

void DailyChallengeController::OnShowChallengesAwardsRetry() {
  // Asks for the catalogue only while it is empty; once it has entries, a retry from the awards
  // side does nothing here.
  if (_isInitialized && _resourceManager && _resourceManager->Data().Content.empty())
    _resourceManager->DownloadContent();
}

float DailyChallengeController::GetProgressForDay(base::DateTime date) {
  return _isInitialized ? _dataController->GetProgressForDay(date) : 0;
}

bool DailyChallengeController::IsAvailableDaysInCurrentMonth() {
  const base::DateTime today = DailyChallengeTimeManager::Today();
  return HasOpenDaysUpToToday(_dataController->GetProgressForMonth(today), today);
}

int DailyChallengeController::GetAvailableDays() const {
  return _isInitialized ? _dataController->GetAvailableDays() : 0;
}

int DailyChallengeController::GetCompletedDaysForMonth(base::DateTime date) const {
  return _dataController->GetCompletedDaysForMonth(date);
}

std::vector<base::DateTime> DailyChallengeController::GetCompletedMonthsDates() const {
  return _isInitialized ? _dataController->GetCompletedMonthsDates() : std::vector<base::DateTime>();
}

std::map<base::DateTime, int> DailyChallengeController::GetAllAvailableMonthsDates() const {
  return _isInitialized ? _dataController->GetAllMonthProgress() : std::map<base::DateTime, int>();
}

void DailyChallengeController::RestartLevelFromLoseScreen() {
  if (!_isInitialized) return;
  const base::DateTime today = DailyChallengeTimeManager::Today();
  // The request is for today's level, whichever day was played before. The date is stored ahead of
  // the request, so a host that acts on it at once already reads the new value from
  // `LastRequestedLevelDate`.
  _lastRequestedLevelDate = today;
  if (auto sender = AppStateSender()) {
    sender->RequestLevelStart(today, GetProgressForDay(today), PlayClickSource::lose_screen,
                              _initializationData.Settings->UseLocalZvr());
  }
}

void DailyChallengeController::DisableAutorotation() {
  // Locks the screen to the orientation it has at this moment. If the host did not enable
  // autorotation, this method and `EnableAutorotation` leave its lock as it is.
  if (_initializationData.EnabledAutorotation) engine::Device::SetOrientationLock(engine::Device::Orientation());
}

void DailyChallengeController::EnableAutorotation() {
  // An empty value lifts the lock that `DisableAutorotation` set.
  if (_initializationData.EnabledAutorotation) engine::Device::SetOrientationLock(std::nullopt);
}

void DailyChallengeController::SetStatusBarStyle(core::StatusBarStyle style, bool isEnable) {
  if (auto sender = AppStateSender()) sender->SetStatusBarState(style, isEnable);
}

base::Ref<engine::Template> DailyChallengeController::GetTabBarTemplate() const {
  return _isInitialized ? _initializationData.NavigationBarTemplate : nullptr;
}

void DailyChallengeController::SetCommonDailyChallengeDataAfterMigration(DailyChallengeCommonData data) {
  _dataController->SetCommonDailyChallengeDataAfterMigration(std::move(data));
}

std::string DailyChallengeController::GetResourceString(base::DateTime date, std::string_view assetName) const {
  return _isInitialized ? _resourceManager->GetResourceString(date, assetName) : std::string();
}

std::optional<std::string> DailyChallengeController::LevelTitle(base::DateTime date) const {
  return _isInitialized ? _resourceManager->LevelTitle(date) : std::nullopt;
}

std::optional<base::Bytes> DailyChallengeController::GetResourceBytes(base::DateTime date,
                                                                      std::string_view assetName) const {
  return _isInitialized ? _resourceManager->GetResourceBytes(date, assetName) : std::nullopt;
}

void DailyChallengeController::ForceUpdateContentForMonth(base::DateTime date) {
  if (_isInitialized) _resourceManager->ForceUpdateContentForMonth(date);
}

void DailyChallengeController::ClearCacheManagerData(core::IDataProvider& dataProvider) {
  // Static, so it needs no initialized controller; the caller names the storage, as there is no
  // initialization data to take it from.
  DailyChallengeCacheManager::RemoveAllCache(dataProvider);
}

void DailyChallengeController::ShowTutorialWindowForDebug(int) {}

const DailyChallengeCommonData* DailyChallengeController::Data() const {
  // Points into the data controller's own record, not to a copy, so it must not be kept longer
  // than that controller lives.
  return _isInitialized ? &_dataController->Data() : nullptr;
}

std::shared_ptr<IDailyChallengeAppStateSender> DailyChallengeController::AppStateSender() const {
  // Null before `Initialize` and when the host supplies no sender, which is why callers test it.
  // It is returned by value, so a caller's local copy keeps the sender alive until its call is
  // over.
  return _initializationData.AppStateSender;
}

bool DailyChallengeController::UseCustomImageForDays() const {
  // Tests the settings pointer instead of the flag; it is null until `Initialize` fills the data,
  // and the answer is then false.
  return _initializationData.Settings && _initializationData.Settings->UseCustomImagesForDays();
}

}  // namespace tessaly::daily_challenge
