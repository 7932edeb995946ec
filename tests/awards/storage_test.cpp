#include <functional>

#include "awards/constants.h"
#include "awards/data/award_time.h"
#include "awards/data/awards_serializer.h"
#include "awards/data/module_file.h"
#include "base/tasks.h"
#include "support/awards/awards_test.h"
#include "support/platform/analytics_events.h"

namespace tessaly::test {
namespace {

using namespace awards;
using testing::ElementsAre;

using AwardsStorage = AwardsTest;

// No copy of the collection reads.
TEST_F(AwardsStorage, ADamagedCollectionIsReportedAndRestoredFromTheServer) {
  PostAwards(Awards.backend, Zuid(), {{1001, 5}});
  Launch();
  for (const auto& [content, report] :
       {std::pair("", "ModuleData read_exception"), std::pair("damaged", "ModuleData parse_error")}) {
    SpoilEveryCopy(content);
    Launch();
    EXPECT_THAT(TakeReports(), ElementsAre(report));
    EXPECT_THAT(IdsOf(Data().EventModels), ElementsAre(1001));
    EXPECT_EQ(Manager().GetOptions(), 3);
  }
}

// A collection that decodes but holds a value out of its range is as damaged as one that does not decode.
TEST_F(AwardsStorage, ACollectionWithAnImpossibleValueIsReportedAndRestoredFromTheServer) {
  PostAwards(Awards.backend, Zuid(), {{1001, 5}});
  Launch();
  const auto medal = [](auto change) {
    // The copy of the collection shares its awards.
    return [=](AwardsDataModel& data) {
      auto& award = data.EventModels.at(0);
      award = std::make_shared<AwardEventModel>(*award);
      change(*award);
    };
  };
  const auto cup = [](auto change) {
    return [=](AwardsDataModel& data) {
      data.ChallengeModels.push_back(std::make_shared<AwardChallengeModel>());
      change(*data.ChallengeModels.back());
    };
  };
  const std::pair<std::string_view, std::function<void(AwardsDataModel&)>> cases[] = {
      {"type", medal([](AbstractAwardModel& award) { award.Type = static_cast<AwardType>(3); })},
      {"state", medal([](AbstractAwardModel& award) { award.State = static_cast<AwardState>(-1); })},
      {"days to win", cup([](AwardChallengeModel& award) { award.RequiredValue = -1; })},
      {"days won", cup([](AwardChallengeModel& award) { award.CurrentValue = -31; })},
  };
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    AwardsDataModel damaged = Data();
    damage(damaged);
    SpoilEveryCopy(base::AsText(AwardsSerializer::Serialize(damaged)));
    Launch();
    EXPECT_THAT(TakeReports(), ElementsAre("ModuleData parse_error"));
    EXPECT_THAT(IdsOf(Data().EventModels), ElementsAre(1001));
  }
}

// Offline, so that the server cannot give back what the newest copy held: the copy before it is read, the damage is
// reported at that start alone, and the copy read becomes the newest.
TEST_F(AwardsStorage, OneChangedByteInTheNewestCopyGivesWayToTheCopyBefore) {
  SetOnline(false);
  Launch();
  Awards.GrantMedal(1001);
  Awards.GrantMedal(1002);
  const base::Path newest = CollectionCopies().back();
  base::Bytes damaged = base::ReadFile(newest);
  damaged[damaged.size() / 2] ^= 0x04;
  base::WriteFile(newest, damaged);
  ClearAnalyticsEvents();

  const auto reports = [] {
    std::vector<std::string> found;
    for (const AnalyticsEvent& report : HandledExceptions()) found.push_back(report["module"] + " " + report["reason"]);
    ClearAnalyticsEvents();
    return found;
  };
  Launch();
  EXPECT_THAT(IdsOf(Data().EventModels), ElementsAre(1001));
  EXPECT_THAT(reports(), ElementsAre("serializer serialize_error", "local_data_storage deserialization_failure",
                                     "local_data_storage restore_backup_success"));
  Launch();
  EXPECT_THAT(IdsOf(Data().EventModels), ElementsAre(1001));
  EXPECT_THAT(reports(), ElementsAre());
}

// The disk refuses while an award is granted, and at every retry: the award reaches the disk once writes go through
// again, with the collection as it is then. Each save that failed is reported once, and the retries add nothing.
TEST_F(AwardsStorage, AnAwardGrantedWhileTheDiskRefusesIsStoredOnceItTakesWritesAgain) {
  SetOnline(false);
  Launch();
  Awards.GrantMedal(1001);
  const auto settle = [this] {
    base::WaitForAllTasks();
    RunFrames();
  };
  // Only the module's files, so that the reports reach theirs.
  base::SetFileFaultHook([](base::FileOperation operation, const base::Path& path) {
    const bool changes = operation != base::FileOperation::Read && operation != base::FileOperation::Remove;
    return changes && path.string().find(kPackageId) != std::string::npos ? EIO : 0;
  });
  Awards.GrantMedal(1002);
  Manager().SetOptions(5);
  RunSeconds(12);
  settle();
  EXPECT_THAT(IdsOf(StoredCollection()->EventModels), ElementsAre(1001));
  base::SetFileFaultHook({});
  EXPECT_THAT(TakeReports(), ElementsAre("ModuleData write_exception", "ModuleData write_exception"));
  RunSeconds(6);
  settle();
  EXPECT_THAT(IdsOf(StoredCollection()->EventModels), ElementsAre(1001, 1002));
  EXPECT_EQ(StoredCollection()->OptionsField, 5);
  Launch();
  EXPECT_THAT(IdsOf(Data().EventModels), ElementsAre(1001, 1002));
  EXPECT_THAT(TakeReports(), ElementsAre());
}

// The collection was one plain file before it had copies: that file becomes the first copy, byte for byte, and a copy
// written now holds the same bytes as the plain file would.
TEST_F(AwardsStorage, ThePlainFileOfAnEarlierVersionReadsAsItWas) {
  SetOnline(false);
  Launch();
  Awards.GrantMedal(1001);
  const base::Bytes plain = base::ReadFile(CollectionCopies().back());
  EXPECT_EQ(plain, AwardsSerializer::SerializeStored(Data()));
  LoseTheCollection();
  base::WriteFile(ModuleFolder() / kModuleSaveFileName, plain);

  Launch();
  EXPECT_THAT(IdsOf(Data().EventModels), ElementsAre(1001));
  EXPECT_FALSE(base::FileExists(ModuleFolder() / kModuleSaveFileName));
  ASSERT_EQ(CollectionCopies().size(), 1u);
  EXPECT_EQ(base::ReadFile(CollectionCopies().front()), plain);
  EXPECT_THAT(TakeReports(), ElementsAre());
}

class AwardsMigration : public AwardsTest {
 protected:
  /// A won cup of March 2024, one of 2019 that the catalog lacks, and an unfinished one.
  AwardsMigration() {
    Store().SetValue(kDataKey, R"({"VersionStr":"one point five","Options":1,"MedalsChallenges":[
        {"id":"a","award_type":1,"state":4,"received_timestamp":20240315103000,"RequiredValue":31,"CurrentValue":31,
         "Month":3,"Year":2024},
        {"id":"b","award_type":1,"state":4,"Month":3,"Year":2024},
        {"id":"c","award_type":1,"state":4,"Month":12,"Year":2019},
        {"id":"d","award_type":1,"state":2,"Month":4,"Year":2024}]})");
  }

  void StageAnswer(std::vector<AwardsMigrationResponseAwardModel> pairs) {
    Staged[kMigrateRoute] = {.status = 200,
                             .body = AwardsSerializer::Serialize(AwardsMigrationResponseModel{std::move(pairs)})};
  }
};

