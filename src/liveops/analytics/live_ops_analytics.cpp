/*
 * Builds and sends the analytics reports of live events, and keeps a saved log of how far each
 * event has got. Many of the methods only fill a report and send it; LiveOpsStarted, LiveOpsState
 * and ConfigUpdated also change the log. The log, its store and the controller are static, so all
 * callers share them: Initialize sets them and Reset drops them. LiveOpsState moves a record
 * forward as an event advances, while ConfigUpdated compares the log with a config to report
 * events that are new or gone.
 */
#include "liveops/analytics/live_ops_analytics.h"

#include <stdexcept>

#include "base/format.h"
#include "core/data/data_provider.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/core/live_ops_time.h"
#include "liveops/model/live_ops_config.h"
#include "liveops/model/live_ops_event.h"
#include "liveops/model/live_ops_rewards.h"
#include "liveops/model/pack_id.h"
#include "liveops/model/packages_validation.h"
#include "liveops/model/start_conditions.h"
#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::liveops {
namespace {

using platform::ZorvaneAnalytics;

constexpr std::int64_t kBytesInMiB = 1048576;

/// The head that every event of an event carries: its analytics id, its id and the module's version.
ZorvaneAnalytics& Create(Events name, std::string_view analyticsId, std::int32_t uid) {
  return ZorvaneAnalytics::Create(name)
      .AddParam("id", analyticsId)
      .AddParam("uid", uid)
      .AddParam("module_ver", LiveOpsAnalytics::kModuleVersion);
}

// The pair (3, 7) becomes "3,7", so both numbers travel in one parameter.
std::string Location(std::pair<std::int32_t, std::int32_t> location) {
  return base::Format("{0},{1}", location.first, location.second);
}

/// "state_wait" is reported as "wait".
std::string ShortStateName(AnalyticsEventState state) {
  // Six is the length of "state_". An enumerator without that prefix would lose its first six
  // characters, and `substr` throws for a name shorter than that.
  return base::EnumName(state).substr(6);
}

// Joins the names whose flag holds, in the order given, so {true, "a"}, {false, "b"}, {true, "c"}
// gives "a,c". With no flag set the text is empty, which is why the last comma is removed only
// after a check.
std::string JoinFlags(std::initializer_list<std::pair<bool, std::string_view>> flags) {
  std::string text;
  for (const auto& [holds, name] : flags) {
    if (!holds) continue;
    text += name;
    text += ',';
  }
  if (!text.empty()) text.pop_back();
  return text;
}

// Returns the first record with this id, or null. The pointer goes into the vector itself, so a
// change through it changes the log, and a later `push_back` may leave it dangling.
LiveOpsStateEventData* FindRecord(LiveOpsStateData& log, std::int32_t uid) {
  for (LiveOpsStateEventData& record : log.Events) {
    if (record.Uid == uid) return &record;
  }
  return nullptr;
}

// A store that holds no log yet gives an empty one, without a report. The handler may be called
// before the log is ready, because sending an exception report does not touch the log.
LiveOpsStateData ReadLog(core::IDataProvider& store) {
  try {
    return store.GetValue<std::optional<LiveOpsStateData>>(LiveOpsAnalytics::_liveOpsStateDataKey)
        .value_or(LiveOpsStateData{});
  } catch (const std::exception& error) {
    // A damaged log costs the history of the reports, never the module's start.
    LiveOpsAnalytics::LiveOpsHandledException("analytics", "state_log", error.what(), "invalid_value");
    return {};
  }
}

}  // namespace

// The level that LiveOpsLevelStart reported last. Both values live in memory only, and finishing
// or losing the level does not clear them.
std::string LiveOpsAnalytics::LastLevelId;
std::int32_t LiveOpsAnalytics::LastLevelNum = 0;
LiveOpsStateData LiveOpsAnalytics::_eventStates;
// Tells ConfigUpdated whether the log still has to be read, for the case where it runs before
// Initialize.
bool LiveOpsAnalytics::_isLoaded = false;
std::shared_ptr<core::IDataProvider> LiveOpsAnalytics::_dataProvider;
base::Ref<LiveOpsController> LiveOpsAnalytics::_liveOpsController;

