/*
 * Plays one event type towards the framework, with a single object acting as the type's controller
 * and as all four of its providers. Calls from the framework leave their trace in `Deliveries`,
 * `Calls` and `InitializeCalls`, while the answers come from fields that a test may change between
 * calls. Since the providers share one log, `Calls` also shows the order of calls made through
 * different providers. The id, the name and the switch are fixed at construction.
 */
#pragma once

#include <optional>
#include <vector>

#include "events/framework/types/event_type_controller_base.h"
#include "events/framework/types/event_type_features.h"

namespace tessaly::test {

/// An event type that records what the framework tells it and answers what a test sets.
class TestEventType final : public events::EventTypeControllerBase,
                            public events::IEventTypeProviderBanner,
                            public events::IEventTypeProviderUi,
                            public events::IEventTypeProviderLevels,
                            public events::IEventTypeProviderEventsStates {
 public:
  explicit TestEventType(std::uint32_t id = 101, std::string name = "holiday", bool isEnabled = true)
      : _id(id), _name(std::move(name)), _switch(isEnabled) {}

  // What the test sets.
  bool NeedClearConfig = false;
  std::vector<std::uint32_t> CachedEvents;
  bool ShowsPopup = false;
  // Returned as it stands, with no check against the events delivered.
  std::vector<events::BannerRequestMeta> VisibleBanners;
  std::vector<events::EventPlayInfo> Infos;

  // What the framework did.
  int InitializeCalls = 0;
  /// Each `SetEvents`, nothing standing for no list.
  std::vector<std::optional<std::vector<events::MasterConfigEventPtr>>> Deliveries;
  // One line a call: the method's name, then the arguments that the method chooses to log, parted
  // by spaces.
  std::vector<std::string> Calls;

  template <class T>
  void Add(std::shared_ptr<T> feature) {
    // `T` comes from the pointer's static type, so a feature to be added under an interface must
    // be passed as a pointer to that interface.
    AddFeature<T>(std::move(feature));
  }

  std::string EventTypeName() const override { return _name; }
  std::uint32_t EventTypeId() const override { return _id; }
  std::string Version() const override { return "2.0.0"; }
  std::string ModuleDirectory() const override { return "com.tessaly.test_event"; }

  IEventTypeProviderBanner& ProviderBanner() override { return *this; }
  IEventTypeProviderUi& ProviderUi() override { return *this; }
  IEventTypeProviderLevels& ProviderLevels() override { return *this; }
  IEventTypeProviderEventsStates& ProviderEventsStates() override { return *this; }

  void SetEvents(const std::optional<std::vector<events::MasterConfigEventPtr>>& events) override {
    // Kept as it came, so no list and an empty list stay different deliveries.
    Deliveries.push_back(events);
  }
  std::vector<std::uint32_t> GetCachedEvents() override { return CachedEvents; }

  std::vector<events::BannerRequestMeta> GetVisibleBanners() override { return VisibleBanners; }

  presentation::OutsideText GetEventTitle(std::uint32_t eventId) override {
    return presentation::OutsideText("title " + std::to_string(eventId));
  }
  std::shared_ptr<events::EventWinScreenData> GetWinScreenData(std::uint32_t) override { return nullptr; }
  std::shared_ptr<events::EventActionSheetData> GetActionSheetData(std::uint32_t) override { return nullptr; }
  bool TryShowPopup(base::Action) override {
    // Logged whatever the answer, so a refused popup shows up too; the action passed in is never
    // run.
    Calls.push_back("TryShowPopup");
    return ShowsPopup;
  }
  bool OpenEventScreen(std::uint32_t eventId, std::string_view placement) override {
    Calls.push_back("OpenEventScreen " + std::to_string(eventId) + " " + std::string(placement));
    return true;
  }

  std::shared_ptr<const base::Bytes> GetBytesFromLevelPack(std::uint32_t, std::uint32_t fileHash) override {
    // Hash 0 stands for a level that the pack lacks; any other hash gives the same two bytes,
    // whatever the event.
    if (fileHash == 0) return nullptr;
    return std::make_shared<base::Bytes>(base::Bytes{'l', 'v'});
  }
  void EventLevelStarted(const events::EventPlayRequestPtr& request) override {
    // The request is dereferenced, so it must not be null here or in the two methods below.
    Calls.push_back("EventLevelStarted " + std::to_string(request->EventId));
  }
  void EventLevelCompleted(const events::EventPlayRequestPtr& request, std::uint32_t timeSec,
                           const events::EventBoosters&) override {
    // For event 7 after 30 seconds this logs "EventLevelCompleted 7 30"; the boosters leave no
    // trace.
    Calls.push_back("EventLevelCompleted " + std::to_string(request->EventId) + " " + std::to_string(timeSec));
  }
  void EventLevelLose(const events::EventPlayRequestPtr& request, std::uint32_t) override {
    Calls.push_back("EventLevelLose " + std::to_string(request->EventId));
  }
  void EventLevelProgressChanged(const events::EventPlayRequestPtr&, float progress) override {
    // `std::to_string` writes six decimals, so 0.5 is logged as "EventLevelProgressChanged
    // 0.500000".
    Calls.push_back("EventLevelProgressChanged " + std::to_string(progress));
  }

  // Event 7 alone passes, which gives a test both outcomes without any setup.
  bool IsLevelsValidated(std::uint32_t eventId) override { return eventId == 7; }
  std::vector<events::EventPlayInfo> GetEventsInfos() override { return Infos; }

  using EventTypeControllerBase::CoreInitializationData;

 protected:
  bool CheckIsEnabled() override { return _switch; }
  void OnInitialize(bool& needClearConfig) override {
    ++InitializeCalls;
    // Handed back through the reference, so `NeedClearConfig` must be set before the framework
    // initializes the type.
    needClearConfig = NeedClearConfig;
  }

 private:
  std::uint32_t _id;
  std::string _name;
  bool _switch;
};

}  // namespace tessaly::test
