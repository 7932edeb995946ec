#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/record_check.h"
#include "preparation_event/records/preparation_event_enums.h"
#include "storage/serializer/schema.h"

// The saved state of the preparation events: the common file "common_data" and one file per event id in "events".

namespace tessaly::preparation_event {

/// One event id seen in the master config, with its last known state.
struct CachedEventPersistantData {
  std::uint32_t eventId = 0;
  PreparationEventState state = PreparationEventState::New;

  void Check(const base::RecordCheck& check) const { check.Known(state, "state"); }

  using Self = CachedEventPersistantData;
  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<4>, storage::Field<1, &Self::eventId>,
                                       storage::Field<2, &Self::state>>;
};
using CachedEventPersistantDataPtr = std::shared_ptr<CachedEventPersistantData>;

/// What all preparation events share.
struct EventsPersistantData {
  bool isTutorialPopUpShown = false;
  /// Every event id seen, in the order first seen.
  std::optional<std::vector<CachedEventPersistantDataPtr>> cachedEvents;
  bool isPlayButtonPressed = false;
  /// The module version the data was last brought to; empty reads as "1.0.0".
  std::optional<std::string> version;
  /// No bit is assigned; written back as read.
  std::uint64_t additionalFlags = 0;

  void Check(const base::RecordCheck& check) const { check.AllPresent(cachedEvents, "cachedEvents"); }

  using Self = EventsPersistantData;
  using Schema =
      storage::RecordSchema<storage::ZorSerializerContainerAttribute<2, 2>,
                            storage::Field<1, &Self::isTutorialPopUpShown>, storage::Field<2, &Self::cachedEvents>,
                            storage::Field<3, &Self::isPlayButtonPressed>, storage::Field<4, &Self::version>,
                            storage::Field<5, &Self::additionalFlags>>;
};

/// The saved state of one event. Times are local wall-clock seconds since 1970; 0 is not set.
struct EventPersistantData {
  PreparationEventState state = PreparationEventState::New;
  std::uint32_t startTime = 0;
  std::uint32_t finishTime = 0;
  bool isBannerShown = false;
  float currentLevelProgress = 0;
  std::optional<std::string> currentLevelId;
  std::optional<std::string> lastAwardedLevelId;
  /// The host's content segment when the event started; selects the balance segment.
  std::uint32_t contentSegment = 0;
  std::uint32_t onboardingValue = 0;
  bool needSkipFinishPopup = false;
  bool isEventScreenShown = false;
  /// -1: not yet resolved from `currentLevelId`. Older files lack it and read -1.
  std::int32_t currentLevelIndex = -1;
  std::int32_t lastAwardedLevelIndex = -1;
  /// `PreparationEventFlags`.
  std::uint64_t additionalFlags = 0;
  /// Per reward index, the item variant chosen in VIP mode.
  std::optional<std::vector<std::uint32_t>> vipModeItemsIndices;

  void Check(const base::RecordCheck& check) const {
    check.Known(state, "state");
    check.Within(currentLevelProgress, 0.0f, 1.0f, "currentLevelProgress");
    check.Require(currentLevelIndex >= -1, "currentLevelIndex");
    check.Require(lastAwardedLevelIndex >= -1, "lastAwardedLevelIndex");
  }

  using Self = EventPersistantData;
  using Schema =
      storage::RecordSchema<storage::ZorSerializerContainerAttribute<3, 3>, storage::Field<1, &Self::state>,
                            storage::Field<2, &Self::startTime>, storage::Field<3, &Self::finishTime>,
                            storage::Field<4, &Self::isBannerShown>, storage::Field<5, &Self::currentLevelProgress>,
                            storage::Field<6, &Self::currentLevelId>, storage::Field<7, &Self::lastAwardedLevelId>,
                            storage::Field<8, &Self::contentSegment>, storage::Field<9, &Self::onboardingValue>,
                            storage::Field<10, &Self::needSkipFinishPopup>,
                            storage::Field<11, &Self::isEventScreenShown>, storage::Field<12, &Self::currentLevelIndex>,
                            storage::Field<13, &Self::lastAwardedLevelIndex>,
                            storage::Field<14, &Self::additionalFlags>, storage::Field<15, &Self::vipModeItemsIndices>>;
};

}  // namespace tessaly::preparation_event
