/*
 * Pins down the byte layout of the preparation event's containers and how their readers treat
 * older, wider or damaged bytes. The layout test takes numbers straight out of serialized bytes
 * through two small decoding helpers. The compatibility tests write a substitute record with its
 * own schema through GeneratedContainerV1 and read the result with the real container, so the
 * field numbers in the two schemas have to line up. Each test builds its own records, so the tests
 * do not depend on their order.
 */
#include <gtest/gtest.h>

#include "preparation_event/records/containers.h"
#include "storage/serializer/generated.h"
#include "storage/serializer/zor_serializer.h"
#include "support/platform/plugins_test.h"

namespace tessaly::preparation_event {
namespace {

using PreparationRecords = test::PluginsTest;

// Low byte first: 0x21 followed by 0x00 gives 33. Nothing checks the range here, so at + 1 must
// still lie inside the bytes.
std::uint16_t U16(const base::Bytes& bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8);
}
// Same byte order over four bytes, so at + 3 must lie inside the bytes.
std::uint32_t U32(const base::Bytes& bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (bytes[at + 3] << 24);
}

TEST_F(PreparationRecords, ContainersHaveTheFramesTheFilesHold) {
  // The expected numbers hang together. Descriptions begin at byte 19 and take the 33 bytes given
  // at offset 9, so the data begins at 19 + 33 = 52, the number at offset 11. The 46 at offset 15
  // and one more byte bring 52 up to the full 99. A change to the record's fields can therefore
  // move several of these at once.
  const base::Bytes event = EventPersistantDataGeneratedContainer::SerializeContainer(EventPersistantData{});
  EXPECT_EQ(event.size(), 99u);
  EXPECT_EQ(U16(event, 1), 3);
  EXPECT_EQ(U16(event, 9), 33);
  EXPECT_EQ(U32(event, 11), 52u);
  EXPECT_EQ(U32(event, 15), 46u);

  // The same sum with longer descriptions: 19 + 51 = 70.
  const base::Bytes config = EventConfigDataGeneratedContainer::SerializeContainer(EventConfigData{});
  EXPECT_EQ(U16(config, 1), 1);
  EXPECT_EQ(U16(config, 9), 51);
  EXPECT_EQ(U32(config, 11), 70u);
  // Class 1, then the four master-config classes in the order they nest.
  EXPECT_EQ(config[19], 1);
  // The second class id comes four bytes after the first, at 19 + 4.
  EXPECT_EQ(config[23], 2);

  const base::Bytes common = EventsPersistantDataGeneratedContainer::SerializeContainer(EventsPersistantData{});
  EXPECT_EQ(U16(common, 9), 19);
  // Again 19 + 19 = 38.
  EXPECT_EQ(U32(common, 11), 38u);

  const base::Bytes packages =
      EventPackagesPersistantDataGeneratedContainer::SerializeContainer(EventPackagesPersistantData{});
  // The length is read from the bytes instead of being fixed, so the next check tests the sum and
  // not one particular size.
  const std::uint16_t descriptions = U16(packages, 9);
  EXPECT_EQ(U32(packages, 11), 19u + descriptions);
  // The descriptions follow the nesting: 5, 6, 10, 11, 12, 13, 14, then the framework's package 4.
  storage::ReadCursor in(packages, storage::SerializerModel::V1);
  // Puts the cursor on the first description; the call below needs to start there and is told how
  // many bytes they take.
  in.Skip(19);
  const auto description = storage::ZorSerializer::DeserializeDescription(in, descriptions);
  // Looks each class up by id, which proves that it is present but not where it stands. The cast
  // makes a failure print a number, because a uint8_t would stream as a character.
  for (std::uint8_t id : {5, 6, 10, 11, 12, 13, 14, 4}) EXPECT_NE(description.GetClass(id), nullptr) << int(id);
}

TEST_F(PreparationRecords, EventRecordSurvivesTheRoundTrip) {
  // The fields left untouched here matter too: lastAwardedLevelId and lastAwardedLevelIndex show
  // how defaults come back.
  EventPersistantData data;
  data.state = PreparationEventState::Active;
  data.finishTime = 1'800'000'000;
  data.currentLevelProgress = 0.5f;
  data.currentLevelId = "L3";
  data.currentLevelIndex = 2;
  // Only one flag is set, so the later check that IsWin is clear shows that the two do not share a
  // bit.
  data.additionalFlags = WithFlag(0, PreparationEventFlags::IsBannerHidden, true);
  data.vipModeItemsIndices = std::vector<std::uint32_t>{0, 2};
  const auto read = EventPersistantDataGeneratedContainer::DeserializeContainer(
      EventPersistantDataGeneratedContainer::SerializeContainer(data));
  // Stops the test on a failed read, since the lines below dereference the result.
  ASSERT_TRUE(read);
  EXPECT_EQ(read->state, PreparationEventState::Active);
  EXPECT_EQ(read->finishTime, 1'800'000'000u);
  EXPECT_EQ(read->currentLevelId, "L3");
  EXPECT_FALSE(read->lastAwardedLevelId) << "an empty text reads back as absent";
  EXPECT_EQ(read->currentLevelIndex, 2);
  EXPECT_EQ(read->lastAwardedLevelIndex, -1);
  EXPECT_TRUE(HasFlag(read->additionalFlags, PreparationEventFlags::IsBannerHidden));
  EXPECT_FALSE(HasFlag(read->additionalFlags, PreparationEventFlags::IsWin));
  EXPECT_EQ(read->vipModeItemsIndices, (std::vector<std::uint32_t>{0, 2}));
}

/// The event record of a version that had only the first eleven fields.
struct ElevenFieldEventData {
  // These initial values are what the test writes, so "L1" and the shown banner come from the
  // bytes on reading. Field numbers 1 to 11 must keep the meaning they have in
  // EventPersistantData.
  PreparationEventState state = PreparationEventState::Wait;
  std::uint32_t startTime = 0, finishTime = 0;
  bool isBannerShown = true;
  float progress = 0;
  std::string currentLevelId = "L1", lastAwardedLevelId;
  std::uint32_t contentSegment = 0, onboardingValue = 0;
  bool needSkipFinishPopup = false, isEventScreenShown = false;

  using Self = ElevenFieldEventData;
  using Schema =
      storage::RecordSchema<storage::ZorSerializerContainerAttribute<3, 3>, storage::Field<1, &Self::state>,
                            storage::Field<2, &Self::startTime>, storage::Field<3, &Self::finishTime>,
                            storage::Field<4, &Self::isBannerShown>, storage::Field<5, &Self::progress>,
                            storage::Field<6, &Self::currentLevelId>, storage::Field<7, &Self::lastAwardedLevelId>,
                            storage::Field<8, &Self::contentSegment>, storage::Field<9, &Self::onboardingValue>,
                            storage::Field<10, &Self::needSkipFinishPopup>,
                            storage::Field<11, &Self::isEventScreenShown>>;
};

TEST_F(PreparationRecords, OlderEventFilesReadWithTheNewDefaults) {
  const auto bytes = storage::GeneratedContainerV1<ElevenFieldEventData>::SerializeContainer(ElevenFieldEventData{});
  const auto read = EventPersistantDataGeneratedContainer::DeserializeContainer(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->state, PreparationEventState::Wait);
  EXPECT_TRUE(read->isBannerShown);
  EXPECT_EQ(read->currentLevelId, "L1");
  // From here on the values have no field in the bytes, so they must be the defaults of
  // EventPersistantData: -1 for both indices, no flags and no VIP list.
  EXPECT_EQ(read->currentLevelIndex, -1);
  EXPECT_EQ(read->lastAwardedLevelIndex, -1);
  EXPECT_EQ(read->additionalFlags, 0u);
  EXPECT_FALSE(read->vipModeItemsIndices);
}

TEST_F(PreparationRecords, ADamagedStateFailsTheRead) {
  EventPersistantData data;
  base::Bytes bytes = EventPersistantDataGeneratedContainer::SerializeContainer(data);
  bytes[53] = 9;  // the state byte, right after the root marker
  // Starts out null, so the check after the failed read shows that no half-read record is handed
  // out.
  std::shared_ptr<EventPersistantData> read;
  EXPECT_FALSE(EventPersistantDataGeneratedContainer::DeserializeContainerSafe(bytes, read));
  EXPECT_FALSE(read);

  // Serializes afresh, so that byte 0 is the only damage and the state byte cannot be what fails
  // this read.
  bytes = EventPersistantDataGeneratedContainer::SerializeContainer(data);
  bytes[0] = 2;
  EXPECT_FALSE(EventPersistantDataGeneratedContainer::DeserializeContainerSafe(bytes, read));
}

/// VIP settings as a designer's tool writes them, with the three fields this system does not use.
struct WideVipSettings {
  VipMode mode = VipMode::Disabled;
  // Fields 2 to 4 stand between the two that the reader uses. It has to step over a number, a text
  // and an array by their exact lengths, or benefits would be read from the wrong place.
  std::uint32_t two = 7;
  std::string three = "x";
  std::vector<std::uint32_t> four{1, 2};
  VipBenefits benefits{{0, "a"}, {1, "b"}, {2, "c"}};

  using Self = WideVipSettings;
  using Schema = storage::RecordSchema<storage::ZorSerializerClassAttribute<14>, storage::Field<1, &Self::mode>,
                                       storage::Field<2, &Self::two>, storage::Field<3, &Self::three>,
                                       storage::Field<4, &Self::four>, storage::Field<5, &Self::benefits>>;
};
struct BalanceWithWideVip {
  std::vector<SegmentBalancePtr> segments;
  // A plain byte here; the test expects the reader to turn 1 into LevelsMode::AnyLevel.
  std::uint8_t levelsMode = 1;
  WideVipSettings vip;

  using Self = BalanceWithWideVip;
  using Schema =
      storage::RecordSchema<storage::ZorSerializerContainerAttribute<10, 10>, storage::ArrayField<1, &Self::segments>,
                            storage::Field<2, &Self::levelsMode>, storage::Field<4, &Self::vip>>;
};

TEST_F(PreparationRecords, BalanceSkipsTheFieldsItDoesNotKnow) {
  BalanceWithWideVip wide;
  auto segment = std::make_shared<SegmentBalance>();
  auto level = std::make_shared<LevelBalance>();
  level->levelId = "a";
  level->showItemIds = IdList{{"tree"}};
  segment->balance = std::vector<LevelBalancePtr>{level};
  wide.segments.push_back(segment);
  const auto read = EventBalanceGeneratedContainer::DeserializeContainer(
      storage::GeneratedContainerV1<BalanceWithWideVip>::SerializeContainer(wide));
  // Each pointer is tested before the next is followed, because the checks below dereference the
  // whole chain.
  ASSERT_TRUE(read && read->vipSettings && read->vipSettings->benefits);
  EXPECT_EQ(read->vipSettings->benefits->size(), 3u);
  EXPECT_EQ(read->levelsMode, LevelsMode::AnyLevel);
  ASSERT_TRUE(read->segmentsBalance);
  // Reaches down to the level's id, so the nested segment and level records are shown to survive
  // beside the wider VIP settings.
  EXPECT_EQ((*read->segmentsBalance)[0]->balance->at(0)->levelId, "a");

  // A segment array written with count 0 reads back as absent.
  const auto empty = EventBalanceGeneratedContainer::DeserializeContainer(
      EventBalanceGeneratedContainer::SerializeContainer(EventBalance{}));
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->segmentsBalance);
}

}  // namespace
}  // namespace tessaly::preparation_event