// IsUpdated is described with the rest, but a saved value has no effect: ConfigUpdated clears the
// mark on all records before it uses it.
void LiveOpsStateEventData::Describe(base::Fields& fields) {
  fields.Optional("Uid", Uid);
  fields.Optional("State", State);
  fields.Optional("SegmentId", SegmentId);
  fields.Optional("FinishDate", FinishDate);
  fields.Optional("IsStartEvent", IsStartEvent);
  fields.Optional("AnalyticsId", AnalyticsId);
  fields.Optional("IsUpdated", IsUpdated);
}

void LiveOpsStateData::Describe(base::Fields& fields) {
  fields.Optional("Events", Events);
}

// `continue` is a C++ keyword, so the enumerator carries an underscore that must not reach the
// report.
std::string CloseActionName(CloseAction action) {
  return action == CloseAction::continue_ ? std::string("continue") : base::EnumName(action);
}

void LiveOpsAnalytics::LiveOpsStarted(const LiveOpsEvent& event) {
  Create(Events::liveops_start, event.AnalyticsId(), event.Id())
      .AddParam("type", event.EventType())
      .AddParam("segment_id", event.SegmentId())
      .Send(false, "LiveOpsStarted");
  // The start also fills in the finish date of the event's record, which ConfigUpdated later needs
  // to tell an event that ended from one that was withdrawn.
  OnEventStarted(event);
}

void LiveOpsAnalytics::LiveOpsOnBoarding(std::string_view eventId, std::int32_t uid, std::string_view step,
                                         std::int32_t totalStep, std::int32_t segmentId) {
  // A segment of -1 means that there is none, and the parameter is then left out rather than sent
  // as -1.
  Create(Events::liveops_onboarding, eventId, uid)
      .AddParam("step", step)
      .AddParam("total_steps", totalStep)
      .AddOptionalParam("segment_id", segmentId != -1, segmentId)
      .Send(false, "LiveOpsOnBoarding");
}

void LiveOpsAnalytics::LiveOpsLevelStart(std::string_view eventId, std::int32_t uid, std::int32_t levelNum,
                                         std::string_view levelId, std::int32_t levelDifficulty,
                                         std::pair<std::int32_t, std::int32_t> levelLocation, std::int32_t segmentId) {
  Create(Events::liveops_level_start, eventId, uid)
      .AddParam("level_num", levelNum)
      .AddParamWithValidation("level_id", levelId)
      .AddParam("difficulty_level", levelDifficulty)
      .AddParam("segment_id", segmentId)
      .AddParam("loc", Location(levelLocation))
      .Send(false, "LiveOpsLevelStart");
  // The id is copied into a string of its own, since the view is only sure to be valid during the
  // call.
  LastLevelId = std::string(levelId);
  LastLevelNum = levelNum;
}

void LiveOpsAnalytics::LiveOpsLevelFinish(std::string_view eventId, std::int32_t uid, std::int32_t levelNum,
                                          std::string_view levelId, std::int32_t levelDifficulty, std::int32_t time1S,
                                          const UsedBoosters& usedBoosters,
                                          std::pair<std::int32_t, std::int32_t> levelLocation, std::int32_t segmentId) {
  Create(Events::liveops_level_finish, eventId, uid)
      .AddParam("level_num", levelNum)
      .AddParamWithValidation("level_id", levelId)
      .AddParam("difficulty_level", levelDifficulty)
      .AddParam("time_1s", time1S)
      .AddParam("loc", Location(levelLocation))
      .AddParamWithValidation("boosters", FormatToString(usedBoosters))
      .AddParam("segment_id", segmentId)
      .Send(false, "LiveOpsLevelFinish");
}

void LiveOpsAnalytics::LiveOpsLevelLose(std::string_view eventId, std::int32_t uid, std::int32_t levelNum,
                                        std::string_view levelId, std::int32_t levelDifficulty, std::int32_t time1S,
                                        std::int32_t segmentId) {
  Create(Events::liveops_level_lose, eventId, uid)
      .AddParam("level_num", levelNum)
      .AddParamWithValidation("level_id", levelId)
      .AddParam("difficulty_level", levelDifficulty)
      .AddParam("time_1s", time1S)
      .AddParam("segment_id", segmentId)
      .Send(false, "LiveOpsLevelLose");
}

