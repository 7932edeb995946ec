/*
 * Connects the application controller to the Android plug-ins in both directions. Getters and
 * commands are static calls made anew each time, with nothing cached here. News comes back through
 * `ZorDispatcher` as a message name with its data, and `OnMessage` turns it into events. The first
 * consent message also completes the initialisation that `OnInitialize` began.
 */
#include "platform/app/app_controller_android.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "base/files.h"
#include "core/extensions/json.h"
#include "engine/device/device.h"
#include "engine/scene/main_thread.h"
#include "platform/bridge/android_invoker.h"
#include "platform/bridge/state_message.h"
#include "platform/bridge/zor_dispatcher.h"

namespace tessaly::platform {

namespace {

using enum AndroidModule;

template <class Result = void, class... Args>
Result Call(AndroidModule module, std::string_view method, const Args&... args) {
  return AndroidInvoker::CallStatic<Result>(module, method, ZorAppController::Tag, args...);
}

struct ConsentMessage {
  bool consent = false;

  void Describe(base::Fields& fields) { fields.Optional("consent", consent); }
};

/// Not every file system records one; the last change then stands in.
base::DateTime CreationTimeUtc(const base::Path& path) {
  // The keyword `struct` is needed, as the function `statx` has the same name.
  struct statx status {};
  // The call can succeed without a creation time, so the returned mask has to be checked as well.
  if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &status) == 0 && (status.stx_mask & STATX_BTIME)) {
    return base::DateTime::FromUnixSeconds(status.stx_btime.tv_sec);
  }
  return base::LastWriteTimeUtc(path);
}

}  // namespace

void ZorAppControllerAndroid::OnInitialize() {
  // Comes before the plug-ins are started, so that a message they send while starting already
  // finds its listener.
  ZorDispatcher::RegisterListener(this, &ZorAppControllerAndroid::OnMessage);
  ConsentShown.Raise();
  Call(Consent, "ConsentInit");
  Call(Lifecycle, "LifecycleInit");
  Call(Consent, "SubscribeOnConsentChanges");
  Call(Consent, "SubscribeOnDeleteUserData");
}

template <class State>
void ZorAppControllerAndroid::Announce(base::Event<State>& event, State state, bool isLeaving) {
  // An application that is leaving may never get another frame.
  if (isLeaving) {
    event.Raise(state);
  } else {
    // The state is copied but the event is captured by reference, since this call has returned by
    // the time the post runs. The event belongs to this object, which is why the work is guarded
    // by `this`.
    engine::MainThread::Post(base::Guard(this, [&event, state] { event.Raise(state); }));
  }
}

void ZorAppControllerAndroid::OnMessage(const std::string& message, const std::string& data) {
  if (message == "ZConsent") {
    // Later messages only report a change of consent. Initialisation is completed before the event
    // is raised, so its handlers already find the controller initialised.
    if (!IsInitialized()) SetInitialized();
    ConsentAccepted.Raise(core::ParseEngineJson<ConsentMessage>(data).consent);
  } else if (message == "ZLApplicationStateChanged") {
    // A message without a readable state raises nothing.
    if (const auto state = ReadStateMessage<ZorAppState>(data)) {
      Announce(AppStateChanged, *state, state == ZorAppState::background);
    }
  } else if (message == "ZLSessionStateChanged") {
    if (const auto state = ReadStateMessage<ZorSessionState>(data)) {
      // So `merged` is posted to the main thread, while `may_stop` is raised before this method
      // returns.
      Announce(SessionStateChanged, *state, state == ZorSessionState::may_stop || state == ZorSessionState::stopped);
    }
  } else if (message == "ZContactSupport") {
    ContactSupport.Raise();
  } else if (message == "ZDeleteUserData") {
    // The plug-in is told once per call of this action, so whoever handles the event must call it
    // a single time, after all data is gone.
    RemoveUserData.Raise([] { Call(Consent, "DeleteUserDataFinished"); });
  }
}

std::string ZorAppControllerAndroid::Zuid() const {
  return Call<std::string>(Id, "GetZuid");
}

void ZorAppControllerAndroid::SetZuid(std::string_view zuid) {
  Call(Id, "SetZuid", zuid);
}

std::string ZorAppControllerAndroid::Zaid() const {
  return Call<std::string>(Id, "GetZorAppId");
}

std::string ZorAppControllerAndroid::InstallationId() const {
  return Call<std::string>(Id, "GetInstallationId");
}

std::string ZorAppControllerAndroid::AdvertisingId() const {
  return Call<std::string>(Id, "GetAdvertisingId");
}

int ZorAppControllerAndroid::SessionNumber() const {
  return Call<int>(Lifecycle, "GetCurrentSessionId");
}

int ZorAppControllerAndroid::SessionNs() const {
  return Call<int>(Lifecycle, "GetCurrentSessionNs");
}

base::DateTime ZorAppControllerAndroid::InstallDate() const {
  const auto milliseconds = Call<std::int64_t>(ZorUtils, "GetInstallDate");
  // Only -1 means that the plug-in has no date. Other values count from the Unix epoch: 86400000
  // is 2 January 1970, and 0 is the epoch itself.
  if (milliseconds == -1) return CreationTimeUtc(engine::Device::PersistentDataPath()).ToLocalTime();
  return base::DateTime::FromUnixMilliseconds(milliseconds);
}

bool ZorAppControllerAndroid::IsConsentAccepted() const {
  return Call<bool>(Consent, "HasConsent");
}

void ZorAppControllerAndroid::ShowPrivacyRights() {
  // The plug-in calls this screen settings; the preferences below are a separate method there.
  Call(Consent, "ShowPrivacySettings");
}

void ZorAppControllerAndroid::ShowPrivacyPreferences() {
  Call(Consent, "ShowPrivacyPreferences");
}

void ZorAppControllerAndroid::ShowPrivacyPolicy() {
  Call(Consent, "ShowPrivacyPolicy");
}

void ZorAppControllerAndroid::ShowTerms() {
  Call(Consent, "ShowTerms");
}

void ZorAppControllerAndroid::SendEventWithConsentParams(std::string_view eventId) {
  Call(Consent, "SendEventWithConsentParams", eventId);
}

ZorRegion ZorAppControllerAndroid::GetRegion() const {
  // The cast accepts numbers that have no enumerator, so the next line lets only EU (1) and US_CA
  // (2) through; a 7, say, becomes `Other`.
  const auto region = static_cast<ZorRegion>(Call<int>(Consent, "GetApplies"));
  return region == ZorRegion::EU || region == ZorRegion::US_CA ? region : ZorRegion::Other;
}

}  // namespace tessaly::platform
