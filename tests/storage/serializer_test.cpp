/*
 * Checks the serializer's byte format and its behaviour on bad input, with the V1 and V2 models
 * run against each other. A container is a header, a description of the classes in it, then a
 * marker and the content; the reader follows the stored description, which is how schemas of
 * different versions meet. Tests either serialize a sample record or put a container together by
 * hand, and the error helpers turn a failed read or write into its message.
 */
#include <gmock/gmock.h>

#include <random>

#include "base/json.h"
#include "base/strings.h"
#include "sample_records.h"
#include "storage/crypto/crc.h"
#include "storage/error_text.h"
#include "support/storage/storage_test.h"

namespace tessaly::storage {
namespace {

using namespace sample;
using base::Bytes;
using testing::ElementsAre;
using testing::HasSubstr;

using Serializer = test::StorageTest;

// Fills in just the version and the description's length and leaves the rest of the 19-byte header
// zero. The length goes low byte first: 60000 is 0xEA60, stored as 0x60, 0xEA. Above 65535 it
// would no longer fit.
Bytes Container(const Bytes& description, const Bytes& markerAndContent) {
  Bytes bytes(19);
  bytes[0] = 1;
  bytes[9] = description.size() & 0xFF;
  bytes[10] = description.size() >> 8;
  bytes.insert(bytes.end(), description.begin(), description.end());
  bytes.insert(bytes.end(), markerAndContent.begin(), markerAndContent.end());
  return bytes;
}

/// Empty when the read succeeds.
template <class Record>
std::string ReadError(base::ByteView bytes) {
  std::shared_ptr<Record> record;
  std::exception_ptr error;
  const bool isRead = GeneratedContainerV2<Record>::DeserializeContainerSafe(bytes, record, &error);
  // Runs for garbled input too, where callers ignore the returned text: success must come with a
  // record, and failure without one.
  EXPECT_EQ(isRead, record != nullptr);
  return ErrorMessage(error);
}

template <class Item>
std::string WriteError(const Item& item) {
  // Starts with one byte, so that the check below proves a failed write empties the buffer.
  Bytes bytes{1};
  std::exception_ptr error;
  const bool isWritten = GeneratedContainerV2<NewSave>::SerializeContainerSafe(item, bytes, &error);
  EXPECT_EQ(isWritten, !bytes.empty());
  return ErrorMessage(error);
}

TEST_F(Serializer, WritesTheDocumentedBytesInBothModels) {
  const Table table{{{"a", "b"}}};
  const Bytes bytes = GeneratedContainerV1<Table>::SerializeContainer(table);
  // The rows are header, description and content, of 19, 11 and 8 bytes. The header carries these
  // sizes as 13, 0b and 08, and 1e is 30, the 19 + 11 where the content starts. In the content, 01
  // is the marker, 0100 the number of pairs, and 010061 a string of length 1, "a".
  EXPECT_EQ(base::ToHex(bytes),
            "0101000100130000000b001e00000008000000"
            "010101d202020201d002d0"
            "010100010061010062");
  EXPECT_EQ(GeneratedContainerV2<Table>::SerializeContainer(table), bytes);
  EXPECT_EQ(GeneratedContainerV2<Table>::DeserializeContainer(bytes)->pairs, table.pairs);
}

TEST_F(Serializer, DescribesEachClassOnceAndKeepsEveryTypeOfField) {
  using Class = GeneratedClassV2<NewSave>;
  // After 23 and the count of 15 fields come pairs of field number and type; a list puts 210
  // before its item type, so the grid is 210, 210, 2. Class 2 is used by three fields and
  // described once, after the class that needs it.
  EXPECT_EQ(Class::SerializeDescriptionClasses(),
            (Bytes{23,  15,  1,   204, 2,   200, 3,  201, 4,   202, 5,  205, 6,   206, 7,  207, 8,
                   212, 9,   213, 10,  209, 201, 11, 210, 210, 2,   12, 211, 208, 2,   13, 1,   14,
                   209, 203, 20,  208, 2,   2,   1,  208, 2,   208, 1,  1,   1,   210, 2}));
  const Bytes values = Class::SerializeClass(FullSave());
  const auto read = GeneratedContainerV2<NewSave>::DeserializeContainer(
      GeneratedContainerV1<NewSave>::SerializeContainer(FullSave()));
  // NewSave has no equality operator, so the records are compared through their serialized bytes.
  EXPECT_EQ(Class::SerializeClass(*read), values);
  EXPECT_EQ(Class::SerializeClass(*Class::DeserializeClassUnsafe(values)), values);
  EXPECT_EQ(read->byName, FullSave().byName);
  EXPECT_EQ(read->time, -5'000'000'000);
}

TEST_F(Serializer, OlderAndNewerSchemasReadEachOther) {
  const Bytes newer = GeneratedContainerV2<NewSave>::SerializeContainer(FullSave());
  for (const auto& old : {GeneratedContainerV1<OldSave>::DeserializeContainer(newer),
                          GeneratedContainerV2<OldSave>::DeserializeContainer(newer)}) {
    EXPECT_EQ(old->round, 7);
    EXPECT_EQ(old->name, "Zoë");
    EXPECT_TRUE(old->isSound);
  }
  const Bytes older = GeneratedContainerV1<OldSave>::SerializeContainer(OldSave{3, "x", false});
  EXPECT_EQ(GeneratedContainerV2<NewSave>::DeserializeContainer(older)->name, "x");
}

TEST_F(Serializer, ToleratesWhatOtherWritersMayDo) {
  // Fields out of order, a wrong stored type, a true that is not 1, bad UTF-8, a second description, a cut last skip.
  const Bytes bytes =
      Container({23, 4, 21, 200, 20, 208, 1, 201, 99, 207, 23, 0}, {23, 2, 2, 0, 'a', 0xFF, 5, 0, 0, 0, 1});
  // The content gives 2 for isSound, which reads as false, then a name of two bytes, the second
  // not valid UTF-8, then 5 for round. Too few bytes are left for field 99, yet the read succeeds
  // because nothing wanted follows it.
  const auto save = GeneratedContainerV2<OldSave>::DeserializeContainer(bytes);
  EXPECT_FALSE(save->isSound);
  EXPECT_EQ(save->name, "a\uFFFD");
  EXPECT_EQ(save->round, 5);
  // The reader's own description in another order: as long as its own, and read by what it says.
  const auto reordered = GeneratedContainerV2<OldSave>::DeserializeContainer(
      Container({23, 3, 21, 200, 20, 208, 1, 204}, {23, 1, 1, 0, 'x', 6, 0, 0, 0}));
  // Read in the schema's own order, the bytes 1, 1, 0, 'x' would have landed in round.
  EXPECT_TRUE(reordered->isSound);
  EXPECT_EQ(reordered->name, "x");
  EXPECT_EQ(reordered->round, 6);

  NewSave empty;
  empty.ranks.emplace();
  EXPECT_FALSE(
      GeneratedContainerV2<NewSave>::DeserializeContainer(GeneratedContainerV2<NewSave>::SerializeContainer(empty))
          ->ranks);
}

TEST_F(Serializer, RefusesWhatIsTooLongOrNull) {
  // Lengths are stored in two bytes, so 65535 passes and one more is refused.
  EXPECT_EQ(WriteError(NewSave{.blob = Bytes(65535), .name = std::string(65535, 'a')}), "");
  EXPECT_EQ(WriteError(NewSave{.name = std::string(65536, 'a')}),
            "Try serialize too long string. length (bytes): 65536. limit: 65535");
  EXPECT_EQ(WriteError(NewSave{.blob = Bytes(65536)}), "Try serialize too long byte[]. length: 65536. limit: 65535");
  EXPECT_EQ(WriteError(NewSave{.grid = std::vector<std::vector<Pair>>(65536)}),
            "Try serialize too long list. length: 65536. limit: 65535");
  EXPECT_EQ(WriteError(NewSave{.ranks = std::vector<std::uint16_t>(65536)}),
            "Try serialize too long array. length: 65536. limit: 65535");
  EXPECT_EQ(WriteError(std::shared_ptr<NewSave>()), "[Serializer] Try serialize null object of type 'NewSave'");
  EXPECT_THAT(Reports(), ElementsAre());
}

TEST_F(Serializer, NamesWhatIsWrongWithAContainer) {
  // Leaves 59,997 nested list types with no item type at the end, which the reader must refuse
  // without following them all down.
  Bytes deepDescriptor{23, 1, 9};
  deepDescriptor.resize(60000, 210);
  // Class n has 255 fields of class n + 1, and the last has none: no bytes, and 255^6 values to skip.
  Bytes wideAndEmpty{23, 1, 99, 30};
  // Field 99 is unknown to NewSave and so has to be skipped. The description takes 3078 bytes, and
  // the work it asks for bears no relation to that size.
  for (std::uint8_t id = 30; id < 36; ++id) {
    wideAndEmpty.insert(wideAndEmpty.end(), {id, 255});
    for (int index = 1; index <= 255; ++index) wideAndEmpty.insert(wideAndEmpty.end(), {99, std::uint8_t(id + 1)});
  }
  wideAndEmpty.insert(wideAndEmpty.end(), {36, 0});

  // Some cases turn on one detail. The map has two entries whose keys are both empty strings,
  // hence the same key twice. The class with a field of its own type would never end. A skip that
  // runs out of bytes fails here because field 2 is still to come.
  const std::pair<Bytes, const char*> cases[] = {
      {{2}, "[Serializer] Required version not equal to supported. required 2"},
      {Container({23, 0}, {3}), "NewSaveGeneratedContainer. DeserializeContent. wrong marker. has: 3, wait: 23"},
      {Container({}, {23}), "[Serializer] Can't find deserialization description for type 'NewSave'"},
      {Container({23, 1, 99, 209, 7}, {23, 1, 0}),
       "ZorSerializer.SkipCustomTypeItemV2 Try skip unknown type with id: '7'"},
      {Container({23, 1, 12, 211, 208, 2, 2, 0}, {23, 2, 0, 0, 0, 0, 0}), "same key twice"},
      {Container({23, 2, 99, 207, 2, 200}, {23, 1}), "past the end"},
      {Container({23, 1, 99, 23}, {23}), "Malformed"},
      {Container(deepDescriptor, {23}), "Malformed"},
      {Container(wideAndEmpty, {23}), "Malformed"},
  };
  for (const auto& [bytes, message] : cases) EXPECT_THAT(ReadError<NewSave>(bytes), HasSubstr(message));
  // The unknown class 7 matters only once there is an item to skip: the same description with an
  // array of length 0 reads well.
  EXPECT_EQ(ReadError<NewSave>(Container({23, 1, 99, 209, 7}, {23, 0, 0})), "");
}

TEST_F(Serializer, SurvivesCutAndRandomContainers) {
  const Bytes whole = GeneratedContainerV2<NewSave>::SerializeContainer(FullSave());
  // The name is stored last and both versions want it, so no cut falls into a tolerated last skip.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    const Bytes cut(whole.begin(), whole.begin() + size);
    EXPECT_THAT(ReadError<NewSave>(cut), HasSubstr("past the end"));
    EXPECT_THAT(ReadError<OldSave>(cut), HasSubstr("past the end"));
  }
  std::mt19937 random(1);
  for (int round = 0; round < 1000; ++round) {
    Bytes garbled = whole;
    // Overwrites up to eight bytes, one in round 0 and eight in round 7. The fixed seed repeats
    // the same damage on each run.
    for (int i = 0; i <= round % 8; ++i) garbled[random() % garbled.size()] = random();
    ReadError<NewSave>(garbled);
    ReadError<OldSave>(garbled);
  }
}

// Only the game's own files end with a check. A container from elsewhere may end in any bytes, those of a check's
// mark included, and even in a mark followed by the checksum of what comes before it.
TEST_F(Serializer, AContainerFromElsewhereIsReadWithoutLookingForTheStoredCheck) {
  using V1 = GeneratedContainerV1<Payload>;
  const Bytes mark = {0xC7, 'C', 'R', 'C'};
  const auto endingIn = [&](bool withItsChecksum) {
    Payload payload{{1, 2, 3}};
    payload.bytes.insert(payload.bytes.end(), mark.begin(), mark.end());
    // Makes room before serializing, so that the stored lengths count these four bytes. The
    // checksum can only be filled in afterwards, since it covers the container up to the mark.
    payload.bytes.resize(payload.bytes.size() + 4);
    Bytes bytes = V1::SerializeContainer(payload);
    const std::uint32_t crc =
        withItsChecksum ? CrcCalculator::GetCrc(base::ByteView(bytes).first(bytes.size() - 8)) : 1;
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    return bytes;
  };
  for (const bool withItsChecksum : {false, true}) {
    SCOPED_TRACE(withItsChecksum);
    const Bytes reply = endingIn(withItsChecksum);
    ASSERT_TRUE(std::ranges::equal(base::ByteView(reply).last(8).first(4), mark));
    std::shared_ptr<Payload> read;
    ASSERT_TRUE(V1::DeserializeContainerSafe(reply, read));
    // The payload keeps its 3 bytes, the 4 of the mark and the 4 after it.
    EXPECT_TRUE(std::ranges::equal(read->bytes, base::ByteView(reply).last(11)));

    // Stored, the same record carries its own check after it, and reads whole through it.
    Bytes stored = V1::SerializeStoredContainer(*read);
    ASSERT_TRUE(V1::DeserializeStoredContainerSafe(stored, read));
    EXPECT_EQ(read->bytes.size(), 11u);
    // Eight bytes of mark and checksum follow the container, so the ninth from the end is the
    // payload's last byte.
    stored[stored.size() - 9] ^= 1;
    EXPECT_FALSE(V1::DeserializeStoredContainerSafe(stored, read));
  }
  EXPECT_THAT(Reasons(), ElementsAre("serialize_error", "serialize_error"));
}

TEST_F(Serializer, V1ForgivesAndReports) {
  using V1 = GeneratedContainerV1<OldSave>;
  // V1 writes a null record as a default one, where V2 refuses it.
  EXPECT_EQ(V1::SerializeContainer(std::shared_ptr<OldSave>()), V1::SerializeContainer(OldSave{}));
  std::shared_ptr<OldSave> save;
  // With no description V1 succeeds and yields null; V2 fails on the same bytes.
  EXPECT_TRUE(V1::DeserializeContainerSafe(Container({}, {23}), save));
  EXPECT_EQ(save, nullptr);
  EXPECT_FALSE(V1::DeserializeContainerSafe(Bytes{2}, save));

  // One report each for the null write, the null read and the wrong version, in that order.
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 3);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(reports[i].At("source"), "[ZorSerializer] NullRef type: OldSave");
  EXPECT_THAT(base::ToJson(reports[2]),
              testing::StartsWith(R"({"module":"serializer","version":"1.4.0","source":"[ZorSerializer] Exception:",)"
                                  R"("reason":"serialize_error","object":"[Serializer] Required version not equal )"
                                  R"(to supported. required 2","message":)"));
}

}  // namespace
}  // namespace tessaly::storage