void LiveOpsAnalytics::LiveopsPopupOpen(std::string_view eventId, std::int32_t uid, PopupType type,
                                        OpenPlacement placement, std::int32_t segmentId) {
  Create(Events::liveops_popup_open, eventId, uid)
      .AddParam("type", type)
      .AddParam("placement", placement)
      .AddParam("segment_id", segmentId)
      .Send(false, "LiveopsPopupOpen");
}

void LiveOpsAnalytics::LiveopsPopupClose(std::string_view eventId, std::int32_t uid, PopupType type, CloseAction action,
                                         std::int32_t segmentId) {
  // The action goes through CloseActionName, not straight into the report as the type does, so
  // that `continue_` is sent as "continue".
  Create(Events::liveops_popup_close, eventId, uid)
      .AddParam("type", type)
      .AddParam("action", CloseActionName(action))
      .AddParam("segment_id", segmentId)
      .Send(false, "LiveopsPopupClose");
}

void LiveOpsAnalytics::LiveopsFinish(std::string_view eventId, std::int32_t uid, LiveOpsEventType type,
                                     FinishReason reason, std::int32_t stage, std::int32_t segmentId) {
  Create(Events::liveops_finish, eventId, uid)
      .AddParam("type", type)
      .AddParam("reason", reason)
      .AddParam("stage", stage)
      .AddParam("segment_id", segmentId)
      .Send(false, "LiveopsFinish");
}

void LiveOpsAnalytics::LiveopsDownloadError(std::string_view eventId, std::int32_t uid, FailReason reason,
                                            std::string_view message, double time1s) {
  Create(Events::liveops_download_error, eventId, uid)
      .AddParam("reason", reason)
      .AddParam("time_1s", time1s)
      .AddParamWithValidation("message", message)
      .Send(false, "LiveopsDownloadError");
}

void LiveOpsAnalytics::LiveopsDownloadSuccess(std::string_view eventId, std::int32_t uid, std::int32_t time1S,
                                              std::int64_t diskSpace) {
  // Whole mebibytes, rounded down: 1572864 bytes are sent as 1, and anything under 1048576 as 0.
  Create(Events::liveops_download_success, eventId, uid)
      .AddParam("time_1s", time1S)
      .AddParam("disk_space", diskSpace / kBytesInMiB)
      .Send(false, "LiveopsDownloadSuccess");
}

void LiveOpsAnalytics::LiveopsPackageDownloadSuccess(std::string_view analyticsId, std::int32_t uid,
                                                     std::int32_t time1S, std::int64_t diskSpace, std::string_view url,
                                                     LiveOpsResourceType resourceType, bool isUpdate) {
  // GetAnalyticsResourceType throws on a value outside its four cases. As it runs while the report
  // is being filled, Send is then not reached.
  Create(Events::liveops_package_download_success, analyticsId, uid)
      .AddParam("time_1s", time1S)
      .AddParam("disk_space", diskSpace / kBytesInMiB)
      .AddParamWithValidation("url", url)
      .AddParam("category", GetAnalyticsResourceType(resourceType))
      .AddParam("update", isUpdate)
      .Send(false, "LiveopsPackageDownloadSuccess");
}

void LiveOpsAnalytics::LiveOpsStageFinish(std::string_view eventId, std::int32_t uid, std::int32_t stageIndex,
                                          std::int32_t segmentId) {
  // Stages are counted from 0 in the code and from 1 in the reports, so index 0 is sent as stage
  // 1.
  Create(Events::liveops_stage_finish, eventId, uid)
      .AddParam("stage", stageIndex + 1)
      .AddParam("segment_id", segmentId)
      .Send(false, "LiveOpsStageFinish");
}

