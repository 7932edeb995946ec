#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "base/enum_names.h"
#include "liveops/core/live_ops_screen_placement.h"

namespace tessaly::liveops {

class LiveOpsEvent;
enum class LiveOpsResourceType;

/// Why a live-ops download or config went wrong, as analytics names it.
enum class FailReason { server = 1, disk_space = 2, config_error = 3, content = 4 };
TESSALY_ENUM_NAMES(FailReason, server, disk_space, config_error, content)

/// Why an event ended.
enum class FinishReason { win = 0, timeout = 1 };
TESSALY_ENUM_NAMES(FinishReason, win, timeout)

/// One level of an event, as its analytics names it.
struct LevelReport {
  std::string_view analyticsId;
  std::int32_t eventId = 0;
  std::int32_t levelNum = -1;
  std::string_view levelId;
  std::int32_t difficulty = -1;
  /// Column and row on the event's screen.
  std::pair<std::int32_t, std::int32_t> location;
  std::int32_t segment = 0;
  std::int32_t time1S = -1;
};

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

/// The module's reports. Each sends one analytics event; none throws.
class LiveOpsAnalytics {
 public:
  static constexpr std::string_view kModule = "liveops";
  static constexpr std::string_view kModuleVersion = "3.0.5";

  static void ValidationError(std::string_view analyticsId, std::int32_t eventId, FailReason reason,
                              std::string_view error);
  static void DownloadError(std::string_view analyticsId, std::int32_t eventId, FailReason reason,
                            std::string_view message, std::int32_t seconds);
  static void PackageDownloadSuccess(std::string_view analyticsId, std::int32_t eventId, std::int32_t seconds,
                                     std::int64_t freeSpace, std::string_view url, LiveOpsResourceType type,
                                     bool isUpdate);
  static void DownloadSuccess(std::string_view analyticsId, std::int32_t eventId, std::int32_t seconds,
                              std::int64_t freeSpace);
  static void Start(const LiveOpsEvent& event);
  static void Finish(const LiveOpsEvent& event, FinishReason reason);
  static void Finish(std::string_view analyticsId, std::int32_t eventId, std::int32_t seasonalType, FinishReason reason,
                     std::int32_t stage, std::int32_t segment);
  static void StageFinish(const LiveOpsEvent& event);
  static void Rewards(const LiveOpsEvent& event, std::size_t count);
  static void SegmentChanged(const LiveOpsEvent& event, std::int32_t oldSegment);
  /// The "liveops_state" log: `state` 10 waiting, 20 active, 30 completed, 40 finished.
  static void State(std::string_view analyticsId, std::int32_t eventId, std::int32_t state, std::int32_t segment,
                    std::string_view message);
  static void Deeplink(std::string_view link, bool opened);
  static void OnBoarding(std::string_view analyticsId, std::int32_t eventId, std::string_view step,
                         std::int32_t segment);
  /// "liveops_level_start", "liveops_level_finish" or "liveops_level_lose"; a time below 0 is left out.
  static void Level(std::string_view name, const struct LevelReport& report);
  static void PopupOpen(std::string_view analyticsId, std::int32_t eventId, PopupType type, OpenPlacement placement,
                        std::int32_t segment);
  static void PopupClose(std::string_view analyticsId, std::int32_t eventId, PopupType type, CloseAction action,
                         std::int32_t segment);
  /// `ready` when all the event's packs are there; `bannerType` is the host's.
  static void ShowBanner(std::string_view analyticsId, std::int32_t eventId, std::int32_t segment, bool ready,
                         std::string_view bannerType);
  static void ShowLoading(const LiveOpsEvent& event);
  /// "game_handled_exception" of the module.
  static void HandledException(std::string_view source, std::string_view message);
};

}  // namespace tessaly::liveops
