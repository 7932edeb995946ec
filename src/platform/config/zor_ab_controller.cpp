/*
 * Keeps the map from test to group up to date from the plug-in's JSON and answers queries from it.
 * OnInitialize starts the updater, whose texts arrive in OnAbTestsUpdated and are merged entry by
 * entry through SetGroup. Readers and SetGroup share the map under one mutex; the events are
 * raised outside it, since a subscriber that queries the controller would otherwise block on a
 * lock its own thread holds.
 */
#include "platform/config/zor_ab_controller.h"

#include "core/json/json_provider.h"
#include "core/logging/z_log.h"
#include "platform/analytics/zorvane_analytics.h"
#include "platform/app/app_controller.h"
#include "platform/bridge/errors.h"
#include "platform/config/config_controller.h"
#include "platform/config/data_updaters.h"

namespace tessaly::platform {

namespace {

const core::ZLogAttribute kLogTag{ZorAbController::Tag};

using Assignment = base::OrderedMap<std::string, std::string>;

// Turns a parse exception into an empty optional, which lets the caller tell unreadable text from
// a valid assignment without tests.
std::optional<Assignment> TryParse(const core::IJsonProvider& provider, const std::string& json) {
  try {
    return provider.FromJson<Assignment>(json);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

ZorAbController::ZorAbController(WrapperKey) {
  DependsOn<IConfigController, IZorAppController>();
}

void ZorAbController::OnInitialize() {
  _dataUpdater = AbDataUpdaterFactory::GetImplementation();
  _dataUpdater->Initialize(base::Guard(this, &ZorAbController::OnAbTestsUpdated));
}

core::IJsonProvider& ZorAbController::JsonProvider() {
  if (!_jsonProvider) _jsonProvider = std::make_shared<core::DotNetJsonProvider>();
  return *_jsonProvider;
}

std::vector<std::string> ZorAbController::ActualGroups() const {
  std::vector<std::string> groups;
  for (const auto& [test, group] : TestsAndGroups()) {
    // A test with an empty group stays in the map but is left out here: {"a": "x", "b": ""} gives
    // only "x".
    if (!group.empty()) groups.push_back(group);
  }
  return groups;
}

Assignment ZorAbController::TestsAndGroups() const {
  const std::scoped_lock lock(_mutex);
  // Returns a copy made under the lock, so callers can iterate while an update comes in.
  return _actualGroups;
}

std::optional<std::string> ZorAbController::TryGetGroup(std::string_view testName) const {
  // Throwing before the first assignment keeps two cases apart: an empty result means that the
  // test is unknown, not that the groups are still to come.
  if (!IsInitialized()) throw ZorInitializationException("Application needs to wait for event AllTestsStarted");
  const std::scoped_lock lock(_mutex);
  const auto found = _actualGroups.find(testName);
  return found == _actualGroups.end() ? std::nullopt : std::optional(found->second);
}

void ZorAbController::OnAbTestsUpdated(const std::string& json) {
  const std::optional<Assignment> assignment = TryParse(JsonProvider(), json);
  if (!assignment) ZorvaneAnalytics::WrappersException(Tag, HandledExceptionReason::parse_error, "abTestsJson", json);

  bool hasChanged = false;
  // Unreadable text counts as an empty assignment from here on: it changes no group, yet it can
  // still complete the initialisation below.
  for (const auto& [test, group] : assignment.value_or(Assignment())) {
    if (!SetGroup(test, group)) continue;
    hasChanged = true;
    GroupUpdated.Raise(test, group);
  }
  const bool isFirst = !IsInitialized();
  // Initialised before the event is raised, so that its subscribers can call TryGetGroup without
  // an exception. The first assignment raises the event even when it is empty, later ones only
  // after a change.
  if (isFirst) SetInitialized();
  if (isFirst || hasChanged) ActualGroupsUpdated.Raise(ActualGroups());
}

bool ZorAbController::SetGroup(const std::string& test, const std::string& group) {
  const std::scoped_lock lock(_mutex);
  const auto [entry, isNew] = _actualGroups.try_emplace(test, group);
  // try_emplace leaves an existing entry alone, so the exchange stores the new group and compares
  // the old one. If "x" is held, "y" gives true and a second "y" gives false.
  return isNew || std::exchange(entry->second, group) != group;
}

}  // namespace tessaly::platform