// Sends a state without looking at the log or changing it. LiveOpsState and ConfigUpdated both
// report through here and keep the records themselves, which lets ConfigUpdated send several
// states for one record in a row.
void LiveOpsAnalytics::SendLiveOpsState(std::string_view analyticsId, std::int32_t uid, AnalyticsEventState state,
                                        std::int32_t segmentId, std::string_view message) {
  Create(Events::liveops_state, analyticsId, uid)
      .AddParam("state", ShortStateName(state))
      .AddParam("segment_id", segmentId)
      .AddOptionalParam("message", !message.empty(), message)
      .Send(false, "SendLiveOpsState");
}

void LiveOpsAnalytics::LiveopsShowBanner(std::string_view analyticsId, std::int32_t uid, std::int32_t segmentId,
                                         bool ready) {
  // The controller may be unset, before Initialize or after Reset, and may have no sender. In both
  // cases the banner is still reported, with an empty type.
  const LiveOpsController* controller = _liveOpsController.Get();
  const std::string bannerType =
      controller && controller->AppStateSender() ? controller->AppStateSender()->GetBannerType() : std::string();
  Create(Events::liveops_show_banner, analyticsId, uid)
      .AddParam("segment_id", segmentId)
      .AddParam("state", ready ? "ready" : "loading")
      .AddParam("type", bannerType)
      .Send(false, "LiveopsShowBanner");
}

void LiveOpsAnalytics::LiveopsShowLoading(const LiveOpsEvent& event) {
  Create(Events::liveops_show_loading, event.AnalyticsId(), event.Id()).Send(false, "LiveopsShowLoading");
}

void LiveOpsAnalytics::LiveopsValidationError(std::string_view analyticsId, std::int32_t uid, FailReason reason,
                                              std::string_view message) {
  // The reason is sent as its number here, while LiveopsDownloadError passes the enumerator
  // itself.
  Create(Events::liveops_validation_error, analyticsId, uid)
      .AddParam("reason", static_cast<std::int32_t>(reason))
      .AddParamWithValidation("message", message)
      .Send(false, "LiveopsValidationError");
}

void LiveOpsAnalytics::LiveopsSegmentChanged(const LiveOpsEventConfig& config, std::int32_t segmentFrom) {
  // The segment sent is the one passed in as `segmentFrom`, not one read from the config. A config
  // without a level pack gives an empty url.
  Create(Events::liveops_segment_changed, config.analytics_id, config.id)
      .AddParamWithValidation("url", config.level_pack ? std::string_view(config.level_pack->url) : "")
      .AddParam("segment_id", segmentFrom)
      .Send(false, "LiveopsSegmentChanged");
}

// Packs all rewards into one message of "type:value" pairs split by commas. A medal is told apart
// by its id and other rewards by their data, so a medal with id 3 followed by nothing else gives
// "Medal:3". An empty list still sends the report, with an empty message.
void LiveOpsAnalytics::LiveOpsApplyRewards(std::string_view analyticsId, std::int32_t uid,
                                           const std::vector<LiveOpsRewardItem_v3>& rewards) {
  std::string message;
  for (const LiveOpsRewardItem_v3& reward : rewards) {
    const std::string value =
        reward.Type == LiveOpsRewardType::Medal ? std::to_string(reward.Id) : std::to_string(reward.Data);
    message += base::Format("{0}:{1},", base::EnumName(reward.Type), value);
  }
  if (!message.empty()) message.pop_back();
  Create(Events::liveops_get_reward, analyticsId, uid)
      .AddParamWithValidation("message", message)
      .Send(false, "LiveOpsApplyRewards");
}

void LiveOpsAnalytics::LiveopsDeeplink(std::string_view url, bool isOpen) {
  // A link comes with no event id or uid, so the report skips the common head and adds the module
  // version itself.
  ZorvaneAnalytics::Create(Events::liveops_deeplink)
      .AddParamWithValidation("url", url)
      .AddParam("result", isOpen ? 1 : 0)
      .AddParam("module_ver", kModuleVersion)
      .Send(false, "LiveopsDeeplink");
}

