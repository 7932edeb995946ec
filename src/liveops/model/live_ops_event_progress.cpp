/*
 * Holds the stored progress of one event and the rules for changing and merging it. Both lists of
 * custom values go through the same helpers, but only `CustomValues` takes part in `Merge`.
 * Nothing here saves: the setters and `Merge` return whether something changed, and the owner
 * stores the record when it did.
 */
#include "liveops/model/live_ops_event_progress.h"

#include <algorithm>

#include "base/errors.h"
#include "liveops/core/live_ops_time.h"

namespace tessaly::liveops {
namespace {

// Returns the first match, or null. The pointer goes into the vector, so it must not be kept
// across a `push_back`.
LiveOpsProgressKeyValue* FindEntry(std::vector<LiveOpsProgressKeyValue>& list, std::string_view key) {
  if (key.empty()) throw base::ArgumentError("key");
  const auto found = std::ranges::find(list, key, &LiveOpsProgressKeyValue::Key);
  return found == list.end() ? nullptr : &*found;
}

// An entry without a value is still an entry, which is how plain marks work: the first call with a
// key and no value adds it and returns true, the second finds it equal and returns false.
bool SetEntry(std::vector<LiveOpsProgressKeyValue>& list, std::string_view key, std::optional<std::string> value) {
  if (LiveOpsProgressKeyValue* entry = FindEntry(list, key)) {
    if (entry->Value == value) return false;
    entry->Value = std::move(value);
    return true;
  }
  list.push_back({std::string(key), std::move(value)});
  return true;
}

bool GetEntry(const std::vector<LiveOpsProgressKeyValue>& list, std::string_view key,
              std::optional<std::string>& value) {
  const LiveOpsProgressKeyValue* entry = FindEntry(const_cast<std::vector<LiveOpsProgressKeyValue>&>(list), key);
  // The output is overwritten in both cases. Null can mean a missing key or an entry without a
  // value; only the result tells them apart.
  value = entry ? entry->Value : std::nullopt;
  return entry != nullptr;
}

}  // namespace

// Catches a number cast to the enum that is none of its states. A new state has to be listed here,
// or `LiveOpsEvent::SetState` will throw for it.
void CheckEventState(LiveOpsEventState state) {
  switch (state) {
    case LiveOpsEventState::Idle:
    case LiveOpsEventState::Started:
    case LiveOpsEventState::Lost:
    case LiveOpsEventState::Won:
    case LiveOpsEventState::Missed:
      return;
  }
  throw base::ArgumentOutOfRangeError("state");
}

void LiveOpsProgressKeyValue::Describe(base::Fields& fields) {
  fields.Written("Key", Key);
  fields.Written("Value", Value);
}

void LiveOpsEventProgress::Describe(base::Fields& fields) {
  fields.Written("EventId", EventId);
  fields.Written("State", State);
  fields.Written("Current", Current);
  fields.Written("EventStage", EventStage);
  fields.Written("StartTimeLong", StartTimeLong);
  fields.Written("FinishTimeLong", FinishTimeLong);
  fields.Written("ActualFinishTimeLong", ActualFinishTimeLong);
  fields.Written("CustomValues", CustomValues);
  fields.Written("NotSyncableCustomValues", NotSyncableCustomValues);
  fields.Written("NotVisitedRewards", NotVisitedRewards);
  fields.Written("CompletedOnBoardingSteps", CompletedOnBoardingSteps);
  fields.Written("Segment", Segment);
}

void LiveOpsEventProgress::Check(const base::RecordCheck& check) const {
  check.Known(State, "State");
  check.NotNegative(EventStage, "EventStage");
  check.NotNegative(Segment, "Segment");
  check.Require(LiveOpsTimeManager::IsLiveOpsLong(StartTimeLong), "StartTimeLong");
  check.Require(LiveOpsTimeManager::IsLiveOpsLong(FinishTimeLong), "FinishTimeLong");
  check.Require(LiveOpsTimeManager::IsLiveOpsLong(ActualFinishTimeLong), "ActualFinishTimeLong");
}

// Only the id is filled in, as text: 42 becomes "42". The other fields keep their defaults.
LiveOpsEventProgress LiveOpsEventProgress::GetStartProgress(std::int32_t eventId) {
  LiveOpsEventProgress progress;
  progress.EventId = std::to_string(eventId);
  return progress;
}

bool LiveOpsEventProgress::SetCustomValue(std::string_view key, std::optional<std::string> value) {
  return SetEntry(CustomValues, key, std::move(value));
}

bool LiveOpsEventProgress::GetCustomValue(std::string_view key, std::optional<std::string>& value) const {
  return GetEntry(CustomValues, key, value);
}

bool LiveOpsEventProgress::IsCustomValue(std::string_view key) const {
  std::optional<std::string> value;
  return GetCustomValue(key, value);
}

bool LiveOpsEventProgress::SetNonSyncableCustomValue(std::string_view key, std::optional<std::string> value) {
  return SetEntry(NotSyncableCustomValues, key, std::move(value));
}

bool LiveOpsEventProgress::GetNonSyncableCustomValue(std::string_view key, std::optional<std::string>& value) const {
  return GetEntry(NotSyncableCustomValues, key, value);
}

bool LiveOpsEventProgress::CompleteOnBoardingStep(std::string_view step) {
  // A step is added once, so the length of the list, which `Merge` compares, counts different
  // steps.
  if (std::ranges::find(CompletedOnBoardingSteps, step) != CompletedOnBoardingSteps.end()) return false;
  CompletedOnBoardingSteps.emplace_back(step);
  return true;
}

// Takes from `sync` what is further along and keeps the rest. `Current`, `ActualFinishTimeLong`
// and `NotSyncableCustomValues` are not touched.
bool LiveOpsEventProgress::Merge(const LiveOpsEventProgress* sync) {
  if (!sync) return false;
  bool changed = false;
  // States are compared by their numbers too, so the order of the enum values decides which state
  // wins a merge.
  const auto takeGreater = [&changed](auto& mine, const auto& theirs) {
    if (theirs > mine) {
      mine = theirs;
      changed = true;
    }
  };
  takeGreater(State, sync->State);
  // The one field taken even when it is smaller: 3 here and 1 there gives 1.
  if (Segment != sync->Segment) {
    Segment = sync->Segment;
    changed = true;
  }
  for (const LiveOpsProgressKeyValue& entry : sync->CustomValues) {
    // On a shared key the local value stays, even if the other differs; only missing keys are
    // added.
    if (std::ranges::find(CustomValues, entry.Key, &LiveOpsProgressKeyValue::Key) != CustomValues.end()) continue;
    CustomValues.push_back(entry);
    changed = true;
  }
  takeGreater(StartTimeLong, sync->StartTimeLong);
  takeGreater(FinishTimeLong, sync->FinishTimeLong);
  // The unvisited rewards travel with a higher stage only. At equal stages the local list stays,
  // so rewards already visited here do not come back.
  if (sync->EventStage > EventStage) {
    EventStage = sync->EventStage;
    NotVisitedRewards = sync->NotVisitedRewards;
    changed = true;
  }
  // The longer list replaces the shorter one whole; the two are not joined. With {a, b} here and
  // {a, c, d} there the result is {a, c, d}.
  if (sync->CompletedOnBoardingSteps.size() > CompletedOnBoardingSteps.size()) {
    CompletedOnBoardingSteps = sync->CompletedOnBoardingSteps;
    changed = true;
  }
  return changed;
}

}  // namespace tessaly::liveops
