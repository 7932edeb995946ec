#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/enum_names.h"
#include "base/event.h"
#include "base/guard.h"

namespace tessaly::platform {

// The names of these two are the texts of native messages.
enum class ZorAppState { background, foreground };
TESSALY_ENUM_NAMES(ZorAppState, background, foreground)
enum class ZorSessionState { started, merged, may_stop, stopped };
TESSALY_ENUM_NAMES(ZorSessionState, started, merged, may_stop, stopped)

/// Whose privacy law applies.
enum class ZorRegion { Other, EU, US_CA };
TESSALY_ENUM_NAMES(ZorRegion, Other, EU, US_CA)
enum class ZorTrackingStatus { not_determined, authorized, denied, restricted };
TESSALY_ENUM_NAMES(ZorTrackingStatus, not_determined, authorized, denied, restricted)

/// An event whose raiser waits for each handler to call the action, and so has to know how many there are.
class ConfirmedEvent : public base::Event<base::Action> {
 public:
  std::size_t HandlerCount() const {
    std::size_t count = 0;
    ForEach([](void* /*handler*/, void* counter) { ++*static_cast<std::size_t*>(counter); }, &count);
    return count;
  }
};

/// The installation and its sessions. An identifier that is not known is empty.
class IZorAppInfo {
 public:
  /// `started` and `merged` arrive a frame after their message; the other two inside it, before the process can end.
  base::Event<ZorSessionState> SessionStateChanged;

  virtual ~IZorAppInfo() = default;

  virtual int SessionNumber() const = 0;
  virtual int SessionNs() const = 0;
  virtual std::string Zaid() const = 0;
  virtual std::string InstallationId() const = 0;
  virtual std::string AdvertisingId() const = 0;
  /// In UTC; in local time when the plug-in has none and the age of the data folder stands in.
  virtual base::DateTime InstallDate() const = 0;
};

/// The user, their consent and the application's state.
class IZorAppControllerImpl {
 public:
  base::Event<bool> ConsentAccepted;
  base::Event<> ConsentShown;
  /// `foreground` arrives a frame after its message, `background` inside it.
  base::Event<ZorAppState> AppStateChanged;
  base::Event<const std::string&> ZuidUpdated;
  base::Event<> ContactSupport;
  /// Every handler removes its data and then, at once or later, calls the action one time.
  ConfirmedEvent RemoveUserData;

  virtual ~IZorAppControllerImpl() = default;

  /// The user's identifier.
  virtual std::string Zuid() const = 0;
  virtual void SetZuid(std::string_view zuid) = 0;
  virtual bool IsConsentAccepted() const = 0;
  virtual void ShowPrivacyRights() = 0;
  virtual void ShowPrivacyPreferences() = 0;
  virtual ZorRegion GetRegion() const = 0;
  virtual void ShowPrivacyPolicy() = 0;
  virtual void ShowTerms() = 0;
  virtual void SendEventWithConsentParams(std::string_view eventId) = 0;
  virtual void AppSettingsPressed() = 0;
  virtual void AppSettingsAboutPressed() = 0;
  virtual ZorTrackingStatus GetTrackingStatus() const = 0;
};

class IZorAppController : public IZorAppControllerImpl, public IZorAppInfo {
 public:
  base::Event<bool> AppFocusChanged;
};

}  // namespace tessaly::platform
