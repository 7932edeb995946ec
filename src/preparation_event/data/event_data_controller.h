#pragma once

#include <cstdint>
#include <string>

#include "preparation_event/data/event_preparation_lazy_data_wrapper.h"
#include "preparation_event/records/containers.h"

namespace tessaly::preparation_event {

/// "events/<id>": the saved state of one event. Setters save only on a change; the flag word saves on every set.
class EventDataController final : public EventPreparationLazyDataWrapper<EventPersistantDataGeneratedContainer> {
 public:
  PreparationEventState State() { return Data()->state; }
  void SetState(PreparationEventState value) { Set(&EventPersistantData::state, value); }
  std::uint32_t StartTime() { return Data()->startTime; }
  void SetStartTime(std::uint32_t value) { Set(&EventPersistantData::startTime, value); }
  std::uint32_t FinishTime() { return Data()->finishTime; }
  void SetFinishTime(std::uint32_t value) { Set(&EventPersistantData::finishTime, value); }
  std::uint32_t ContentSegment() { return Data()->contentSegment; }
  void SetContentSegment(std::uint32_t value) { Set(&EventPersistantData::contentSegment, value); }
  std::uint32_t OnboardingValue() { return Data()->onboardingValue; }
  void SetOnboardingValue(std::uint32_t value) { Set(&EventPersistantData::onboardingValue, value); }
  bool IsBannerShown() { return Data()->isBannerShown; }
  void SetIsBannerShown(bool value) { Set(&EventPersistantData::isBannerShown, value); }
  bool NeedSkipFinishPopup() { return Data()->needSkipFinishPopup; }
  void SetNeedSkipFinishPopup(bool value) { Set(&EventPersistantData::needSkipFinishPopup, value); }
  bool IsEventScreenShown() { return Data()->isEventScreenShown; }
  void SetIsEventScreenShown(bool value) { Set(&EventPersistantData::isEventScreenShown, value); }
  float CurrentLevelProgress() { return Data()->currentLevelProgress; }
  const std::string& CurrentLevelId() { return *Data()->currentLevelId; }

  std::uint64_t AdditionalFlags() { return Data()->additionalFlags; }
  void SetAdditionalFlags(std::uint64_t value) {
    Data()->additionalFlags = value;
    SaveAsync();
  }
  bool Flag(PreparationEventFlags flag) { return HasFlag(AdditionalFlags(), flag); }
  /// Saves also when the bit does not change.
  void SetFlag(PreparationEventFlags flag, bool value) { SetAdditionalFlags(WithFlag(AdditionalFlags(), flag, value)); }

  /// The stored index, or, while it is -1, the one resolved from the stored id, which is then saved. An id that
  /// `segment` lacks resolves to -1, and is looked up again next time.
  int GetCurrentLevelIndex(const SegmentBalance* segment);
  void SetCurrentLevel(int index, const std::string& id, float progress);
  int GetLastAwardedLevelIndex(const SegmentBalance* segment);
  void SetLastAwardedLevel(int index, const std::string& id);
  /// 0 for a reward without a choice.
  std::uint32_t GetVipModeItemsIndex(std::uint32_t rewardIndex);
  void SetVipModeItemsIndex(std::uint32_t rewardIndex, std::uint32_t itemsIndex);

 protected:
  std::string_view RecordName() const override { return "Zorvane.Event.Preparation.EventPersistantData"; }
  void ValidateData(EventPersistantData& data) override;

 private:
  template <class T>
  void Set(T EventPersistantData::*field, T value) {
    if (Data().get()->*field == value) return;
    Data().get()->*field = value;
    SaveAsync();
  }
};

}  // namespace tessaly::preparation_event
