#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/enum_names.h"
#include "base/fields.h"
#include "base/record_check.h"
#include "base/ref.h"
#include "liveops/core/live_ops_host.h"
#include "liveops/core/live_ops_screen_placement.h"

namespace tessaly::core {
class IDataProvider;
}

namespace tessaly::liveops {

class LiveOpsController;
class LiveOpsEvent;
struct LiveOpsConfig;
struct LiveOpsEventConfig;
struct LiveOpsRewardItem_v3;
enum class LiveOpsEventType;
enum class LiveOpsResourceType;

/// The module's analytics events; each is sent under its member's name.
enum class Events {
  liveops_start = 0,
  liveops_onboarding = 1,
  liveops_level_start = 2,
  liveops_level_finish = 3,
  liveops_level_lose = 4,
  liveops_popup_open = 5,
  liveops_popup_close = 6,
  liveops_finish = 7,
  liveops_download_error = 8,
  liveops_download_success = 9,
  liveops_package_download_success = 10,
  liveops_stage_finish = 11,
  liveops_state = 12,
  liveops_show_banner = 13,
  liveops_show_loading = 14,
  liveops_validation_error = 15,
  liveops_segment_changed = 16,
  liveops_deeplink = 17,
  liveops_get_reward = 18,
  game_handled_exception = 19,
};
TESSALY_ENUM_NAMES(Events, liveops_start, liveops_onboarding, liveops_level_start, liveops_level_finish,
                   liveops_level_lose, liveops_popup_open, liveops_popup_close, liveops_finish, liveops_download_error,
                   liveops_download_success, liveops_package_download_success, liveops_stage_finish, liveops_state,
                   liveops_show_banner, liveops_show_loading, liveops_validation_error, liveops_segment_changed,
                   liveops_deeplink, liveops_get_reward, game_handled_exception)

/// Why a live-ops download or config went wrong, as analytics names it.
enum class FailReason { server = 1, disk_space = 2, config_error = 3, content = 4, level_pack = 5 };
TESSALY_ENUM_NAMES(FailReason, server, disk_space, config_error, content, level_pack)

/// Why an event ended.
enum class FinishReason { win = 0, timeout = 1 };
TESSALY_ENUM_NAMES(FinishReason, win, timeout)

/// The steps of an event's life in the state log; they only rise.
enum class AnalyticsEventState {
  state_new = 1,
  state_wait = 10,
  state_active = 20,
  state_completed = 30,
  state_finished = 40,
  state_disappeared = 50,
};
TESSALY_ENUM_NAMES(AnalyticsEventState, state_new, state_wait, state_active, state_completed, state_finished,
                   state_disappeared)

/// Why an event is completed: won, or out of time.
enum class AMessageCompleted { progress = 0, time = 1 };
TESSALY_ENUM_NAMES(AMessageCompleted, progress, time)

/// How an event finished: its banner was never shown, or was and is gone.
enum class AMessageFinished { skipped = 0, hidden = 1 };
TESSALY_ENUM_NAMES(AMessageFinished, skipped, hidden)

/// The live-ops window a popup report is about.
enum class PopupType {
  g_event_win = 0,
  g_event_time_over = 1,
  ge_screen = 2,
  g_event_reward = 3,
  g_event_no_connection = 4,
  g_event_smth_wrong = 5,
  g_event_full_storage = 6,
};
TESSALY_ENUM_NAMES(PopupType, g_event_win, g_event_time_over, ge_screen, g_event_reward, g_event_no_connection,
                   g_event_smth_wrong, g_event_full_storage)

/// How a live-ops window was closed.
enum class CloseAction {
  play = 0,
  claim = 1,
  continue_ = 2,
  ok = 3,
  go_to_the_postcard = 4,
  back = 5,
  time_end = 6,
  contact_us = 7
};
TESSALY_ENUM_NAMES(CloseAction, play, claim, continue_, ok, go_to_the_postcard, back, time_end, contact_us)

/// The name analytics gives a close action ("continue" is a keyword here).
std::string CloseActionName(CloseAction action);

/// One event that the backend ever announced, with the last state reported for it.
struct LiveOpsStateEventData {
  std::int32_t Uid = 0;
  /// An `AnalyticsEventState` value.
  std::int32_t State = 0;
  std::int32_t SegmentId = -1;
  /// The event's end as a live-ops long; 0 when unknown.
  std::int64_t FinishDate = 0;
  bool IsStartEvent = false;
  std::string AnalyticsId;
  /// Marks the records of the config being merged; cleared before each merge, so its stored value means nothing.
  bool IsUpdated = false;

  void Describe(base::Fields& fields);
  /// The state is reported by its name.
  void Check(const base::RecordCheck& check) const { check.Known(static_cast<AnalyticsEventState>(State), "State"); }
};

/// The state log: never loses a record, so each step of an event is reported once even after it leaves the config.
struct LiveOpsStateData {
  std::vector<LiveOpsStateEventData> Events;

  void Describe(base::Fields& fields);
};

/// The module's one reporter. Each operation sends one analytics event, never throws on ordinary input, and runs on
/// the main thread; beside them it keeps the state log.
class LiveOpsAnalytics {
 public:
  static constexpr std::string_view kModule = "liveops";
  static constexpr std::string_view kModuleVersion = "3.0.5";
  static constexpr std::string_view _liveOpsStateDataKey = "liveops_state_2.3";
  static constexpr std::int32_t kOnBoardingTotalSteps = 6;

  /// Level id and number of the last "liveops_level_start"; a finish or loss of the same level reports that number.
  static std::string LastLevelId;
  static std::int32_t LastLevelNum;