// The general form behind the two shorthands below. `subject` is sent under the name "object", and
// the reason is the last argument though it is sent before the message. These reports name the
// module and its version in parameters of their own instead of the usual head.
void LiveOpsAnalytics::LiveOpsHandledException(std::string_view source, std::string_view subject,
                                               std::string_view message, std::string_view reason) {
  ZorvaneAnalytics::Create(Events::game_handled_exception)
      .AddParam("module", kModule)
      .AddParam("version", kModuleVersion)
      .AddParam("source", source)
      .AddParam("reason", reason)
      .AddParam("object", subject)
      .AddParamWithValidation("message", message)
      .Send(false, "LiveOpsHandledException");
}

// Shorthand for a reward in a config that has no data; only the message varies.
void LiveOpsAnalytics::LiveOpsHandledException(std::string_view message) {
  LiveOpsHandledException("config", "reward", message, "no_data");
}

void LiveOpsAnalytics::LiveOpsHandledExceptionMoveCached(std::string_view message) {
  LiveOpsHandledException("resource_manager", "cache_directory", message, "exception");
}

std::string LiveOpsAnalytics::GetAnalyticsResourceType(LiveOpsResourceType resourceType) {
  switch (resourceType) {
    case LiveOpsResourceType::ResourcePack:
      return "resources";
    case LiveOpsResourceType::LevelsPack:
      return "levels";
    case LiveOpsResourceType::Localization:
      return "localization";
    case LiveOpsResourceType::Banner:
      return "banner";
  }
  // Reached only by a value that is none of the enumerators above, such as one cast from a bad
  // number. Without a `default`, a compiler can warn when a new enumerator has no case.
  throw std::out_of_range("resourceType");
}

// Gives "key:value" pairs split by commas in the container's own order. No boosters at all and an
// empty set both give an empty text.
std::string LiveOpsAnalytics::FormatToString(const UsedBoosters& usedBoosters) {
  std::string text;
  if (!usedBoosters) return text;
  for (const auto& [key, value] : *usedBoosters) {
    if (!text.empty()) text += ',';
    text += key + ":" + value;
  }
  return text;
}

// The state log.

void LiveOpsAnalytics::Initialize(std::shared_ptr<core::IDataProvider> dataProvider,
                                  base::Ref<LiveOpsController> controller) {
  // The store may be null: the log then starts empty and stays in memory. The log counts as loaded
  // even so, and a later ConfigUpdated goes on with it instead of reading one.
  _dataProvider = std::move(dataProvider);
  _liveOpsController = controller;
  _eventStates = _dataProvider ? ReadLog(*_dataProvider) : LiveOpsStateData{};
  _isLoaded = true;
}

// Forgets what is held in memory and leaves the stored log as it is. With `_isLoaded` cleared, the
// next Initialize or ConfigUpdated can read it again.
void LiveOpsAnalytics::Reset() {
  _dataProvider.reset();
  _liveOpsController = nullptr;
  _eventStates = {};
  _isLoaded = false;
  LastLevelId.clear();
  LastLevelNum = 0;
}

void LiveOpsAnalytics::LiveOpsState(const LiveOpsEvent& event, AnalyticsEventState state, std::string_view message) {
  LiveOpsState(event.AnalyticsId(), event.Id(), state, event.SegmentId(), message);
}

// Records the state and reports it. The recorded state only moves forward, compared by the
// enumerators' numbers, so their order matters here. If the log holds 3 and a call brings 2, the
// record keeps 3 and takes over the segment if it differs, yet state 2 is still reported. The log
// is saved only when something in it changed.
void LiveOpsAnalytics::LiveOpsState(std::string_view analyticsId, std::int32_t uid, AnalyticsEventState state,
                                    std::int32_t segmentId, std::string_view message) {
  const auto value = static_cast<std::int32_t>(state);
  LiveOpsStateEventData* record = FindRecord(_eventStates, uid);
  if (!record) {
    // The finish date stays 0 in a record made here until OnEventStarted sets it.
    _eventStates.Events.push_back(
        {.Uid = uid, .State = value, .SegmentId = segmentId, .AnalyticsId = std::string(analyticsId)});
    SaveEventStates();
  } else if (record->State < value) {
    record->State = value;
    record->SegmentId = segmentId;
    SaveEventStates();
  } else if (record->SegmentId != segmentId) {
    record->SegmentId = segmentId;
    SaveEventStates();
  }
  // Sent on every call, also for a state that was reported before; the log does not filter
  // reports.
  SendLiveOpsState(analyticsId, uid, state, segmentId, message);
}

