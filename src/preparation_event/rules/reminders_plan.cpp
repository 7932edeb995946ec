/*
 * Plans local reminders by offering each event's candidate times to a `Plan`, which keeps one
 * reminder per calendar day. `PlanReminders` works out the days, `Evening` and `Start` reject
 * times that don't fit, and the day's holder is replaced only by a stronger priority. The result
 * is in the order of planning, not of time.
 */
#include "preparation_event/rules/reminders_plan.h"

#include <algorithm>
#include <map>

namespace tessaly::preparation_event {
namespace {

constexpr std::uint32_t kDay = 86'400;
constexpr std::uint32_t kEvening = 17 * 3600 + 58 * 60;
constexpr std::uint32_t kEarliest = 8 * 3600 + 30 * 60;
constexpr std::uint32_t kLatest = 20 * 3600 + 58 * 60;

constexpr std::uint32_t DayOf(std::uint32_t time) {
  return time - time % kDay;
}

class Plan {
 public:
  explicit Plan(std::uint32_t now) : _now(now) {}

  // `day` is signed and 64 bits wide because the caller subtracts up to six days, which could wrap
  // an unsigned time.
  void Evening(const ReminderEvent& event, std::int64_t day, ReminderPriority priority) {
    const std::int64_t time = day + kEvening;
    if (time < _now || time < event.startTime || time > event.finishTime) return;
    if (const auto held = _byDay.find(day); held != _byDay.end()) {
      // On equal priority the earlier event in the list keeps the day.
      if (held->second.priority <= priority) return;
      Drop(held->second);
    }
    Add(day, {priority, event.eventId, static_cast<std::uint32_t>(time)});
  }

  void Start(const ReminderEvent& event) {
    if (event.isEventScreenShown) return;
    const std::uint32_t day = DayOf(event.startTime);
    if (day != DayOf(_now)) return;
    const auto held = _byDay.find(day);
    // `Start` is the lowest value, so only another `Start` can hold the day against it.
    if (held != _byDay.end() && held->second.priority == ReminderPriority::Start) return;
    const std::uint32_t hour = (_now % kDay) / 3600;
    const std::uint32_t minute = (_now % 3600) / 60;
    // An hour from now would fall on the next day, which is no longer the start day.
    if (hour + 1 >= 24) return;
    std::uint32_t timeOfDay = (hour + 1) * 3600 + minute * 60;
    // At 06:00 the sum is 07:00, which is raised to 08:30; at 20:10 it is 21:10, past the latest
    // time, so nothing is planned.
    timeOfDay = std::max(timeOfDay, kEarliest);
    const std::uint32_t time = day + timeOfDay;
    if (time < _now || timeOfDay > kLatest) return;
    if (held != _byDay.end()) Drop(held->second);
    Add(day, {ReminderPriority::Start, event.eventId, time});
  }

  std::vector<PlannedReminder> Result() && { return std::move(_result); }

 private:
  void Drop(const PlannedReminder& reminder) {
    std::erase_if(_result, [&](const PlannedReminder& planned) {
      return planned.eventId == reminder.eventId && planned.timeUnixSec == reminder.timeUnixSec &&
             planned.priority == reminder.priority;
    });
  }
  // Overwrites the day's holder but only appends to the result, so a replaced reminder must be
  // dropped first or both would be returned.
  void Add(std::int64_t day, PlannedReminder reminder) {
    _byDay[day] = reminder;
    _result.push_back(reminder);
  }

  std::uint32_t _now;
  std::map<std::int64_t, PlannedReminder> _byDay;
  std::vector<PlannedReminder> _result;
};

}  // namespace

const ReminderTexts& TextsOf(ReminderPriority priority) {
  // Indexed by the priority's value, so the rows must stay in enum order.
  static constexpr ReminderTexts kTexts[] = {
      {"holiday_notiffication_start_", "um_holiday_notiffication_1day_title", "um_holiday_notiffication_1day_body"},
      {"holiday_notiffication_1dayleft_", "um_holiday_notiffication_1left_title",
       "um_holiday_notiffication_1left_body"},
      {"holiday_notiffication_day_2_", "um_holiday_notiffication_2day_title", "um_holiday_notiffication_2day_body"},
      {"holiday_notiffication_3daysleft_", "um_holiday_notiffication_3left_title",
       "um_holiday_notiffication_3left_body"},
      {"holiday_notiffication_5daysleft_", "um_holiday_notiffication_5left_title",
       "um_holiday_notiffication_5left_body"},
  };
  return kTexts[static_cast<std::size_t>(priority)];
}

std::vector<PlannedReminder> PlanReminders(const std::vector<ReminderEvent>& events, std::uint32_t now) {
  Plan plan(now);
  for (const ReminderEvent& event : events) {
    const std::int64_t finishDay = DayOf(event.finishTime);
    // An event ending at 20:00 still has its 17:58 on the finish day; one ending at 10:00 has its
    // last on the day before, so the countdown days below also move back by one.
    const bool lateFinish = event.finishTime % kDay > kEvening;
    plan.Start(event);
    plan.Evening(event, lateFinish ? finishDay : finishDay - kDay, ReminderPriority::DayLast);
    plan.Evening(event, std::int64_t{DayOf(event.startTime)} + kDay, ReminderPriority::Day2);
    plan.Evening(event, finishDay - (lateFinish ? 3 : 4) * std::int64_t{kDay}, ReminderPriority::DayUntil3);
    plan.Evening(event, finishDay - (lateFinish ? 5 : 6) * std::int64_t{kDay}, ReminderPriority::DayUntil5);
  }
  return std::move(plan).Result();
}

}  // namespace tessaly::preparation_event
