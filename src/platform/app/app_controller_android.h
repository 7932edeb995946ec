/*
 * Declares the Android form of the controller, which answers queries by calling the plug-ins and
 * raises the inherited events when their messages arrive. Initialisation does not end with
 * `OnInitialize`: it stays open until the consent plug-in reports.
 */
#pragma once

#include "platform/app/zor_app_controller.h"

namespace tessaly::platform {

/// Talks to the consent, lifecycle and identification plug-ins. The first report of the consent initialises it.
class ZorAppControllerAndroid final : public AppControllerImplementation {
 public:
  std::string Zuid() const override;
  void SetZuid(std::string_view zuid) override;
  bool IsConsentAccepted() const override;
  void ShowPrivacyRights() override;
  void ShowPrivacyPreferences() override;
  ZorRegion GetRegion() const override;
  void ShowPrivacyPolicy() override;
  void ShowTerms() override;
  void SendEventWithConsentParams(std::string_view eventId) override;
  // This and the next one do nothing on Android, so a caller gets no sign that no screen opened.
  void AppSettingsPressed() override {}
  void AppSettingsAboutPressed() override {}
  // A constant here; no plug-in is asked.
  ZorTrackingStatus GetTrackingStatus() const override { return ZorTrackingStatus::not_determined; }

  int SessionNumber() const override;
  int SessionNs() const override;
  std::string Zaid() const override;
  std::string InstallationId() const override;
  std::string AdvertisingId() const override;
  base::DateTime InstallDate() const override;

 private:
  void OnInitialize() override;
  void OnMessage(const std::string& message, const std::string& data);

  // Raises at once when `isLeaving`, otherwise from the main thread's queue. Defined in the source
  // file, so it can be used only there.
  template <class State>
  void Announce(base::Event<State>& event, State state, bool isLeaving);
};

}  // namespace tessaly::platform
