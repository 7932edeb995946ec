/*
 * Stands in for the hosts that the events framework questions about sessions, levels and the
 * tutorial. A test writes the public fields, and the overrides read them at the moment of each
 * call. Writing a field tells nobody; `StartSession` and `Complete` also raise the matching event.
 * They store the value first, so a handler that asks back gets the new number.
 */
#pragma once

#include <string>
#include <vector>

#include "events/framework/adapters/events_adapters.h"
#include "platform/app/app_controller.h"

namespace tessaly::test {

/// An app controller whose session and install date a test sets.
class FakeAppController final : public platform::IZorAppController {
 public:
  int Session = 1;
  base::DateTime Install;

  void StartSession(int number) {
    Session = number;
    SessionStateChanged.Raise(platform::ZorSessionState::started);
  }

  int SessionNumber() const override { return Session; }
  // The same number as `SessionNumber`, so the two never disagree in a test.
  int SessionNs() const override { return Session; }
  std::string Zaid() const override { return "zaid-1"; }
  std::string InstallationId() const override { return "install-1"; }
  std::string AdvertisingId() const override { return ""; }
  base::DateTime InstallDate() const override { return Install; }

  std::string Zuid() const override { return "zuid-1"; }
  void SetZuid(std::string_view) override {}
  bool IsConsentAccepted() const override { return true; }
  void ShowPrivacyRights() override {}
  void ShowPrivacyPreferences() override {}
  platform::ZorRegion GetRegion() const override { return {}; }
  void ShowPrivacyPolicy() override {}
  void ShowTerms() override {}
  void SendEventWithConsentParams(std::string_view) override {}
  void AppSettingsPressed() override {}
  void AppSettingsAboutPressed() override {}
  platform::ZorTrackingStatus GetTrackingStatus() const override { return {}; }
};

class FakeLevelsAdapter final : public events::IEventsAdapterLevels {
 public:
  std::uint32_t Completed = 0;
  int Segment = 0;
  std::vector<events::EventPlayRequestPtr> Requests;

  // `count` is the new total, not an increment: `Complete(5)` and then `Complete(6)` leave 6.
  void Complete(std::uint32_t count) {
    Completed = count;
    CompletedLevelsCountChanged.Raise(count);
  }

  std::uint32_t CompletedLevelsCount() const override { return Completed; }
  int GetSegment() override { return Segment; }
  // Echoes the type, so 101 gives 101 and a test can tell which type was asked about.
  int GetSegmentationParameter(std::uint32_t eventTypeId) override { return static_cast<int>(eventTypeId); }
  // No level starts; the request waits in the list, in order of arrival.
  void RequestLevelStart(events::EventPlayRequestPtr request) override { Requests.push_back(std::move(request)); }
};

class FakeTutorialAdapter final : public events::IEventsAdapterTutorial {
 public:
  bool Completed = false;
  bool IsTutorialCompleted() const override { return Completed; }
};

}  // namespace tessaly::test