  static void LiveOpsStarted(const LiveOpsEvent& event);
  /// "segment_id" is left out for segment -1.
  static void LiveOpsOnBoarding(std::string_view eventId, std::int32_t uid, std::string_view step,
                                std::int32_t totalStep, std::int32_t segmentId);
  static void LiveOpsLevelStart(std::string_view eventId, std::int32_t uid, std::int32_t levelNum,
                                std::string_view levelId, std::int32_t levelDifficulty,
                                std::pair<std::int32_t, std::int32_t> levelLocation, std::int32_t segmentId);
  static void LiveOpsLevelFinish(std::string_view eventId, std::int32_t uid, std::int32_t levelNum,
                                 std::string_view levelId, std::int32_t levelDifficulty, std::int32_t time1S,
                                 const UsedBoosters& usedBoosters, std::pair<std::int32_t, std::int32_t> levelLocation,
                                 std::int32_t segmentId);
  static void LiveOpsLevelLose(std::string_view eventId, std::int32_t uid, std::int32_t levelNum,
                               std::string_view levelId, std::int32_t levelDifficulty, std::int32_t time1S,
                               std::int32_t segmentId);
  static void LiveopsPopupOpen(std::string_view eventId, std::int32_t uid, PopupType type, OpenPlacement placement,
                               std::int32_t segmentId);
  static void LiveopsPopupClose(std::string_view eventId, std::int32_t uid, PopupType type, CloseAction action,
                                std::int32_t segmentId);
  static void LiveopsFinish(std::string_view eventId, std::int32_t uid, LiveOpsEventType type, FinishReason reason,
                            std::int32_t stage, std::int32_t segmentId);
  static void LiveopsDownloadError(std::string_view eventId, std::int32_t uid, FailReason reason,
                                   std::string_view message, double time1s);
  /// `diskSpace` in bytes; sent in whole MiB.
  static void LiveopsDownloadSuccess(std::string_view eventId, std::int32_t uid, std::int32_t time1S,
                                     std::int64_t diskSpace);
  static void LiveopsPackageDownloadSuccess(std::string_view analyticsId, std::int32_t uid, std::int32_t time1S,
                                            std::int64_t diskSpace, std::string_view url,
                                            LiveOpsResourceType resourceType, bool isUpdate);
  static void LiveOpsStageFinish(std::string_view eventId, std::int32_t uid, std::int32_t stageIndex,
                                 std::int32_t segmentId);
  /// "message" is left out when empty.
  static void SendLiveOpsState(std::string_view analyticsId, std::int32_t uid, AnalyticsEventState state,
                               std::int32_t segmentId, std::string_view message);
  /// "type" is the host's banner type.
  static void LiveopsShowBanner(std::string_view analyticsId, std::int32_t uid, std::int32_t segmentId, bool ready);
  static void LiveopsShowLoading(const LiveOpsEvent& event);
  /// "reason" as the number of `reason`.
  static void LiveopsValidationError(std::string_view analyticsId, std::int32_t uid, FailReason reason,
                                     std::string_view message);
  static void LiveopsSegmentChanged(const LiveOpsEventConfig& config, std::int32_t segmentFrom);
  static void LiveOpsApplyRewards(std::string_view analyticsId, std::int32_t uid,
                                  const std::vector<LiveOpsRewardItem_v3>& rewards);
  static void LiveopsDeeplink(std::string_view url, bool isOpen);
  /// "game_handled_exception" of the module.
  static void LiveOpsHandledException(std::string_view source, std::string_view subject, std::string_view message,
                                      std::string_view reason);
  /// A reward of the level sequence that has no award in the config.
  static void LiveOpsHandledException(std::string_view message);
  /// Moving the cache folder failed.
  static void LiveOpsHandledExceptionMoveCached(std::string_view message);

  /// "resources", "levels", "localization" or "banner"; `std::out_of_range` naming "resourceType" for another value.
  static std::string GetAnalyticsResourceType(LiveOpsResourceType resourceType);
  /// "key:value" of each entry, joined with ","; empty for none.
  static std::string FormatToString(const UsedBoosters& usedBoosters);

  // The state log.

  /// Keeps the store and the controller, and reads the log.
  static void Initialize(std::shared_ptr<core::IDataProvider> dataProvider, base::Ref<LiveOpsController> controller);
  static void LiveOpsState(const LiveOpsEvent& event, AnalyticsEventState state, std::string_view message);
  /// Records `state` when it rises or the segment changed, and reports it in any case.
  static void LiveOpsState(std::string_view analyticsId, std::int32_t uid, AnalyticsEventState state,
                           std::int32_t segmentId, std::string_view message);
  /// Fills in the started event's finish date and segment.
  static void OnEventStarted(const LiveOpsEvent& event);
  /// Records the config's new events, and, for a config from the server, walks those gone from it to the end.
  static void ConfigUpdated(const std::shared_ptr<core::IDataProvider>& dataProvider, const LiveOpsConfig& config,
                            bool fromCache);
  static void SaveEventStates();
  /// The message of the wait state: what already holds for the event.
  static std::string EventToToAnalyticsStates(LiveOpsEvent& event);
  static const LiveOpsStateData& EventStates() { return _eventStates; }
  /// Forgets the store, the controller and the log, as a new process would start.
  static void Reset();

 private:
  static LiveOpsStateData _eventStates;
  static bool _isLoaded;
  static std::shared_ptr<core::IDataProvider> _dataProvider;
  static base::Ref<LiveOpsController> _liveOpsController;
};

}  // namespace tessaly::liveops
