/*
 * Puts the platform's app services behind one object. Queries and commands go straight down to the
 * object that Platform() returns, and nothing is cached or checked on the way. News travels up
 * instead: the On... methods turn it into events for whoever has subscribed. A subclass can
 * replace the platform side through GetImplementation, or step in before an event by overriding
 * one of the virtual hooks.
 */
#pragma once

#include <memory>
#include <mutex>

#include "core/di/z_initialize_base.h"
#include "platform/app/app_controller.h"
#include "platform/bridge/wrapper_context.h"

namespace tessaly::platform {

/// The platform's side of `ZorAppController`.
class AppControllerImplementation : public core::ZInitializeBase, public IZorAppControllerImpl, public IZorAppInfo {};

/// The lifecycle, consent and identification plug-ins. It becomes initialised when the consent is known, so whatever
/// depends on it starts only then. Used before `Initialize`, it throws.
class ZorAppController : public core::ZInitializeBase, public IZorAppController {
 public:
  using Interface = IZorAppController;

  // ZorDispatcher uses this tag too: whether it is logged decides the log flag that is sent along
  // with the message handler.
  static constexpr std::string_view Tag = "[app]";

  // The key is not stored; it only proves that WrapperContext makes the object. Construction
  // leaves _implementation null, so the forwarding methods have nothing to call yet.
  explicit ZorAppController(WrapperKey) {}

  /// The running controller, if it is a `T`.
  template <class T = IZorAppController>
  static std::shared_ptr<T> GetInstance() {
    // The lookup goes by the interface, under which Create binds the service, and the cast comes
    // after it. The result is null both when nothing is bound and when the bound controller is of
    // another class.
    return std::dynamic_pointer_cast<T>(WrapperContext::GetInstance<IZorAppController>());
  }

  std::string Zuid() const override { return Platform().Zuid(); }
  void SetZuid(std::string_view zuid) override { Platform().SetZuid(zuid); }
  bool IsConsentAccepted() const override { return Platform().IsConsentAccepted(); }
  void ShowPrivacyRights() override { Platform().ShowPrivacyRights(); }
  void ShowPrivacyPreferences() override { Platform().ShowPrivacyPreferences(); }
  ZorRegion GetRegion() const override { return Platform().GetRegion(); }
  void ShowPrivacyPolicy() override { Platform().ShowPrivacyPolicy(); }
  void ShowTerms() override { Platform().ShowTerms(); }
  void SendEventWithConsentParams(std::string_view eventId) override { Platform().SendEventWithConsentParams(eventId); }
  void AppSettingsPressed() override { Platform().AppSettingsPressed(); }
  void AppSettingsAboutPressed() override { Platform().AppSettingsAboutPressed(); }
  ZorTrackingStatus GetTrackingStatus() const override { return Platform().GetTrackingStatus(); }

  int SessionNumber() const override { return Platform().SessionNumber(); }
  int SessionNs() const override { return Platform().SessionNs(); }
  std::string Zaid() const override { return Platform().Zaid(); }
  std::string InstallationId() const override { return Platform().InstallationId(); }
  std::string AdvertisingId() const override { return Platform().AdvertisingId(); }
  base::DateTime InstallDate() const override { return Platform().InstallDate(); }

 protected:
  // Leaves the forwarding methods usable, which they are not before it.
  void OnInitialize() override;
  virtual std::shared_ptr<AppControllerImplementation> GetImplementation();

  // These hooks are virtual, and raising the event is all that their base versions do. An override
  // that does not call the base version therefore silences the event for its subscribers.
  virtual void OnContactSupport() { ContactSupport.Raise(); }
  virtual void OnAppStateChanged(ZorAppState state) { AppStateChanged.Raise(state); }
  virtual void OnSessionStateChanged(ZorSessionState state) { SessionStateChanged.Raise(state); }
  /// Calls `callback` once every handler of `RemoveUserData` has confirmed.
  virtual void OnRemoveUserData(base::Action callback);
  virtual void OnConsentAccepted(bool accepted) { ConsentAccepted.Raise(accepted); }
  virtual void OnZuidUpdated(const std::string& userId) { ZuidUpdated.Raise(userId); }

 private:
  // Const, yet it hands out a mutable reference, so that the const queries above can share it with
  // the commands.
  AppControllerImplementation& Platform() const;
  // Unlike the hooks above, this one and OnFocusChanged are private and not virtual, so a subclass
  // cannot hold back their events.
  void OnConsentShown() { ConsentShown.Raise(); }
  void OnFocusChanged(bool hasFocus) { AppFocusChanged.Raise(hasFocus); }
  void OnQuitting();
  void ConfirmRemoval();

  // Null from construction on, until the controller is initialised.
  std::shared_ptr<AppControllerImplementation> _implementation;
  /// Confirmations may come from any thread.
  std::mutex _removalMutex;
  base::Action _userDataRemoved;
  std::size_t _removeUserDataListeners = 0;
};

}  // namespace tessaly::platform
