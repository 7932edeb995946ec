/*
 * Tests the common live-ops progress record: how it is brought up to the present module version on
 * start, and how it is merged with the record of a synced provider. Both tests put a
 * LiveOpsCommonProgress under the same key and let the sub-controller read it from there.
 */
#include <gmock/gmock.h>

#include "core/data/player_prefs_data_provider.h"
#include "core/json/json_provider.h"
#include "liveops/core/live_ops_common_progress.h"
#include "support/liveops/live_ops_test.h"

namespace tessaly::test {
namespace {

using namespace liveops;
using testing::ElementsAre;

class CommonProgress : public LiveOpsTest {
 protected:
  std::shared_ptr<core::IDataProvider> store =
      std::make_shared<core::PlayerPrefsDataProvider>(std::make_shared<core::DotNetJsonProvider>());

  std::vector<std::string> Start(LiveOpsSubControllerCommonProgress& progress) {
    std::vector<std::string> upgrades;
    // The host gives 1 May 2026, 08:00 as the install date; the callback's versions are gathered
    // while Initialize runs.
    progress.Initialize(store, "1.0", base::DateTime(2026, 5, 1, 8, 0, 0),
                        [&](const std::string& previous) { upgrades.push_back(previous); });
    return upgrades;
  }
};

TEST_F(CommonProgress, AnOlderModuleVersionIsUpgradedOnce) {
  // An empty stored version counts as 1.0.0, both for the callback and as the install version.
  for (const auto& [stored, heard] : {std::pair("2.5.0", "2.5.0"), std::pair("", "1.0.0")}) {
    store->SetValue(LiveOpsSubControllerCommonProgress::kCommonProgressKey,
                    LiveOpsCommonProgress{.InstallDateLong = 20260601000000, .ModuleVersion = stored});
    LiveOpsSubControllerCommonProgress first(nullptr);
    EXPECT_THAT(Start(first), ElementsAre(heard));
    // The host's earlier install date is taken.
    EXPECT_EQ(first.InstallDateLong(), 20260501080000);
    // The first object has written the new version to the store, so a second start finds nothing
    // to upgrade.
    LiveOpsSubControllerCommonProgress second(nullptr);
    EXPECT_TRUE(Start(second).empty());
    EXPECT_EQ(second.Record().ModuleVersion, "3.0.5");
    if (std::string_view(stored).empty()) {
      EXPECT_EQ(second.Record().InstallModuleVersion, "1.0.0");
    }
  }
}

TEST_F(CommonProgress, ASyncedWinRaisesALocalLossAndASyncedFinishOfTheCurrentEventEndsIt) {
  LiveOpsSubControllerCommonProgress local(nullptr);
  Start(local);
  local.AddFinishedEvent(7, LiveOpsEventState::Lost, 0);
  local.AddFinishedEvent(8, LiveOpsEventState::Won, 0);
  const auto sync = std::make_shared<core::PlayerPrefsDataProvider>(std::make_shared<core::DotNetJsonProvider>());
  LiveOpsCommonProgress theirs{.CurrentEventId = 12};
  // Each side has won one of the events 7 and 8, and the win is kept whichever side it comes from;
  // event 9 is known to the other side alone.
  theirs.FinishedEvents = {
      {7, 0, LiveOpsEventState::Won}, {8, 0, LiveOpsEventState::Lost}, {9, 0, LiveOpsEventState::Missed}};
  theirs.FinishedTutorials = {LiveOpsEventType::postcard};
  sync->SetValue(LiveOpsSubControllerCommonProgress::kCommonProgressKey, theirs);
  std::int32_t fromSync = 0;
  bool finishCurrent = false;
  // 9 is passed as the current event and is already finished over there, so finishCurrent is set;
  // 12 is the other side's current event, handed back.
  EXPECT_TRUE(local.MergeProgressFromSync(*sync, 9, fromSync, finishCurrent));
  EXPECT_EQ(fromSync, 12);
  EXPECT_TRUE(finishCurrent);
  const auto states = [&] {
    std::vector<LiveOpsEventState> list;
    // Idle works as no filter here and returns all the entries.
    for (const auto& entry : local.GetFinishedEvents(LiveOpsEventState::Idle)) list.push_back(entry.State);
    return list;
  };
  EXPECT_THAT(states(), ElementsAre(LiveOpsEventState::Won, LiveOpsEventState::Won, LiveOpsEventState::Missed));
  EXPECT_EQ(local.GetFinishedEvents(LiveOpsEventState::Won).size(), 2u);
  EXPECT_TRUE(local.IsTutorialCompleted(LiveOpsEventType::postcard));
  EXPECT_TRUE(local.HasNotMissedFinishedEvent());
}

}  // namespace
}  // namespace tessaly::test
