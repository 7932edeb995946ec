/*
 * Carries out the device utilities on Android by static calls to several native plug-in modules,
 * each call tagged with `ZorUtils::Tag`. Answers that come later arrive as dispatcher messages in
 * `OnMessage`, which turns them into events; the rest are returned directly, the languages as
 * JSON. `Initialize` registers for those messages, so dialog and permission results reach
 * subscribers only after it has run.
 */
#include "platform/utils/utils_android.h"

#include "base/unicode.h"
#include "core/extensions/json.h"
#include "engine/device/device.h"
#include "platform/bridge/android_invoker.h"
#include "platform/bridge/state_message.h"
#include "platform/bridge/zor_dispatcher.h"
#include "platform/utils/zor_utils.h"

namespace tessaly::platform {

namespace {

constexpr std::string_view kPostNotifications = "android.permission.POST_NOTIFICATIONS";

// Puts the tag in front of the caller's arguments, so a call with one argument reaches the plug-in
// with two.
template <class Result = void, class... Args>
Result Call(AndroidModule module, std::string_view method, const Args&... args) {
  return AndroidInvoker::CallStatic<Result>(module, method, ZorUtils::Tag, args...);
}

// Wraps the list because the plug-in's JSON is an object with the array under "Languages".
struct PreferredLanguages {
  std::vector<Language> Languages;

  void Describe(base::Fields& fields) { fields.Optional("Languages", Languages); }
};

// The answer to one permission request; the field names are the keys of the plug-in's JSON.
struct PermissionResult {
  std::string permission;
  bool result = false;

  void Describe(base::Fields& fields) {
    fields.Optional("permission", permission);
    fields.Optional("result", result);
  }
};

}  // namespace

void ZorUtilsAndroid::Initialize() {
  // A repeated call must not register the listener or raise `Initialized` a second time.
  if (_isInitialized) return;
  ZorDispatcher::RegisterListener(this, &ZorUtilsAndroid::OnMessage);
  Call(AndroidModule::Rate, "RateInit");
  // Set before the event, so that a subscriber who asks `IsInitialized` gets true.
  _isInitialized = true;
  Initialized.Raise(*this);
}

void ZorUtilsAndroid::OnMessage(const std::string& message, const std::string& data) {
  if (message == "ZRDialogStateChanged") {
    // A text that yields no known state is dropped without an event.
    if (const auto state = ReadStateMessage<RateDialogState>(data)) RateDialogStateChanged.Raise(*state);
  } else if (message == "ZPermissionRequestResult") {
    const auto answer = core::ParseEngineJson<PermissionResult>(data);
    // The message names its permission, so answers about other permissions are not mistaken for
    // the one on notifications.
    if (answer.permission == kPostNotifications) RequestForNotificationsResult.Raise(answer.result);
  }
}

void ZorUtilsAndroid::SetStatusBar(StatusBarStyle style) {
  _statusBarStyle = style;
  // `Default` is remembered but not sent, so the bar keeps its present look. The plug-in takes a
  // flag: true for `Light`, false for the other style.
  if (style != StatusBarStyle::Default)
    Call(AndroidModule::ZorUtils, "SetStatusBarStyle", style == StatusBarStyle::Light);
}

void ZorUtilsAndroid::ShowStatusBar() {
  Call(AndroidModule::EnginePlugin, "ShowStatusBar");
  _isStatusBarShowLastInvoke = true;
  // Sends the remembered style again once the bar is shown, so a style chosen while it was hidden
  // takes effect.
  SetStatusBar(_statusBarStyle);
}

void ZorUtilsAndroid::HideStatusBar() {
  Call(AndroidModule::EnginePlugin, "HideStatusBar");
  _isStatusBarShowLastInvoke = false;
}

bool ZorUtilsAndroid::ShowRateDialog(int delayMilliseconds) {
  // The plug-in takes its options as JSON: a delay of 500 gives {"show_delay_ms":500}.
  return Call<bool>(AndroidModule::Rate, "RateDialogShow",
                    R"({"show_delay_ms":)" + std::to_string(delayMilliseconds) + '}');
}

void ZorUtilsAndroid::SetActiveScreenToModule(std::string_view screenId, bool toLowerCase) {
  // With `toLowerCase`, "MainMenu" is sent as "mainmenu"; otherwise the id goes unchanged.
  Call(AndroidModule::Ads, "SetAppScreen", toLowerCase ? base::ToLowerInvariant(screenId) : std::string(screenId));
}

std::int64_t ZorUtilsAndroid::SecondsFromLastAnr() const {
  return Call<std::int64_t>(AndroidModule::Ads, "GetLastAnrTimeInterval");
}

std::int64_t ZorUtilsAndroid::SecondsFromLastCrash() const {
  return Call<std::int64_t>(AndroidModule::Ads, "GetLastCrashTimeInterval");
}

void ZorUtilsAndroid::RequestPermissionForNotifications() {
  Call(AndroidModule::ZorUtils, "RequestNotificationPermission");
}

std::string ZorUtilsAndroid::GetRemoteNotificationsToken() const {
  // Android's plug-in has no such token: asking for it is a caller's mistake, and callers are told so in these words.
  throw base::InvalidOperationError("Method GetRemoteNotificationsToken is not implemented for current platform.");
}

std::vector<Language> ZorUtilsAndroid::GetDevicePreferredLanguages() const {
  const auto json = Call<std::string>(AndroidModule::ZorUtils, "GetPreferredLanguages");
  // Keeps the order of the plug-in's list, which `GetLocalizationCode` relies on when it takes the
  // first entry.
  return core::ParseEngineJson<PreferredLanguages>(json).Languages;
}

std::pair<int, int> ZorUtilsAndroid::GetScreenSizePoints() const {
  return {engine::Device::ScreenWidth(), engine::Device::ScreenHeight()};
}

std::int64_t ZorUtilsAndroid::GetAvailableDiskMemoryBytes() const {
  return Call<std::int64_t>(AndroidModule::Stability, "GetAvailableDiskMemoryBytes");
}

bool ZorUtilsAndroid::IsStreamMute(int streamType) const {
  return Call<bool>(AndroidModule::EnginePlugin, "isStreamMute", streamType);
}

int ZorUtilsAndroid::GetStreamVolume(int streamType) const {
  return Call<int>(AndroidModule::EnginePlugin, "getStreamVolume", streamType);
}

}  // namespace tessaly::platform
