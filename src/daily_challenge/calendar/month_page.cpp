/*
 * Runs one month of the calendar: weekday names, a grid of day cells, a progress panel and the
 * month's cup. Control enters through SetData, which runs the one-time Init, swaps the month
 * record and redraws. Refreshing the progress panel also rebinds the day cells, because UpdateDays
 * both fills the grid and returns the solved count that the panel shows. Day records carry
 * callbacks into the page, so a cell's click comes back through OnDayClick and moves a single
 * shared selection ring between cells. UseServices has to come before the first SetData, and a cup
 * sequence begun by CupAnimation stays open until EnableCupAfterCupAnimation ends it.
 */
#include "daily_challenge/calendar/month_page.h"

#include <algorithm>

#include "base/format.h"
#include "daily_challenge/calendar/calendar_layout.h"
#include "daily_challenge/content/daily_challenge_cache_manager.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "daily_challenge/daily_challenge_settings.h"
#include "daily_challenge/daily_challenge_sound_controller.h"
#include "daily_challenge/data/daily_challenge_calendar_data_controller.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "daily_challenge/data/daily_dates.h"
#include "daily_challenge/screens/cup_image.h"
#include "daily_challenge/screens/serialized_values.h"
#include "engine/drawing/image.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/themes/theme_manager.h"