// Completes the record of an event that has started; an event without a record is left alone. The
// finish date is written only while it is 0, so a date already known is kept. The early return
// skips the save when neither the date nor the segment changed.
void LiveOpsAnalytics::OnEventStarted(const LiveOpsEvent& event) {
  LiveOpsStateEventData* record = FindRecord(_eventStates, event.Id());
  if (!record) return;
  const bool hadFinishDate = record->FinishDate != 0;
  if (!hadFinishDate) record->FinishDate = LiveOpsTimeManager::ToLiveOpsLong(event.FinishDate());
  if (record->SegmentId != event.SegmentId()) {
    record->SegmentId = event.SegmentId();
  } else if (hadFinishDate) {
    return;
  }
  SaveEventStates();
}

// Brings the log in line with a config in two passes. The first marks the records that the config
// still lists and adds a record for each new event. The second, for a config that is not from the
// cache, reports the unmarked records as gone. The save at the end covers both.
void LiveOpsAnalytics::ConfigUpdated(const std::shared_ptr<core::IDataProvider>& dataProvider,
                                     const LiveOpsConfig& config, bool fromCache) {
  if (!_isLoaded && dataProvider) {
    _eventStates = ReadLog(*dataProvider);
    _isLoaded = true;
  }
  // Marks left from the last config have to go first, or an event missing from this one would
  // still look listed.
  for (LiveOpsStateEventData& record : _eventStates.Events) record.IsUpdated = false;
  bool toSave = false;

  for (const LiveOpsEventConfig& entry : config.content) {
    // A known event is only marked, with no new report. An id listed twice finds the record that
    // its first entry has just added, so it is reported as new once.
    if (LiveOpsStateEventData* record = FindRecord(_eventStates, entry.id)) {
      record->IsUpdated = true;
      continue;
    }
    base::DateTime start;
    // Stays 0 when the start date cannot be read, which the second pass takes as an unknown end.
    std::int64_t finish = 0;
    if (entry.GetStartDate(start)) {
      // The duration is in seconds and is added to the start. The saturating sum keeps a huge
      // duration at the limit of the date range instead of overflowing.
      finish = LiveOpsTimeManager::ToLiveOpsLong(
          start.AddSaturating(base::TimeSpan::FromSeconds(static_cast<double>(std::int64_t{entry.duration}))));
    }
    // The record keeps segment -1 until LiveOpsState or OnEventStarted brings a real one. It is
    // marked at once, so the second pass does not take the new event for one that is gone.
    _eventStates.Events.push_back({.Uid = entry.id,
                                   .State = static_cast<std::int32_t>(AnalyticsEventState::state_new),
                                   .SegmentId = -1,
                                   .FinishDate = finish,
                                   .IsStartEvent = entry.start_event,
                                   .AnalyticsId = entry.analytics_id,
                                   .IsUpdated = true});
    SendLiveOpsState(entry.analytics_id, entry.id, AnalyticsEventState::state_new, 0, "");
    toSave = true;
  }

  // A cached config can add events but never retires one.
  if (!fromCache) {
    // With no controller or no current event, -1 stands for "none" in the comparison below.
    const std::int32_t currentId =
        _liveOpsController && _liveOpsController->CurrentEvent() ? _liveOpsController->CurrentEvent()->Id() : -1;
    const base::DateTime now = LiveOpsTimeManager::Now();
    for (LiveOpsStateEventData& record : _eventStates.Events) {
      // Listed events are still there, and those already marked as disappeared have had their last
      // report.
      if (record.IsUpdated || record.State == static_cast<std::int32_t>(AnalyticsEventState::state_disappeared)) {
        continue;
      }
      toSave = true;
      // Without a finish date there is no telling whether the event ran its course. It is reported
      // under the state it last had and keeps that state instead of becoming disappeared.
      if (record.FinishDate <= 0) {
        SendLiveOpsState(record.AnalyticsId, record.Uid, static_cast<AnalyticsEventState>(record.State),
                         record.SegmentId, "unpublished");
        continue;
      }
      base::DateTime finish;
      // A stored date that cannot be converted counts as not ended, so the event is reported as
      // "unpublished".
      const bool ended = LiveOpsTimeManager::TryFromLiveopsLong(record.FinishDate, finish) && finish < now;
      // Catches up on the states that an ended event never reported. A record left active sends
      // completed, finished and then disappeared; one already completed sends only the last two.
      // The current event is left out of this and goes straight to disappeared.
      if (record.Uid != currentId && ended) {
        if (record.State == static_cast<std::int32_t>(AnalyticsEventState::state_active)) {
          SendLiveOpsState(record.AnalyticsId, record.Uid, AnalyticsEventState::state_completed, record.SegmentId,
                           base::EnumName(AMessageCompleted::time));
          // The state has to change before the next check, which is what leads an active record on
          // to the finished report.
          record.State = static_cast<std::int32_t>(AnalyticsEventState::state_completed);
        }
        if (record.State == static_cast<std::int32_t>(AnalyticsEventState::state_completed)) {
          SendLiveOpsState(record.AnalyticsId, record.Uid, AnalyticsEventState::state_finished, record.SegmentId,
                           base::EnumName(AMessageFinished::hidden));
        }
      }
      // Keeps later configs from reporting this event as gone again.
      record.State = static_cast<std::int32_t>(AnalyticsEventState::state_disappeared);
      SendLiveOpsState(record.AnalyticsId, record.Uid, AnalyticsEventState::state_disappeared, record.SegmentId,
                       ended ? "completed" : "unpublished");
    }
  }
  if (!toSave) return;
  // The store passed in comes first, since this call may run before Initialize has set the
  // module's own one.
  if (dataProvider) {
    dataProvider->SetValue(_liveOpsStateDataKey, _eventStates);
  } else {
    SaveEventStates();
  }
}

