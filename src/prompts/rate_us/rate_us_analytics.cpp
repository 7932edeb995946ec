/*
 * Builds the module's analytics events and sends each one at once, keeping no state. The display,
 * failure and action events start in Begin, which attaches the win count, and add their own
 * parameters before Send. Localization and font failures go through SendException as module
 * reports instead.
 */
#include "prompts/rate_us/rate_us_analytics.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/strings.h"
#include "platform/analytics/module_report.h"
#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::prompts::RateUsAnalytics {
namespace {

using platform::ZorvaneAnalytics;

constexpr char kModule[] = "com.zorvane.rateus";
// Goes out as module_ver with the prompt events and as the version of each module report.
constexpr char kVersion[] = "1.7.0";

// Returns an event that is still open: nothing goes out until the caller ends the chain with Send.
ZorvaneAnalytics& Begin(Events event, int wins) {
  return ZorvaneAnalytics::Create(event).AddParam("game_number_complete", base::NumberText(wins));
}

// The caller's name is a parameter because `__func__` evaluated in here would give "SendException"
// for all four failures.
void SendException(const std::string& source, LocalizationFailedReason reason, const std::string& message,
                   std::string_view callerName) {
  platform::BeginModuleReport(kModule, kVersion, source, reason).AddParam("message", message).Send(false, callerName);
}

}  // namespace

void SendDisplayEvent(int wins, Type type, Placement placement, Reason reason) {
  Begin(Events::rate_us_display, wins)
      .AddParam("type", type)
      .AddParam("placement", placement)
      .AddParam("module_ver", kVersion)
      .AddParam("reason", reason)
      .Send(false, __func__);
}

void SendFailedEvent(int wins, std::vector<RateFailedReason> reasons, Type type, Placement placement) {
  // Sorting puts the same set of reasons into the same text, whatever order the checks added them
  // in. The vector was passed by value, so the caller's list keeps its order.
  std::ranges::sort(reasons);
  const std::string names = base::Join(reasons, ",", [](RateFailedReason reason) { return base::EnumName(reason); });
  Begin(Events::rate_us_failed, wins)
      .AddParam("reason", "[" + names + "]")
      .AddParam("type", type)
      .AddParam("placement", placement)
      .AddParam("module_ver", kVersion)
      .Send(false, __func__);
}

void SendActionEvent(int wins, Type type, PopupAction action, Placement placement) {
  Begin(Events::rate_us_action, wins)
      .AddParam("type", type)
      .AddParam("action", action)
      .AddParam("placement", placement)
      .AddParam("module_ver", kVersion)
      .Send(false, __func__);
}

void SendLocalizationReadFailedEvent(const std::string& resourceId) {
  SendException(resourceId, LocalizationFailedReason::read_exception,
                "Failed to read RateUs localization file " + resourceId, __func__);
}

void SendLocalizationDownloadFailedEvent(const std::string& resourceId) {
  // The resource id travels only as the source here; the message is a fixed text.
  SendException(resourceId, LocalizationFailedReason::download_error, "Failed to download RateUs localization file",
                __func__);
}

void SendFontReadFailedEvent(const std::string& path) {
  // A font that cannot be read is identified by its path, while a failed download is identified by
  // its resource id.
  SendException(path, LocalizationFailedReason::read_exception, "Failed to read RateUs font file from " + path,
                __func__);
}

void SendFontDownloadFailedEvent(const std::string& resourceId) {
  SendException(resourceId, LocalizationFailedReason::download_error,
                "Failed to download RateUs font file " + resourceId, __func__);
}

}  // namespace tessaly::prompts::RateUsAnalytics
