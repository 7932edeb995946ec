/*
 * Checks the saved data of the preparation event: what is written, when it is written, and what is
 * read back after a restart, a deletion or damage to the files. The fixture owns one
 * PreparationDataFiles over a save folder and can replace it with a new one over the same folder,
 * so that values come from disk and not from memory. It also owns the session event that the files
 * are given, through which Stop triggers their save. Wrappers and references taken before a
 * restart belong to the earlier run, so tests ask Files() again afterwards.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "base/files.h"
#include "preparation_event/data/preparation_data_files.h"
#include "support/storage/storage_test.h"

namespace tessaly::preparation_event {
namespace {

class PreparationData : public test::StorageTest {
 protected:
  PreparationData() { Open(); }

  void Open() { _files = std::make_unique<PreparationDataFiles>(SharedStorage(), SaveFolder() / "prep", &_sessions); }
  /// The next run over the same files.
  void Restart() {
    // Pending writes finish first, and the old files object is gone before the storage under it is
    // reopened. In another order the next run could miss the last changes or share the folder with
    // the old one.
    Settle();
    _files.reset();
    Reopen();
    Open();
  }
  void Stop() {
    // This state makes the data files save what is still marked for saving; the wait lets those
    // writes reach the disk before a test looks.
    _sessions.Raise(platform::ZorSessionState::may_stop);
    Settle();
  }

  PreparationDataFiles& Files() { return *_files; }

  // Declared before the files, which keep a pointer to it. Members are destroyed in reverse order,
  // so the event outlives them.
  base::Event<platform::ZorSessionState> _sessions;
  std::unique_ptr<PreparationDataFiles> _files;
};

TEST_F(PreparationData, AnEventIsSavedOnlyOnceItChanges) {
  const auto event = Files().Event(7);
  EXPECT_EQ(event, Files().Event(7)) << "one wrapper a file";
  EXPECT_EQ(event->State(), PreparationEventState::New);
  // Asking for an event and reading its default state must not create a file, so even after the
  // wait there is nothing on disk.
  Settle();
  EXPECT_FALSE(event->IsExistsOnDisk());
  event->SetState(PreparationEventState::Active);
  event->SetFlag(PreparationEventFlags::IsWin, true);
  event->SetCurrentLevel(2, "L3", 0.25f);
  Restart();
  const auto read = Files().Event(7);
  EXPECT_EQ(read->State(), PreparationEventState::Active);
  EXPECT_TRUE(read->Flag(PreparationEventFlags::IsWin));
  EXPECT_FALSE(read->Flag(PreparationEventFlags::IsBannerHidden));
  EXPECT_EQ(read->CurrentLevelId(), "L3");
  // The index was saved as 2, so it is returned without any balance to look the id up in.
  EXPECT_EQ(read->GetCurrentLevelIndex(nullptr), 2);
  EXPECT_EQ(read->Data()->lastAwardedLevelId, "") << "absent texts become empty";
}

TEST_F(PreparationData, DeletedFilesStayDeletedAfterASessionStop) {
  Files().Config(7)->SetConfig(std::make_shared<events::MasterConfigEvent>());
  const auto event = Files().Event(7);
  event->SetState(PreparationEventState::Active);
  Settle();
  ASSERT_TRUE(Files().Config(7)->IsExistsOnDisk());

  // The test still holds the event's wrapper when the session stops. A wrapper that saved
  // regardless of the deletion would bring the file back at that point.
  Files().DeleteConfig(7);
  event->DeleteData();
  Stop();
  Restart();
  EXPECT_FALSE(Files().Config(7)->IsExistsOnDisk());
  EXPECT_FALSE(Files().Event(7)->IsExistsOnDisk());

  // A change arms the stop's save again.
  const auto again = Files().Event(7);
  again->DeleteData();
  again->SetState(PreparationEventState::Wait);
  Stop();
  EXPECT_TRUE(again->IsExistsOnDisk());
}

TEST_F(PreparationData, LevelIndexesResolveFromTheSavedIds) {
  auto segment = std::make_shared<SegmentBalance>();
  segment->balance.emplace();
  for (const char* id : {"a", "b", "c"}) {
    auto level = std::make_shared<LevelBalance>();
    level->levelId = id;
    segment->balance->push_back(level);
  }

  const auto fresh = Files().Event(1);
  // Without a balance the index settles at 0 and the id stays empty. Event 2 below is asked with a
  // balance first, and so takes the id "a" along with index 0.
  EXPECT_EQ(fresh->GetCurrentLevelIndex(nullptr), 0);
  EXPECT_EQ(fresh->CurrentLevelId(), "");
  EXPECT_EQ(fresh->GetCurrentLevelIndex(segment.get()), 0) << "stored, the balance is not looked at again";

  const auto first = Files().Event(2);
  EXPECT_EQ(first->GetCurrentLevelIndex(segment.get()), 0);
  EXPECT_EQ(first->CurrentLevelId(), "a");

  const auto known = Files().Event(3);
  // An index of -1 means not resolved yet: the saved id "c" is looked up in a, b, c and gives 2.
  // The progress is kept, as the level is the same one.
  known->SetCurrentLevel(-1, "c", 0.5f);
  EXPECT_EQ(known->GetCurrentLevelIndex(segment.get()), 2);
  EXPECT_EQ(known->CurrentLevelProgress(), 0.5f);

  const auto lost = Files().Event(4);
  lost->SetCurrentLevel(-1, "gone", 0);
  // An id that the balance does not have stays unresolved at -1 and does not fall back to the
  // first level.
  EXPECT_EQ(lost->GetCurrentLevelIndex(segment.get()), -1);
  EXPECT_EQ(lost->Data()->currentLevelIndex, -1);

  known->SetLastAwardedLevel(-1, "b");
  // A missing balance leaves the last awarded level open, so the next call can still resolve "b"
  // to 1.
  EXPECT_EQ(known->GetLastAwardedLevelIndex(nullptr), -1);
  EXPECT_EQ(known->GetLastAwardedLevelIndex(segment.get()), 1);
}

TEST_F(PreparationData, VipChoicesFillTheMissingRewards) {
  const auto event = Files().Event(1);
  EXPECT_EQ(event->GetVipModeItemsIndex(0), 0u);
  // Setting entry 3 of a missing list creates entries 0 to 2 with the default 0. The later change
  // to entry 1 replaces it in place and keeps the length at four.
  event->SetVipModeItemsIndex(3, 2);
  EXPECT_EQ(*event->Data()->vipModeItemsIndices, (std::vector<std::uint32_t>{0, 0, 0, 2}));
  event->SetVipModeItemsIndex(1, 1);
  EXPECT_EQ(*event->Data()->vipModeItemsIndices, (std::vector<std::uint32_t>{0, 1, 0, 2}));
}

TEST_F(PreparationData, CommonDataKeepsEveryEventSeen) {
  EventsDataController& common = Files().Common();
  EXPECT_EQ(common.Version(), "1.0.0");
  Settle();
  EXPECT_TRUE(common.IsExistsOnDisk()) << "an empty version is saved as read";
  common.CreateOrUpdateCachedEvent(5, PreparationEventState::Wait);
  common.CreateOrUpdateCachedEvent(6, PreparationEventState::DisappearedFromConfig);
  // Event 5 is updated, not added again, so two entries remain and it keeps the first place.
  common.CreateOrUpdateCachedEvent(5, PreparationEventState::Disappeared);
  common.SetVersion("2.0.0");
  Restart();
  // Taken anew, because Restart destroyed the files object that gave the earlier reference.
  EventsDataController& read = Files().Common();
  ASSERT_EQ(read.CachedEvents().size(), 2u);
  EXPECT_EQ(read.CachedEvents()[0]->eventId, 5u);
  EXPECT_TRUE(read.IsEventDisappeared(5));
  // Gone from the config is a state of its own and does not count as disappeared; an id that was
  // never seen, such as 9, does not either.
  EXPECT_FALSE(read.IsEventDisappeared(6));
  EXPECT_FALSE(read.IsEventDisappeared(9));
  EXPECT_EQ(read.Version(), "2.0.0");
}

// The common file as 27 bytes: a list of 65,535 events whose class the file does not describe, so that each reads as
// null. Written back, each null was reported twice, and a start took over a minute.
TEST_F(PreparationData, CommonDataOfEmptyEntriesGivesWayToItsOlderCopy) {
  Files().Common().CreateOrUpdateCachedEvent(5, PreparationEventState::Wait);
  Restart();
  const base::Bytes damaged = {1, 2,    0,   2,   0, 19, 0, 0, 0, 5, 0, 24, 0, 0, 0, 3, 0, 0, 0,  // frame
                               2, 1,    2,   210, 4,                                              // class 2: field 2
                               2, 0xff, 0xff};                                                    // 65,535 entries
  // The restart above has left good data on disk, and one of its copies is now overwritten. The
  // next start has to turn this copy down and find event 5 in another.
  base::WriteFile(SaveFolder() / "prep" / "common_data_back01", damaged);
  Restart();

  EventsDataController& common = Files().Common();
  ASSERT_EQ(common.CachedEvents().size(), 1u);
  EXPECT_EQ(common.CachedEvents()[0]->eventId, 5u);
  EXPECT_EQ(common.Version(), "1.0.0");
  // The reports are gathered after a stop, so that any made by a save at that point would be
  // counted too.
  Stop();
  std::vector<std::string> serializer;
  for (const base::Value& report : Reports()) {
    if (report.At("module").AsText() != "serializer") continue;
    const base::Value* object = report.Find("object");
    serializer.push_back(report.At("source").AsText() + (object ? " " + object->AsText() : ""));
  }
  // Exactly one report is allowed for the whole list, not one for each of its entries.
  EXPECT_THAT(serializer, testing::ElementsAre(testing::HasSubstr("impossible cachedEvents")));
  EXPECT_THAT(Reasons(), testing::Contains("restore_backup_success").Times(1));
}

TEST_F(PreparationData, PackageListsClearWithoutTheBalance) {
  const auto packages = Files().Packages(3);
  EXPECT_FALSE(packages->IsBalanceReady()) << "an empty balance is not prepared";
  auto balance = std::make_shared<EventBalance>();
  auto segment = std::make_shared<SegmentBalance>();
  auto level = std::make_shared<LevelBalance>();
  level->levelId = "a";
  // A level that shows an item makes a reward, so this one level accounts for the single entry
  // expected in RewardsInfo below.
  level->showItemIds = IdList{{"tree"}};
  segment->balance = std::vector{level};
  balance->segmentsBalance = std::vector{segment};
  packages->SetBalance(balance);
  packages->SetFlag(PreparationEventPackagesFlags::BalanceSet, true);
  packages->SetPackages({std::make_shared<events::MasterConfigEventPackage>()}, {});
  // Clears the package lists and nothing else: the balance and its flag must still be there after
  // the restart.
  packages->ClearPackagesData();
  EXPECT_TRUE(packages->PackagesCurrent().empty());
  Restart();
  const auto read = Files().Packages(3);
  // Has to come before RewardsInfo is read, since this call prepares the balance that was loaded.
  EXPECT_TRUE(read->IsBalanceReady()) << "prepared again at its first use";
  EXPECT_EQ(read->Balance()->segmentsBalance->front()->RewardsInfo->size(), 1u);
  EXPECT_TRUE(read->Flag(PreparationEventPackagesFlags::BalanceSet));
  EXPECT_TRUE(read->PackagesCurrent().empty());
}

TEST_F(PreparationData, ADamagedFileIsReportedAndReplaced) {
  Files().Event(8)->SetState(PreparationEventState::Active);
  Restart();
  // Each regular file in the folder is overwritten, so no copy beside the event's file is left to
  // restore from. Event 8 has not been asked for since the restart, and its first read below
  // therefore meets the broken content and starts over as New.
  for (const auto& entry : std::filesystem::directory_iterator(SaveFolder() / "prep" / "events")) {
    if (entry.is_regular_file()) std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << "broken";
  }
  EXPECT_EQ(Files().Event(8)->State(), PreparationEventState::New);
  std::vector<base::Value> ours;
  for (const base::Value& report : Reports()) {
    // Other modules may report the same damage; the event's own module must do so once.
    if (report.At("module").AsText() == "holiday") ours.push_back(report);
  }
  ASSERT_EQ(ours.size(), 1u);
  EXPECT_EQ(ours[0].At("reason").AsText(), "read_exception");
  EXPECT_EQ(ours[0].At("object").AsText(), "Zorvane.Event.Preparation.EventPersistantData");
  EXPECT_EQ(ours[0].At("source").AsText(), (SaveFolder() / "prep" / "events" / "8").string());
  EXPECT_EQ(ours[0].At("message").AsText(), "None");
}

}  // namespace
}  // namespace tessaly::preparation_event