namespace tessaly::daily_challenge {

using base::DateTime;
using namespace engine;

namespace {

// Compares the calendar date alone, so two values from different hours of one day still match.
bool IsSameDay(DateTime a, DateTime b) {
  return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

// The year is put into the translated pattern first and ForDisplay runs last, so it handles the
// finished title with its digits in place.
std::string MonthTitle(DateTime month, const presentation::LocalizationControllerBase& localization) {
  const std::string key = DailyChallengeUtils::MonthTextKey("month_{0}_year", month);
  return localization.ForDisplay(base::Format(localization.GetValueByKey(key), month.Year()));
}

}  // namespace

void DailyChallengeCalendarMonthInfo::Describe(base::Fields& fields) {
  fields.Required("textMonth", _textMonth);
  fields.Required("textProgress", _textProgress);
  fields.Optional("imageProgress", _imageProgress);
  fields.Required("starProgress", _starProgress);
}

// The count is clamped to the month's length: 31 solved days passed for a 30-day month read
// "30/30", and a negative count reads as 0. The star and the picture icon exclude each other,
// though a panel without the optional icon simply shows neither in picture mode.
void DailyChallengeCalendarMonthInfo::UpdateProgress(DateTime month,
                                                     const presentation::LocalizationControllerBase& localization,
                                                     int completedDays, bool useCustomImageForDays) {
  _textMonth->SetText(MonthTitle(month, localization));
  const int days = DateTime::DaysInMonth(month.Year(), month.Month());
  _textProgress->SetText(localization.ForDisplay(base::Format("{0}/{1}", std::clamp(completedDays, 0, days), days)));
  _starProgress->SetActive(!useCustomImageForDays);
  if (_imageProgress) _imageProgress->SetActive(useCustomImageForDays);
}

// Sets the final values at once and calls onComplete before returning, so a caller must be ready
// for its callback to run inside this call.
void DailyChallengeCalendarMonthInfo::UpdateProgressWithAnimation(
    DateTime month, const presentation::LocalizationControllerBase& localization, int completedDays,
    bool useCustomImageForDays, base::Action onComplete) {
  UpdateProgress(month, localization, completedDays, useCustomImageForDays);
  if (onComplete) onComplete();
}

// Optional references may be unset, and the methods below test them before use. The required ones,
// such as the templates and the selection ring, are dereferenced without a test, so moving one to
// Optional means adding checks where it is used.
void DailyChallengeCalendarMonthBehaviour::Describe(base::Fields& fields) {
  DailyChallengeAbstractScrollElement::Describe(fields);
  fields.Optional("cupImage", _cupImage);
  fields.Optional("complete1", _complete1);
  fields.Optional("complete30", _complete30);
  fields.Optional("complete31", _complete31);
  fields.Optional("deleteZvrButton", _deleteZvrButton);
  fields.Optional("zvrStateLabel", _zvrStateLabel);
  fields.Optional("reset", _reset);
  fields.Required("dayShortTemplate", _dayShortTemplate);
  fields.Required("starDayTemplate", _starDayTemplate);
  fields.Required("imageDayTemplate", _imageDayTemplate);
  fields.Required("emptyDayTemplate", _emptyDayTemplate);
  fields.Required("monthInfoParentTransform", _monthInfoParentTransform);
  fields.Required("monthInfoTemplate", _monthInfoTemplate);
  fields.Optional("monthInfoTopEmptySpace", _monthInfoTopEmptySpace);
  fields.Optional("monthInfoRect", _monthInfoRect);
  fields.Required("daySelectionImage", _daySelectionImage);
  fields.Required("daySelectionImageSpriteDefault", _daySelectionImageSpriteDefault);
  fields.Required("daySelectionImageSpriteImage", _daySelectionImageSpriteImage);
  fields.Required("rowsList", _rowsList);
  fields.Optional("rowsGroupsList", _rowsGroupsList);
  fields.Optional("image", _image);
  fields.Required("daysContent", _daysContent);
  fields.Optional("winAnimationDaySelectSize", _winAnimationDaySelectSize);
}

// The developer controls are hidden here but still wired, so they work as soon as something
// activates their nodes.
void DailyChallengeCalendarMonthBehaviour::Start() {
  for (Component* developer :
       std::initializer_list<Component*>{_complete1.Get(), _complete30.Get(), _complete31.Get(), _deleteZvrButton.Get(),
                                         _zvrStateLabel.Get(), _reset.Get()})
    if (developer) developer->GetNode().SetActive(false);
  if (_complete1) _complete1->Clicked.Subscribe(this, [this] { CompleteDays(1); });
  if (_complete30) _complete30->Clicked.Subscribe(this, [this] { CompleteDays(30); });
  if (_complete31) _complete31->Clicked.Subscribe(this, [this] { CompleteDays(31); });
  if (_deleteZvrButton)
    _deleteZvrButton->Clicked.Subscribe(this, &DailyChallengeCalendarMonthBehaviour::DeleteMonthPackage);
}

// Marks days 1 to count as solved by setting their progress to 1. The smaller of count and the
// month's length is the limit: 31 in a 30-day month stops at day 30, so no date outside the month
// is built.
void DailyChallengeCalendarMonthBehaviour::CompleteDays(int count) {
  if (!_data || !_dataController) return;
  const int days = DateTime::DaysInMonth(_data->Month.Year(), _data->Month.Month());
  for (int day = 1; day <= std::min(count, days); ++day)
    _dataController->UpdateProgressForDay(DateTime(_data->Month.Year(), _data->Month.Month(), day), 1);
}

// The label is refreshed after the deletion, since its text comes from asking the cache whether
// the package exists.
void DailyChallengeCalendarMonthBehaviour::DeleteMonthPackage() {
  if (!_data || !_cacheManager) return;
  _cacheManager->DeleteResourceFile(_data->DateKey);
  UpdateZvrStateLabel();
}

void DailyChallengeCalendarMonthBehaviour::UpdateZvrStateLabel() {
  if (_zvrStateLabel && _cacheManager && _data)
    _zvrStateLabel->SetText(_cacheManager->IsPackExist(_data->DateKey) ? "package: cached" : "package: missing");
}

// The month record and the services are shared and can outlive the page, so its subscriptions are
// removed here; a later event would otherwise call into a destroyed page. The record's
// subscription goes by token, the others by subscriber.
void DailyChallengeCalendarMonthBehaviour::OnDestroy() {
  for (Button* developer :
       std::initializer_list<Button*>{_complete1.Get(), _complete30.Get(), _complete31.Get(), _deleteZvrButton.Get()})
    if (developer) developer->Clicked.UnsubscribeAll(this);
  if (_cupImage) {
    _cupImage->ToastRequest.UnsubscribeAll(this);
    _cupImage->CupImageStateChanged.UnsubscribeAll(this);
  }
  if (_data) _data->OnCupImageRequiredChanged.Unsubscribe(_cupRequiredToken);
  if (_localization) _localization->OnLanguageChange.UnsubscribeAll(this);
}

// Init copies the services once, so a set given after that is ignored rather than half applied.
void DailyChallengeCalendarMonthBehaviour::UseServices(const DailyChallengeServicesPtr& services) {
  if (!_isInitialized) _services = services;
}

// Runs its body once, from the first SetData. Without services the controller pointers stay unset,
// and the methods that use them skip that work or fall back to defaults, such as weekday 0 as the
// start of the week.
void DailyChallengeCalendarMonthBehaviour::Init() {
  if (_isInitialized) return;
  _isInitialized = true;
  if (_services) {
    const DailyChallengeServices& from = *_services;
    _soundController = from.soundController;
    _calendarDataController = from.calendarDataController;
    _dataController = from.dataController;
    _cacheManager = from.cacheManager;
    _controller = from.controller;
    _localization = from.localization;
    if (_cupImage) _cupImage->UseServices(from);
  }
  // Weekday names, month title and count are all made from localized text, so both parts are
  // rebuilt when the language changes. The second call does nothing while the page has no month
  // yet.
  if (_localization)
    _localization->OnLanguageChange.Subscribe(this, [this] {
      UpdateShortDays();
      UpdateMonthInfoPanel();
    });
  if (_cupImage) {
    _cupImage->ToastRequest.Subscribe(this, &DailyChallengeCalendarMonthBehaviour::OnToastRequest);
    _cupImage->CupImageStateChanged.Subscribe(this, &DailyChallengeCalendarMonthBehaviour::OnCupImageStateChanged);
  }
  // Has to follow the copying of the services, because the first weekday and the label texts are
  // read from them.
  UpdateShortDays();
}

// Adds the month to the cup's request, so the receiver can tell which page it came from; with no
// month or no handler the request is dropped.
void DailyChallengeCalendarMonthBehaviour::OnToastRequest(DailyChallengeToastType type) {
  if (_data && _data->ToastRequest) _data->ToastRequest(_data->Month, type);
}

void DailyChallengeCalendarMonthBehaviour::OnCupImageStateChanged(bool isLoaded, bool immediate) {
  if (_data && _data->CupImageStateChanged) _data->CupImageStateChanged(_data->Month, isLoaded, immediate);
}

// Labels are destroyed and made anew on each call, so repeated language changes don't pile up
// extra ones.
void DailyChallengeCalendarMonthBehaviour::UpdateShortDays() {
  for (const auto& label : _daysShort)
    if (label) label->Destroy();
  _daysShort.clear();
  int weekday = _calendarDataController ? _calendarDataController->GetFirstDayOfWeek() : 0;
  const bool isArabic = _localization && _localization->IsArabic();
  for (int i = 0; i < kDaysPerRow; ++i) {
    // Column i holds the weekday first + i in every language: the mirrored window puts both the labels and the days of
    // Arabic from the right. Only the keys differ, since the Arabic ones count the week from Saturday.
    Node& label = Instantiate(*_dayShortTemplate, _daysContent);
    // Weekday 6 gives dc_short_7 normally and dc_short_1 in Arabic; weekday 0 gives dc_short_1 and
    // dc_short_7. The Arabic numbers therefore fall as the weekday rises.
    const std::string key = base::Format("dc_short_{0}", isArabic ? 7 - weekday : weekday + 1);
    if (const auto text = label.GetComponent<DailyChallengeCalendarDayShortBehaviour>()->Text(); text && _localization)
      text->SetText(_localization->ForDisplay(_localization->GetValueByKey(key)));
    _daysShort.push_back(&label);
    weekday = (weekday + 1) % 7;
  }
}

// Data of another kind is ignored and the page keeps the month it had. On a reused page the old
// record's subscription is dropped before _data is replaced, as the token belongs to that record;
// otherwise the old month could still drive this page's cup.
void DailyChallengeCalendarMonthBehaviour::SetData(std::shared_ptr<ICellData> data) {
  auto month = std::dynamic_pointer_cast<DailyChallengeCalendarMonthData>(std::move(data));
  if (!month) return;
  Init();
  if (_data) _data->OnCupImageRequiredChanged.Unsubscribe(_cupRequiredToken);
  _data = std::move(month);
  _cupRequiredToken = _data->OnCupImageRequiredChanged.Subscribe(
      this, &DailyChallengeCalendarMonthBehaviour::OnCupImageRequiredChanged);
  for (const auto& row : _rowsGroupsList)
    if (row) row->UpdateValue(_data->ElementWidth);
  UpdateMonthInfoPanel();
  // The subscription reports later changes, so the present state is applied by hand once.
  OnCupImageRequiredChanged(_data->CupImageRequired());
}

// Lets go of the cup sprite alone. The month record and its subscription stay until the next
// SetData replaces them.
void DailyChallengeCalendarMonthBehaviour::WillRecycle() {
  if (_cupImage) _cupImage->ClearCupSprite();
}

// Needs _data, which both callers check. It rebinds the day cells, creates the panel on first use
// and keeps it for later months, and sets the layout heights back to their defaults.
int DailyChallengeCalendarMonthBehaviour::PrepareMonthInfoPanel() {
  const int completedDays = UpdateDays(_data->CompletedLevelDate);
  // The just-solved date is used up by one refresh. Left in place, it would pull the selection
  // back to that day on every later redraw; cleared, the next refresh picks a day by the ordinary
  // rule.
  _data->CompletedLevelDate = DateTime();
  if (!_monthInfoInstance)
    _monthInfoInstance =
        Instantiate(*_monthInfoTemplate, _monthInfoParentTransform).GetComponent<DailyChallengeCalendarMonthInfo>();
  if (_monthInfoRect) {
    _monthInfoRect->Apply();
    if (const auto element = _monthInfoRect->LayoutElement()) element->SetPreferredHeight(kMonthInfoRectHeightDefault);
  }
  if (_monthInfoTopEmptySpace) _monthInfoTopEmptySpace->SetFlexibleHeight(kEmptySpaceFlexibleHeightDefault);
  UpdateZvrStateLabel();
  return completedDays;
}

void DailyChallengeCalendarMonthBehaviour::UpdateMonthInfoPanel() {
  if (!_data) return;
  const int completedDays = PrepareMonthInfoPanel();
  if (_monthInfoInstance && _localization)
    _monthInfoInstance->UpdateProgress(_data->Month, *_localization, completedDays,
                                       _controller && _controller->UseCustomImageForDays());
}

void DailyChallengeCalendarMonthBehaviour::UpdateMonthInfoPanelWithAnimation(base::Action onComplete) {
  if (!_data) return;
  const int completedDays = PrepareMonthInfoPanel();
  if (_monthInfoInstance && _localization)
    _monthInfoInstance->UpdateProgressWithAnimation(_data->Month, *_localization, completedDays,
                                                    _controller && _controller->UseCustomImageForDays(),
                                                    std::move(onComplete));
}

// Creates the cells on the first call and afterwards only rebinds them, so the choice between
// picture and star cells holds for the page's life. Returns how many bound days are solved.
int DailyChallengeCalendarMonthBehaviour::UpdateDays(DateTime completedLevelDate) {
  if (_days.empty()) {
    const bool pictures = _controller && _controller->UseCustomImageForDays();
    const Node& dayTemplate = pictures ? *_imageDayTemplate : *_starDayTemplate;
    for (int i = 0; i < kDaysCount; ++i) {
      // Cells fill the rows in order: with seven to a row, cell 15 goes to row 15 / 7 = 2, the
      // third. The at() call throws if the rows list is shorter than the grid needs.
      Node& cell = Instantiate(dayTemplate, _rowsList.at(static_cast<std::size_t>(i / kDaysPerRow)));
      _days.push_back(cell.GetComponent<DailyChallengeCalendarDayAbstractBehaviour>());
      // Services are handed over before the first SetData, so a picture cell already has its
      // preview source when it is bound.
      if (_services && _days.back()) _days.back()->UseServices(*_services);
    }
    // These fillers pad the last row and are not added to _days, so they never receive a record.
    for (int i = 0; i < kEmptyDaysInEndOfMonth; ++i) Instantiate(*_emptyDayTemplate, _rowsList.back());
  }
  const DateTime today = DailyChallengeTimeManager::Today();
  const bool sameMonth =
      completedLevelDate.Month() == _data->Month.Month() && completedLevelDate.Year() == _data->Month.Year();
  const auto& days = _data->Days;

  // The latest fitting day is selected: the day just solved on return from a level, else the latest unsolved day up
  // to today, else, with the month done, the latest day up to today.
  std::vector<bool> selected(days.size(), false);
  bool anySelected = false;
  const bool monthDone = _data->IsCompletedMonth || _data->IsCompletedAllAvailableDays;
  // The choice is made in a separate pass from last day to first, because the latest match wins
  // while the cells below are bound in forward order. With today the 15th, the 15th solved and the
  // 14th not, the 14th is selected; with every available day solved, it is the 15th. Days after
  // today are passed over unless one was just solved.
  for (std::size_t i = days.size(); i-- > 0;) {
    const DailyChallengeCalendarDayData& day = *days[i];
    bool select = false;
    if (sameMonth) {
      select = IsSameDay(day.Date, completedLevelDate) && day.State == DailyChallengeDayState::Day;
    } else if (!anySelected) {
      const bool open = day.State == DailyChallengeDayState::Day && day.Date <= today;
      select = open && (monthDone ? IsDayComplete(day.Progress) : day.Progress < 1);
    }
    selected[i] = select;
    anySelected = anySelected || select;
  }

  int completed = 0;
  _selectedDay = nullptr;
  for (std::size_t i = 0; i < days.size() && i < _days.size(); ++i) {
    const std::shared_ptr<DailyChallengeCalendarDayData>& day = days[i];
    // The callbacks are set before SetData, so they are in place while the cell binds. They live
    // on the shared record, and a record bound again hands its clicks to the page that bound it
    // last.
    day->OnClick = base::Guard(this, &DailyChallengeCalendarMonthBehaviour::OnDayClick);
    day->OnUpdateSelection = base::Guard(this, &DailyChallengeCalendarMonthBehaviour::SelectDay);
    day->IsSubscribe = _data->IsSubscribe;
    _days[i]->SetData(day, today, selected[i]);
    if (selected[i]) SelectDay(*_days[i], false);
    // The tolerance counts a progress that rounding left a hair below 1 as solved.
    if (1 - day->Progress < kEpsilon) ++completed;
  }
  // Cells beyond the month's records get an empty record with no real date. Without this, a page
  // reused for a shorter month would keep showing days of the previous one.
  for (std::size_t i = days.size(); i < _days.size(); ++i)
    _days[i]->SetData(std::make_shared<DailyChallengeCalendarDayData>(DateTime(), 0, DailyChallengeDayState::Empty,
                                                                      _data->ColorConfig, false),
                      today, false);
  if (!_selectedDay) _daySelectionImage->SetActive(false);
  return completed;
}

// Falls back to the first real day when nothing usable is selected, and remembers it without
// moving the ring. The result is null when the grid holds no real day, so callers must check it.
IDailyChallengeCalendarDayBehaviour* DailyChallengeCalendarMonthBehaviour::SelectedDay() {
  if (!_selectedDay || !_selectedDay->Data() || _selectedDay->Data()->State == DailyChallengeDayState::Empty) {
    _selectedDay = nullptr;
    for (const auto& day : _days)
      if (day && day->Data() && day->Data()->State == DailyChallengeDayState::Day) return _selectedDay = day.Get();
  }
  return _selectedDay;
}

// Moves the one ring into the given cell by reparenting it, so the previous cell loses it without
// further work. It does not touch _selectedDay; OnDayClick keeps that.
void DailyChallengeCalendarMonthBehaviour::SelectDay(IDailyChallengeCalendarDayBehaviour& day, bool needAnimation) {
  Node& ring = *_daySelectionImage;
  ring.SetActive(true);
  const auto image = ring.GetComponent<Image>();
  if (image)
    image->SetSprite(day.UseDefaultSelection() ? _daySelectionImageSpriteDefault : _daySelectionImageSpriteImage);
  // Keeping local values and then resetting anchors and position centres the ring in its new cell,
  // whatever offset it had in the last one.
  ring.SetParent(&day.Rect(), Keep::Local);
  ring.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  ring.SetAnchoredPosition({0, 0});
  if (day.UseDefaultSelection()) {
    // Last first, so that the cell's own children keep the places that the index counts in.
    ring.SetAsLastSibling();
    ring.SetSiblingIndex(day.DefaultSelectionIndex());
  } else {
    ring.SetAsLastSibling();
  }
  if (image && needAnimation) {
    // Alpha starts from zero so that the ring fades in over 0.2 seconds at its new place; a rebind
    // passes false and shows it at once.
    image->SetAlpha(0);
    Tweens::Fade(*image, 1, 0.2f);
  }
}

void DailyChallengeCalendarMonthBehaviour::OnDayClick(IDailyChallengeCalendarDayBehaviour& day, bool needSound) {
  SelectDay(day, true);
  // Has to run while _selectedDay still names the previous cell. The date comparison spares a cell
  // that carries the same day, so clicking the selected day again does not deselect it.
  if (_selectedDay && _selectedDay != &day && _selectedDay->Data() && day.Data() &&
      !IsSameDay(_selectedDay->Data()->Date, day.Data()->Date))
    _selectedDay->DisableSelection();
  _selectedDay = &day;
  // IsSubscribe is a callback that may be empty, so it is tested before it is called; the click
  // stays silent unless it returns true.
  if (needSound && _soundController && _data && _data->IsSubscribe && _data->IsSubscribe())
    _soundController->PlaySound(DailyChallengeSoundType::Click);
}

// Padding cells are skipped by their state, and a date that is not on this page gives default
// corners, which the caller has to allow for.
StarViewportCorners DailyChallengeCalendarMonthBehaviour::GetDayCorners(DateTime date) const {
  const bool isArabic = _localization && _localization->IsArabic();
  for (const auto& day : _days)
    if (day && day->Data() && day->Data()->State == DailyChallengeDayState::Day && IsSameDay(day->Data()->Date, date))
      return DailyChallengeUiUtils::GetRectCorners(day->Rect(), isArabic);
  return {};
}

// Clears the flag before refreshing, since the refresh rebinds the cells from these records and
// they can then show the day as solved.
void DailyChallengeCalendarMonthBehaviour::UpdateDayStateAfterStarAnimation(DateTime date) {
  if (!_data) return;
  for (const auto& day : _data->Days)
    if (IsSameDay(day->Date, date)) day->IgnoreProgressForAnimation = false;
  UpdateMonthInfoPanel();
}

// While a cup sequence runs, the sprite is still loaded but the cup is not made visible here;
// EnableCupAfterCupAnimation does that at the end.
void DailyChallengeCalendarMonthBehaviour::OnCupImageRequiredChanged(bool required) {
  if (!_cupImage || !_data) return;
  if (!required) return _cupImage->ClearCupSprite();
  _cupImage->LoadCupSprite(_data->Month);
  if (!_isCupAnimation) _cupImage->SetCupObjectActive(true);
  RecolorCup();
}

// The unlocked colour needs both a finished month and a received award; a finished month still
// waiting for its award keeps the locked colour. Nothing is recoloured during the cup sequence.
void DailyChallengeCalendarMonthBehaviour::RecolorCup() {
  if (_isCupAnimation || !_cupImage || !_data) return;
  const bool received = _data->IsCompletedMonth && _data->IsAwardReceived;
  _cupImage->SetColor(presentation::ThemeManager::ColorOf(received ? "cup_unlocked" : "cup_locked"));
}

RoutineHandle DailyChallengeCalendarMonthBehaviour::CupAnimation(base::Action onComplete, OpenCupScreen openCupScreen) {
  return StartRoutine(RunCupAnimation(std::move(onComplete), std::move(openCupScreen)));
}

// Both callbacks are taken by value because the coroutine outlives the call that starts it;
// references would dangle after the first wait. The flag set here is not cleared at the end of the
// routine, so the cup stays under the sequence's control while the cup screen takes over.
Routine DailyChallengeCalendarMonthBehaviour::RunCupAnimation(base::Action onComplete, OpenCupScreen openCupScreen) {
  _isCupAnimation = true;
  for (const auto& day : _days) {
    // The short wait before each cell staggers the pulses, so they run across the month as a wave
    // instead of all at once.
    co_await Seconds(0.005);
    if (!day) continue;
    day->ShowWinAnimation(0.8f);
    if (day->IsSelected())
      Tweens::SizeDelta(*_daySelectionImage, _winAnimationDaySelectSize, 0.4f)
          .Eased(Ease::InOutCubic)
          .Looped(2, LoopMode::BackAndForth);
  }
  // Matches the 0.8 second pulse given to the cells, so the last one started has its full time
  // before onComplete runs.
  co_await Seconds(0.8);
  if (onComplete) onComplete();
  co_await EndOfFrame();
  StarViewportCorners corners{};
  // The cup window is mirrored in Arabic as the calendar is, so its corners are taken as the day cells' are:
  // unmirrored, the lower-left corner lay right of the upper-right one, and the cup set off from a rect of no width.
  const bool isArabic = _localization && _localization->IsArabic();
  if (_image) corners = DailyChallengeUiUtils::GetRectCorners(*_image, isArabic);
  // The page's current record is passed, read after the waits rather than when the sequence began.
  // If the page has no image, the corners keep their default value.
  if (openCupScreen) openCupScreen(_data, corners);
}

void DailyChallengeCalendarMonthBehaviour::DisableCupForCupAnimation() {
  if (_cupImage) _cupImage->SetCupObjectActive(false);
}

// The flag must be cleared first, because RecolorCup returns early while it is set and the cup
// would reappear in its old colour.
void DailyChallengeCalendarMonthBehaviour::EnableCupAfterCupAnimation() {
  _isCupAnimation = false;
  RecolorCup();
  if (_cupImage) _cupImage->SetCupObjectActive(true);
}

void DailyChallengeCalendarMonthBehaviour::UnloadCupSprite() {
  if (_cupImage) _cupImage->Unload();
}

}  // namespace tessaly::daily_challenge
