#include <functional>

#include "awards/constants.h"
#include "awards/data/award_time.h"
#include "awards/data/awards_serializer.h"
#include "awards/data/module_file.h"
#include "support/awards/awards_test.h"
#include "support/base/file_faults.h"

namespace tessaly::test {
namespace {

using namespace awards;
using testing::ElementsAre;

using AwardsStorage = AwardsTest;

TEST_F(AwardsStorage, ADamagedCollectionIsReportedAndRestoredFromTheServer) {
  PostAwards(Awards.backend, Zuid(), {{1001, 5}});
  Launch();
  for (const auto& [content, report] :
       {std::pair("", "ModuleData read_exception"), std::pair("damaged", "ModuleData parse_error")}) {
    base::WriteFile(ModuleFolder() / kModuleSaveFileName, content);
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
    base::WriteFile(ModuleFolder() / kModuleSaveFileName, AwardsSerializer::Serialize(damaged));
    Launch();
    EXPECT_THAT(TakeReports(), ElementsAre("ModuleData parse_error"));
    EXPECT_THAT(IdsOf(Data().EventModels), ElementsAre(1001));
  }
}

TEST_F(AwardsStorage, NoFailedWriteLosesTheCollection) {
  SetOnline(false);
  Launch();
  Awards.GrantMedal(1001);
  const auto stored = [] {
    return AwardsSerializer::TryDeserialize<AwardsDataModel>(base::ReadFile(ModuleFolder() / kModuleSaveFileName));
  };

  FileFaults faults;
  faults.FailAt(2);
  Manager().SetOptions(1);
  EXPECT_EQ(stored()->OptionsField, 1);
  EXPECT_THAT(TakeReports(), ElementsAre("ModuleData write_exception"));

  // Creating, writing, flushing and renaming.
  for (int step = 1; step <= 4; ++step) {
    faults.FailFrom(step);
    Manager().SetOptions(step * 4);
    faults.Heal();
    EXPECT_THAT(IdsOf(stored()->EventModels), ElementsAre(1001)) << step;
  }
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
