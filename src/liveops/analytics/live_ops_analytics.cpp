#include "liveops/analytics/live_ops_analytics.h"

#include "base/format.h"
#include "liveops/model/live_ops_event.h"
#include "platform/analytics/module_report.h"
#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::liveops {
namespace {

using platform::ZorvaneAnalytics;

ZorvaneAnalytics& Begin(std::string_view name, std::string_view analyticsId, std::int32_t eventId) {
  return ZorvaneAnalytics::Create(name).AddParam("event_name", analyticsId).AddParam("uid", eventId);
}

}  // namespace

void LiveOpsAnalytics::ValidationError(std::string_view analyticsId, std::int32_t eventId, FailReason reason,
                                       std::string_view error) {
  Begin("liveops_validation_error", analyticsId, eventId)
      .AddParam("reason", base::EnumName(reason))
      .AddParamWithValidation("error", error)
      .Send(false, "ValidationError");
}

void LiveOpsAnalytics::DownloadError(std::string_view analyticsId, std::int32_t eventId, FailReason reason,
                                     std::string_view message, std::int32_t seconds) {
  Begin("liveops_download_error", analyticsId, eventId)
      .AddParam("reason", base::EnumName(reason))
      .AddParamWithValidation("message", message)
      .AddParam("time", seconds)
      .Send(false, "DownloadError");
}

void LiveOpsAnalytics::PackageDownloadSuccess(std::string_view analyticsId, std::int32_t eventId, std::int32_t seconds,
                                              std::int64_t freeSpace, std::string_view url, LiveOpsResourceType type,
                                              bool isUpdate) {
  Begin("liveops_package_download_success", analyticsId, eventId)
      .AddParam("time", seconds)
      .AddParam("free_space", freeSpace)
      .AddParamWithValidation("url", url)
      .AddParam("type", base::EnumName(type))
      .AddParam("is_update", isUpdate)
      .Send(false, "PackageDownloadSuccess");
}

void LiveOpsAnalytics::DownloadSuccess(std::string_view analyticsId, std::int32_t eventId, std::int32_t seconds,
                                       std::int64_t freeSpace) {
  Begin("liveops_download_success", analyticsId, eventId)
      .AddParam("time", seconds)
      .AddParam("free_space", freeSpace)
      .Send(false, "DownloadSuccess");
}

void LiveOpsAnalytics::Start(const LiveOpsEvent& event) {
  Begin("liveops_start", event.AnalyticsId(), event.Id())
      .AddParam("seasonal_type", event.Config().seasonal_type)
      .AddParam("segment", event.SegmentId())
      .Send(false, "Start");
}

void LiveOpsAnalytics::Finish(const LiveOpsEvent& event, FinishReason reason) {
  Finish(event.AnalyticsId(), event.Id(), event.Config().seasonal_type, reason, event.Progress().EventStage,
         event.SegmentId());
}

void LiveOpsAnalytics::Finish(std::string_view analyticsId, std::int32_t eventId, std::int32_t seasonalType,
                              FinishReason reason, std::int32_t stage, std::int32_t segment) {
  Begin("liveops_finish", analyticsId, eventId)
      .AddParam("seasonal_type", seasonalType)
      .AddParam("reason", base::EnumName(reason))
      .AddParam("stage", stage)
      .AddParam("segment", segment)
      .Send(false, "Finish");
}

void LiveOpsAnalytics::StageFinish(const LiveOpsEvent& event) {
  Begin("liveops_stage_finish", event.AnalyticsId(), event.Id())
      .AddParam("stage", event.Progress().EventStage)
      .AddParam("segment", event.SegmentId())
      .Send(false, "StageFinish");
}

void LiveOpsAnalytics::Rewards(const LiveOpsEvent& event, std::size_t count) {
  Begin("liveops_get_reward", event.AnalyticsId(), event.Id())
      .AddParam("count", static_cast<std::int64_t>(count))
      .AddParam("segment", event.SegmentId())
      .Send(false, "Rewards");
}