TEST_F(AwardsMigration, LegacyCupsGetTheirCatalogIdsOnceTheServerAnswers) {
  SetOnline(false);
  Launch();
  EXPECT_TRUE(Manager().IsInitialized());
  EXPECT_FALSE(Manager().DataActualized());

  SetOnline(true);
  Launch();
  const auto asked = AwardsSerializer::TryDeserialize<AwardsMigrationRequestModel>(Calls(kMigrateRoute).at(0).body);
  EXPECT_THAT(asked->legacy_awards_ids, ElementsAre("0324", "1219"));
  EXPECT_THAT(TakeReports(), ElementsAre("Awards.MigrateTo200 invalid_value missing_awards"));
  EXPECT_TRUE(Manager().DataActualized());
  EXPECT_THAT(AwardsHeldBy(Awards.backend, Zuid()), ElementsAre(202403));
  EXPECT_EQ(Calls(kUserAwardsRoute, engine::HttpMethod::Get).size(), 1u);

  Launch();
  EXPECT_EQ(Manager().GetOptions(), 1);
  ASSERT_THAT(IdsOf(Data().ChallengeModels), ElementsAre(202403));
  EXPECT_EQ(ToDateTimeFromUnix(Data().ChallengeModels[0]->ReceivedTimestamp), base::DateTime(2024, 3, 15, 10, 30));
  EXPECT_EQ(Data().ChallengeModels[0]->CurrentValue, 31);
}

TEST_F(AwardsMigration, AnAnswerOfStrangersCompletesWithoutAnAward) {
  StageAnswer({{202405, "0524"}, {202406, "0624"}});
  Launch();
  EXPECT_THAT(TakeReports(), ElementsAre("Awards.MigrateTo200 invalid_value 0524 unknown_award",
                                         "Awards.MigrateTo200 invalid_value 0624 unknown_award"));
  EXPECT_TRUE(Manager().DataActualized());
  EXPECT_TRUE(Data().ChallengeModels.empty());
}

TEST_F(AwardsMigration, EventsHandedOverDuringTheRequestFollowInASecondOne) {
  StageAnswer({{202403, "0324"}, {3001, "spring"}});
  Start();
  Manager().MigrateSyncEventAwardsData({{"spring", 20240401000000}, {"", 1}, {"spring", 2}});
  Settle();
  EXPECT_EQ(Calls(kMigrateRoute).size(), 2u);
  ASSERT_THAT(IdsOf(Data().EventModels), ElementsAre(3001));
  EXPECT_TRUE(Data().EventModels[0]->IsWatched);
  EXPECT_EQ(AwardsManager::GetLegacyAwards(&Store())->size(), 1u);
}

TEST_F(AwardsMigration, AnUnreadableLegacyRecordDoesNotStopTheStart) {
  Store().SetValue(kDataKey, "{broken");
  Launch();
  EXPECT_TRUE(Manager().DataActualized());
  EXPECT_THAT(TakeReports(), ElementsAre("AwardsManager.Data parse_error"));
}

}  // namespace
}  // namespace tessaly::test