// Writes the whole log under one key, not a single record. Without a store it does nothing, and
// the changes last only as long as the process or until Reset.
void LiveOpsAnalytics::SaveEventStates() {
  if (_dataProvider) _dataProvider->SetValue(_liveOpsStateDataKey, _eventStates);
}

// Sums up how far an event's packages and conditions have got as a list of flags. A package's own
// flag appears only while the flag for all of them does not hold, so a full download is just
// "download_all". A selected event with only its banner and levels downloaded, nothing valid and
// its conditions not reached gives "selected,download_banner,download_levels". Downloads and
// validation are judged apart, so "download_all" may stand beside a single "validate_banner".
std::string LiveOpsAnalytics::EventToToAnalyticsStates(LiveOpsEvent& event) {
  const LiveOpsEventPackagesValidationManager& packs = event.PackagesValidation();
  const bool downloadedAll = packs.IsPackagesDownloadedAll();
  const bool validAll = packs.IsPackagesValidAll();
  return JoinFlags({
      {event.IsEventInitialized(), "selected"},
      {downloadedAll, "download_all"},
      {!downloadedAll && packs.IsPackageDownloadedBanner(), "download_banner"},
      {!downloadedAll && packs.IsPackageDownloadedResources(), "download_res"},
      {!downloadedAll && packs.IsPackageDownloadedLocalization(), "download_local"},
      {!downloadedAll && packs.IsPackageDownloadedLevels(), "download_levels"},
      {validAll, "validate_all"},
      {!validAll && packs.IsPackageValidBanner(), "validate_banner"},
      {!validAll && packs.IsPackageValidResources(), "validate_res"},
      {!validAll && packs.IsPackageValidLocalization(), "validate_local"},
      {!validAll && packs.IsPackageValidLevels(), "validate_levels"},
      {event.StartConditions().IsReached(), "pass_conditions"},
  });
}

}  // namespace tessaly::liveops