void LiveOpsAnalytics::SegmentChanged(const LiveOpsEvent& event, std::int32_t oldSegment) {
  Begin("liveops_segment_changed", event.AnalyticsId(), event.Id())
      .AddParam("old_segment", oldSegment)
      .Send(false, "SegmentChanged");
}

void LiveOpsAnalytics::State(std::string_view analyticsId, std::int32_t eventId, std::int32_t state,
                             std::int32_t segment, std::string_view message) {
  Begin("liveops_state", analyticsId, eventId)
      .AddParam("state", state)
      .AddParam("segment", segment)
      .AddParamWithValidation("message", message)
      .Send(false, "State");
}

void LiveOpsAnalytics::Deeplink(std::string_view link, bool opened) {
  ZorvaneAnalytics::Create("liveops_deeplink")
      .AddParamWithValidation("link", link)
      .AddParam("result", opened ? 1 : 0)
      .Send(false, "Deeplink");
}

std::string CloseActionName(CloseAction action) {
  return action == CloseAction::continue_ ? std::string("continue") : base::EnumName(action);
}

void LiveOpsAnalytics::PopupOpen(std::string_view analyticsId, std::int32_t eventId, PopupType type,
                                 OpenPlacement placement, std::int32_t segment) {
  Begin("liveops_popup_open", analyticsId, eventId)
      .AddParam("type", base::EnumName(type))
      .AddParam("placement", base::EnumName(placement))
      .AddParam("segment_id", segment)
      .Send(false, "PopupOpen");
}

void LiveOpsAnalytics::PopupClose(std::string_view analyticsId, std::int32_t eventId, PopupType type,
                                  CloseAction action, std::int32_t segment) {
  Begin("liveops_popup_close", analyticsId, eventId)
      .AddParam("type", base::EnumName(type))
      .AddParam("action", CloseActionName(action))
      .AddParam("segment_id", segment)
      .Send(false, "PopupClose");
}

void LiveOpsAnalytics::ShowBanner(std::string_view analyticsId, std::int32_t eventId, std::int32_t segment, bool ready,
                                  std::string_view bannerType) {
  Begin("liveops_show_banner", analyticsId, eventId)
      .AddParam("segment_id", segment)
      .AddParam("state", ready ? "ready" : "loading")
      .AddParam("type", bannerType)
      .Send(false, "ShowBanner");
}

void LiveOpsAnalytics::ShowLoading(const LiveOpsEvent& event) {
  Begin("liveops_show_loading", event.AnalyticsId(), event.Id()).Send(false, "ShowLoading");
}

void LiveOpsAnalytics::OnBoarding(std::string_view analyticsId, std::int32_t eventId, std::string_view step,
                                  std::int32_t segment) {
  Begin("liveops_onboarding", analyticsId, eventId)
      .AddParam("step", step)
      .AddParam("total", 6)
      .AddParam("segment", segment)
      .Send(false, "OnBoarding");
}

void LiveOpsAnalytics::Level(std::string_view name, const LevelReport& report) {
  Begin(name, report.analyticsId, report.eventId)
      .AddParam("level_num", report.levelNum)
      .AddParamWithValidation("level_id", report.levelId)
      .AddParam("difficulty", report.difficulty)
      .AddParam("location", base::Format("{0},{1}", report.location.first, report.location.second))
      .AddOptionalParam("time", report.time1S >= 0, report.time1S)
      .AddParam("segment", report.segment)
      .Send(false, "Level");
}

void LiveOpsAnalytics::HandledException(std::string_view source, std::string_view message) {
  platform::BeginModuleReport(kModule, kModuleVersion, source, platform::HandledExceptionReason::invalid_value)
      .AddParamWithValidation("message", message)
      .Send(false, "HandledException");
}

}  // namespace tessaly::liveops
