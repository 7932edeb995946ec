/*
 * Passes analytics to Android, each method making one static call through `AndroidInvoker` and
 * keeping no state between calls. Events and common properties go to the analytics module, log
 * lines and custom values to the crash reporting one, and events with consent parameters to the
 * consent one.
 */
#include "platform/analytics/analytics_android.h"

#include "platform/analytics/zorvane_analytics.h"
#include "platform/bridge/android_invoker.h"

namespace tessaly::platform {

namespace {

// The tag goes ahead of the texts, so the plug-in methods called here take it as their first
// argument.
template <class... Texts>
void Call(AndroidModule module, std::string_view method, Texts... texts) {
  AndroidInvoker::CallStatic(module, method, ZorvaneAnalytics::Tag, texts...);
}

}  // namespace

void AnalyticsAndroid::SetCommonParam(std::string_view key, std::string_view value) {
  Call(AndroidModule::Analytics, "AnalyticsSetProperty", key, value);
}

void AnalyticsAndroid::RemoveCommonParam(std::string_view key) {
  Call(AndroidModule::Analytics, "AnalyticsRemoveProperty", key);
}

void AnalyticsAndroid::SendEvent(std::string_view eventId, std::string_view json, bool withConsentParams) {
  // Only the id crosses on this branch; the finished `json` stays behind.
  if (withConsentParams) {
    Call(AndroidModule::Consent, "SendEventWithConsentParams", eventId);
  } else {
    Call(AndroidModule::Analytics, "AnalyticsSendEvent", eventId, json);
  }
}

void AnalyticsAndroid::LogToFirebase(std::string_view log) {
  Call(AndroidModule::Crashlytics, "LogToFirebase", log);
}

void AnalyticsAndroid::SetFirebaseCustomValue(std::string_view key, std::string_view value) {
  Call(AndroidModule::Crashlytics, "SetFirebaseCustomValue", key, value);
}

}  // namespace tessaly::platform
