/*
 * Checks the records of the master config: their binary form, their comparison and their copying.
 * The first tests pin the written bytes against fixed tables and read them back, also with a field
 * that the reader does not know. The others build small configs with `Event` and `Config` and
 * compare them, since the framework decides from that comparison whether a config has changed. The
 * comparison has to ignore the order of entries, yet notice a changed value, and stay quick on
 * very long lists.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "events/framework/records/master_config_ext.h"
#include "events/framework/records/serializers.h"
#include "support/platform/plugins_test.h"

namespace tessaly::events {
namespace {

// Builds an event whose values follow from its id: event 4 is named "ev4" and holds package 40.
// Each call makes new objects, so a test can alter one event without touching another.
MasterConfigEventPtr Event(std::uint32_t id, StartConditionsMap conditions = {}) {
  auto event = std::make_shared<MasterConfigEvent>();
  event->Meta = std::make_shared<MasterConfigEventMeta>(
      MasterConfigEventMeta{101, id, 500, "ev" + std::to_string(id), 3600, std::move(conditions)});
  event->Packages.push_back(
      std::make_shared<MasterConfigEventPackage>(MasterConfigEventPackage{2, id * 10, 7, 99, "a/b"}));
  event->Awards.push_back(std::make_shared<MasterConfigEventAward>(MasterConfigEventAward{3001, 1}));
  return event;
}

MasterConfigPtr Config(std::vector<MasterConfigEventPtr> events) {
  auto config = std::make_shared<MasterConfig>();
  config->Success = true;
  config->Content = std::move(events);
  return config;
}

TEST(EventsContainers, FramesMatchTheBackendsByteForByte) {
  const base::Bytes header = {1, 10, 0, 1, 0, 19, 0, 0, 0, 16, 0, 35, 0, 0, 0};
  PackagesCachingControllerData registry;
  // One entry with three distinct numbers, so that swapped fields would show in the bytes.
  registry.Registry.push_back({2, 7, 100});
  const base::Bytes bytes = PackagesCachingSerializer::Serialize(registry);
  // Frame, the two class descriptions, the marker, one entry of three u32 and an empty list.
  const base::Bytes expected = {1, 10, 0, 1,   0, 19,  0, 0,   0,   16, 0, 35,  0, 0, 0, 16, 0,
                                0, 0,  1, 2,   1, 210, 2, 2,   210, 2,  //
                                2, 3,  1, 205, 2, 205, 3, 205,          //
                                1, 1,  0, 2,   0, 0,   0, 7,   0,   0,  0, 100, 0, 0, 0, 0,  0};
  EXPECT_EQ(bytes, expected);

  const base::Bytes master = MasterConfigSerializer::Serialize(MasterConfig{});
  // 19 bytes of frame, 57 of class descriptions and 1 marker make 77. Checking the size first
  // keeps the slices below inside the buffer.
  ASSERT_GE(master.size(), 77u);
  EXPECT_EQ(base::Bytes(master.begin(), master.begin() + 19),
            (base::Bytes{1, 1, 0, 1, 0, 19, 0, 0, 0, 57, 0, 76, 0, 0, 0, 5, 0, 0, 0}));
  const base::Bytes descriptions = {1, 3, 1, 200, 2, 209, 2, 3,   209, 208,                              //
                                    2, 4, 1, 3,   2, 209, 4, 3,   209, 5,   4, 209, 201,                 //
                                    3, 6, 1, 205, 2, 205, 3, 205, 4,   208, 5, 205, 6,   211, 205, 205,  //
                                    4, 5, 1, 205, 2, 205, 3, 205, 4,   205, 5, 208,                      //
                                    5, 2, 1, 205, 2, 205};
  EXPECT_EQ(base::Bytes(master.begin() + 19, master.begin() + 76), descriptions);
  EXPECT_EQ(master[76], 1);
  EXPECT_EQ(master.size(), 77u + 5);

  const base::Bytes cdn = CdnSerializer::Serialize(CdnResponse{false, std::make_shared<CdnContent>(), {}});
  // Only the frame and the class descriptions are compared, 19 + 14 = 33 bytes; the values after
  // them are not.
  EXPECT_EQ(base::Bytes(cdn.begin(), cdn.begin() + 33),
            (base::Bytes{1, 2, 0, 1,   0, 19, 0, 0,   0,   14, 0, 33, 0,   0,  0, 5, 0, 0, 0,  //
                         1, 3, 1, 200, 2, 2,  3, 209, 208, 2,  1, 1,  209, 208}));
}

TEST(EventsContainers, MasterConfigSurvivesTheRoundTrip) {
  const auto config = Config({Event(7, {{1, 1000}, {3, 2}}), Event(8)});
  config->Content[0]->SpecificConfigData = std::make_shared<base::Bytes>(base::Bytes{1, 2, 3});
  std::shared_ptr<MasterConfig> read;
  ASSERT_TRUE(MasterConfigSerializer::TryDeserialize(MasterConfigSerializer::Serialize(*config), read));
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->Success);
  EXPECT_TRUE(MasterConfigExt::IsEquals(config, read));
  // Checked directly as well, so the test does not rest on `IsEquals` alone: a field lost in
  // writing and also ignored by the comparison would otherwise go unnoticed.
  EXPECT_EQ(read->Content[0]->Meta->StartConditions, (StartConditionsMap{{1, 1000}, {3, 2}}));
  EXPECT_EQ(*read->Content[0]->SpecificConfigData, (base::Bytes{1, 2, 3}));
}

using EventsContainersReports = test::PluginsTest;

TEST_F(EventsContainersReports, AnUnknownFieldIsSkippedAndAWrongVersionFails) {
  base::Bytes bytes = MasterConfigSerializer::Serialize(*Config({Event(7)}));
  std::shared_ptr<MasterConfig> read;
  // Class 3, at offset 42 after the descriptions of classes 1 and 2, gains a seventh field, a string, which only a
  // later reader would know.
  ASSERT_EQ(bytes[42], 3);
  // The field count goes from 6 to 7.
  bytes[43] = 7;
  const base::Bytes extraField = {7, 208};
  // The description of class 3 takes 16 bytes from offset 42, so its end, and the place for a new
  // field, is 42 + 16 = 58.
  bytes.insert(bytes.begin() + 58, extraField.begin(), extraField.end());
  // The two inserted bytes must also be counted in the frame: the length of the descriptions grows
  // from 57 to 59, and the offset where they end from 76 to 78.
  bytes[9] = 59;
  bytes[11] = 78;
  // The meta's values follow the marker, `Success` and the array's count, and end with the conditions' count.
  const std::size_t metaEnd = 78 + 1 + 1 + 2 + 4 + 4 + 4 + (2 + 3) + 4 + 2;
  // A string is written as a two-byte length, low byte first, and then its characters: 2, 0 and
  // "hi".
  const base::Bytes extraValue = {2, 0, 'h', 'i'};
  // With the numbers above `metaEnd` is 105. The meta of event 7 has no conditions, so its values
  // end right after their count; with conditions the offset would be too small.
  bytes.insert(bytes.begin() + metaEnd, extraValue.begin(), extraValue.end());
  ASSERT_TRUE(MasterConfigSerializer::TryDeserialize(bytes, read));
  ASSERT_TRUE(read && read->Content.size() == 1);
  // The duration lies before the inserted value and the package after it, so both together show
  // that the reader skipped exactly the extra bytes.
  EXPECT_EQ(read->Content[0]->Meta->DurationSec, 3600u);
  EXPECT_EQ(read->Content[0]->Packages.at(0)->Url, "a/b");

  bytes[0] = 2;
  std::string error;
  EXPECT_FALSE(MasterConfigSerializer::TryDeserialize(bytes, read, &error));
  // `read` still held the config from the successful call, so a failed read must clear it.
  EXPECT_FALSE(read);
  EXPECT_EQ(error, "[Serializer] Required version not equal to supported. required 2");
  ASSERT_EQ(test::HandledExceptions().size(), 1u);
  EXPECT_EQ(test::HandledExceptions()[0]["module"], "serializer");
}

TEST(EventsRecords, EqualityIgnoresOrderButNotAnyValue) {
  EXPECT_TRUE(MasterConfigExt::IsEquals(Config({Event(1), Event(2)}), Config({Event(2), Event(1)})));
  // A missing config and one without events count as equal.
  EXPECT_TRUE(MasterConfigExt::IsEquals(nullptr, Config({})));
  EXPECT_FALSE(MasterConfigExt::IsEquals(Config({Event(1)}), Config({})));

  auto changed = Event(1);
  changed->Packages[0]->Url = "a/c";
  EXPECT_FALSE(MasterConfigExt::IsEquals(Config({Event(1)}), Config({changed})));

  auto empty = Event(1);
  // Event data that is present but empty equals data that is absent.
  empty->SpecificConfigData = std::make_shared<base::Bytes>();
  EXPECT_TRUE(MasterConfigEventExt::IsEquals(Event(1), empty));

  EXPECT_FALSE(MasterConfigEventExt::IsEquals(Event(1, {{1, 5}}), Event(1, {{1, 6}})));
  EXPECT_TRUE(MasterConfigEventExt::IsEquals(Event(1, {{1, 5}, {3, 1}}), Event(1, {{3, 1}, {1, 5}})));
}

// A master config whose lists claim more entries than its bytes hold reads as tens of thousands of empty events. Its
// comparison with the cached config must not freeze the frame in which it arrives.
TEST(EventsRecords, AConfigOfManyEmptyEventsComparesAtOnce) {
  const base::Bytes reply = {
      1,   1,   0, 1,   0,   19,  0,  0,   0,   57,  0,  76,  0,  0,   0,  87,  0,   0,   0,  1,   3, 1,   200, 2,
      209, 2,   3, 209, 208, 50,  49, 52,  55,  52,  56, 51,  54, 52,  55, 4,   209, 201, 3,  6,   1, 205, 2,   205,
      3,   205, 4, 208, 5,   205, 6,  205, 211, 205, 4,  5,   1,  205, 2,  205, 3,   205, 4,  205, 5, 208, 5,   2,
      1,   205, 2, 205, 1,   1,   1,  0,   2,   0,   0,  0,   7,  0,   0,  0,   0,   0,   0,  0,   0, 0,   128, 81,
      1,   1,   0, 0,   49,  0,   0,  0,   1,   0,   1,  0,   0,  0,   3,  0,   0,   0,   19, 0,   0, 0,   4,   0,
      23,  0,   0, 0,   4,   0,   0,  0,   20,  1,   1,  205, 20, 90,  0,  0,   0,   0,   0};
  std::shared_ptr<MasterConfig> config;
  ASSERT_TRUE(MasterConfigSerializer::TryDeserialize(reply, config));
  ASSERT_TRUE(config);
  // Makes sure that the reply really produces a long list; with a short one the time limit would
  // prove nothing.
  EXPECT_GT(config->Content.size(), 10'000u);
  // The steady clock does not jump when the system time is changed.
  const auto started = std::chrono::steady_clock::now();
  // Comparing each entry with every other one would take at least 10,000 x 10,000 = 100 million
  // steps, which is what the limit of two seconds is there to catch.
  EXPECT_TRUE(MasterConfigExt::IsEquals(config, config));
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

// An equal config must compare equal, or every fetch rewrites the cache and tells the types of a change: null entries
// and repeated ids meet their counterparts in order, and anything else that differs still counts.
TEST(EventsRecords, NullEntriesAndRepeatedIdsCompareByTheirPlace) {
  const auto withPackages = [](std::vector<MasterConfigEventPackagePtr> packages) {
    auto event = Event(1);
    event->Packages = std::move(packages);
    return event;
  };
  // `updatedAt` tells two packages with the same id apart.
  const auto package = [](std::uint32_t id, std::uint32_t updatedAt) {
    return std::make_shared<MasterConfigEventPackage>(MasterConfigEventPackage{2, id, updatedAt, 99, "a/b"});
  };
  auto withNullAward = Event(1);
  withNullAward->Awards.push_back(nullptr);
  auto withOtherNullAward = Event(1);
  // The null stands first here and last in `withNullAward`. Both still count as equal, because
  // nulls are paired with nulls whatever stands between them.
  withOtherNullAward->Awards.insert(withOtherNullAward->Awards.begin(), nullptr);
  auto metaless = std::make_shared<MasterConfigEvent>();
  // One pair of configs and the expected answer; `what` names the pair when a check fails.
  struct Case {
    const char* what;
    MasterConfigPtr first, second;
    bool equal;
  };
  // Entries are paired by id, and those with the same id in the order they appear. With id 10 on
  // both sides, 7 then 8 equals 7 then 8, but 8 then 7 does not, since 7 meets 8. Different ids
  // may change places freely. A null event is not the same as an event without a meta.
  const Case cases[] = {
      {"a null package", Config({withPackages({nullptr, package(10, 7)})}),
       Config({withPackages({nullptr, package(10, 7)})}), true},
      {"a null package elsewhere", Config({withPackages({nullptr, package(10, 7)})}),
       Config({withPackages({package(10, 7), nullptr})}), true},
      {"a null package against a real one", Config({withPackages({nullptr, package(10, 7)})}),
       Config({withPackages({package(11, 7), package(10, 7)})}), false},
      {"a null award", Config({withNullAward}), Config({withOtherNullAward}), true},
      {"a repeated package id", Config({withPackages({package(10, 7), package(10, 8)})}),
       Config({withPackages({package(10, 7), package(10, 8)})}), true},
      {"a repeated package id in the other order", Config({withPackages({package(10, 7), package(10, 8)})}),
       Config({withPackages({package(10, 8), package(10, 7)})}), false},
      {"a repeated id against two copies of one", Config({withPackages({package(10, 7), package(10, 8)})}),
       Config({withPackages({package(10, 7), package(10, 7)})}), false},
      {"a repeated event id", Config({Event(1), Event(1, {{1, 5}})}), Config({Event(1), Event(1, {{1, 5}})}), true},
      {"a repeated event id with values swapped", Config({Event(1), Event(1, {{1, 5}})}),
       Config({Event(1, {{1, 5}}), Event(1, {{1, 5}})}), false},
      {"an event without a meta", Config({metaless, Event(2)}), Config({Event(2), metaless}), true},
      {"a null event against one without a meta", Config({nullptr}), Config({metaless}), false},
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(MasterConfigExt::IsEquals(entry.first, entry.second), entry.equal) << entry.what;
    // Run both ways, since a search in one direction can miss a difference. In the case with
    // swapped values both events of the second config have a match in the first, but the plain
    // `Event(1)` of the first has none in the second.
    EXPECT_EQ(MasterConfigExt::IsEquals(entry.second, entry.first), entry.equal) << entry.what << ", turned round";
  }
}

TEST(EventsRecords, ACopySharesOnlyTheSpecificData) {
  auto event = Event(4, {{1, 10}});
  event->SpecificConfigData = std::make_shared<base::Bytes>(base::Bytes{9});
  const auto copy = MasterConfigEventExt::CreateCopy(event);
  // The index operator adds key 100 to the copy's map; the original must still have one entry.
  copy->Meta->StartConditions[100] = 0;
  copy->Packages[0]->PackageId = 1;
  EXPECT_EQ(event->Meta->StartConditions.size(), 1u);
  EXPECT_EQ(event->Packages[0]->PackageId, 40u);
  // Compares pointers: the bytes are shared and not copied, so a change made to them through the
  // copy would also show in the original.
  EXPECT_EQ(copy->SpecificConfigData, event->SpecificConfigData);
  EXPECT_EQ(MasterConfigEventExt::CreateCopy(nullptr), nullptr);

  // `Event` gives its package type 2, which is the type asked for here. The lookup returns the
  // stored object itself, and null when no package has the type.
  EXPECT_EQ(MasterConfigEventPackageExt::GetPackage(event->Packages, EventPackageType::Resources), event->Packages[0]);
  EXPECT_EQ(MasterConfigEventPackageExt::GetPackage(event->Packages, EventPackageType::Banner), nullptr);
  std::string error;
  // An event without a meta can be built and compared, but it is not valid, and the error says
  // why.
  EXPECT_FALSE(MasterConfigEventExt::IsValid(std::make_shared<MasterConfigEvent>(), error));
  EXPECT_EQ(error, "event's meta is null");
}

}  // namespace
}  // namespace tessaly::events
