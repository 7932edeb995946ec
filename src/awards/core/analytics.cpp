/*
 * Each operation creates an event under an `AwardsAnalyticsEvents` name, adds its parameters, lets
 * `AddVersion` append the module's version and sends the result, with the operation's own name as
 * the last argument of `Send`. `SendGameHandledException` takes another path: it hands name and
 * version to `BeginModuleReport`, so `AddVersion` has no part in it.
 */
#include "awards/core/analytics.h"

#include "awards/constants.h"
#include "platform/analytics/module_report.h"
#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::awards {
namespace {

using platform::ZorvaneAnalytics;
using enum AwardsAnalyticsEvents;

// Returns the event again, so that `Send` can follow in the same expression.
ZorvaneAnalytics& AddVersion(ZorvaneAnalytics& event) {
  return event.AddParam("module_ver", kVersionStr);
}

}  // namespace

void Analytics::Open() {
  AddVersion(ZorvaneAnalytics::Create(g_awards_open)).Send(false, "Open");
}

void Analytics::Action(AwardsActions action) {
  AddVersion(ZorvaneAnalytics::Create(g_awards_action).AddParam("action", action)).Send(false, "Action");
}

void Analytics::DownloadSuccess(int eventUid, int time1S, std::int64_t diskSpace) {
  constexpr std::int64_t kMebibyte = 1024 * 1024;
  auto& event = ZorvaneAnalytics::Create(awards_download_success);
  // The division drops the remainder: 5,767,168 bytes (5.5 MiB) are sent as 5, and anything below
  // 1 MiB as 0.
  event.AddParam("uid", eventUid).AddParam("time_1s", time1S).AddParam("disk_space", diskSpace / kMebibyte);
  AddVersion(event).Send(false, "DownloadSuccess");
}

void Analytics::DownloadError(int eventUid, AwardsLoadFailReason reason, std::string_view message, int time1s) {
  auto& event = ZorvaneAnalytics::Create(awards_download_error);
  event.AddParam("uid", eventUid).AddParam("reason", reason).AddParam("time_1s", time1s).AddParam("message", message);
  AddVersion(event).Send(false, "DownloadError");
}

void Analytics::ToastShow(ToastType type) {
  AddVersion(ZorvaneAnalytics::Create(awards_toast_show).AddParam("type", type)).Send(false, "ToastShow");
}

void Analytics::SendGameHandledException(std::string_view source, GameHandledException reason,
                                         platform::OptionalText obj, platform::OptionalText message) {
  // A null object or message leaves its parameter out of the report.
  platform::BeginModuleReport(kPackageShortName, kVersionStr, source, reason)
      .AddParamIfNotNull("object", obj)
      .AddParamIfNotNull("message", message)
      .Send(false, "SendGameHandledException");
}

}  // namespace tessaly::awards
