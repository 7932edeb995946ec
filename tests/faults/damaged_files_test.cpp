#include <gmock/gmock.h>

#include "awards/core/awards_manager.h"
#include "base/format.h"
#include "base/random.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "daily_challenge/data/daily_challenge_data_controller.h"
#include "daily_challenge/data/daily_dates.h"
#include "engine/device/device.h"
#include "engine/device/player_settings.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/model/live_ops_event.h"
#include "shell/features/i_daily_challenge_facade.h"
#include "storage/local_storage/backups.h"
#include "support/app/feature_controllers.h"
#include "support/faults/fault_test.h"
#include "support/platform/analytics_events.h"

namespace tessaly::test {
namespace {

class DamagedFiles : public FaultTest {
 protected:
  /// Leaves the data of a player who has won a level and an award, and is in the middle of a match.
  void SetUp() override {
    // The asset cache logs a file of its own that it cannot parse.
    AllowError("The text is not JSON");
    BootToMenu();
    Service<awards::AwardsManager>().ClaimAward({1001, awards::AwardType::Event, /*isSyncRequired=*/true});
    // Every feature has started, installed its packages and written its records; two keep a won level.
    RunUntil([] { return FeaturesHaveRead() && TryLiveOps()->CurrentEvent()->CanShowFullUi(); }, 30);
    liveops::LiveOpsEvent& event = *TryLiveOps()->CurrentEvent();
    event.SetLevelComplete(event.GetAllLevels()->front().LevelId);
    Service<shell::IDailyChallengeFacade>().DailyChallengeController()->DataController()->UpdateProgressForDay(
        daily_challenge::DailyChallengeTimeManager::Today(), 1);
    RunSeconds(3);
    PlayUntil([] { return Standing::Read().finished == 2 && Standing::Read().round >= 3; });
    Restart();
    CopyDataTo(_used.Path());
  }

  /// Relative to the data folder. The sample is the profile and the match, with their backups, and the copies of the
  /// settings that hold the daily challenge's and the live-ops events' progress; the full run takes every feature's
  /// files too.
  std::vector<base::Path> Files() const {
    std::vector<base::Path> files;
    for (const base::Path& file : base::ListFiles(_used.Path(), base::Depth::Recursive)) {
      const std::string name = file.filename();
      if (IsFullRun() || name.starts_with("game_profile") || name.starts_with("match_profile") ||
          IsSettingsCopy(file)) {
        files.push_back(file.lexically_relative(_used.Path()));
      }
    }
    return files;
  }

  static bool IsSettingsCopy(const base::Path& file) {
    return file.filename().native().starts_with("settings.json_back");
  }

  /// The latest of the copies that `file` belongs to; `file` itself when it is no copy of a ring.
  base::Path LatestCopyOf(const base::Path& file) const {
    const std::string name = file.filename();
    if (!storage::Backups::LooksLikeBackup(name)) return file;
    const auto path = storage::PathData::Create(_used / file.parent_path() / name.substr(0, name.rfind("_back")));
    std::vector<base::Path> misnamed;
    const storage::SortedBackups copies(storage::Backups::FindBackups(path), misnamed);
    return copies.Value().back().lexically_relative(_used.Path());
  }

  /// Empty when the used data folder has no settings.
  base::Path LatestSettingsCopy() const {
    const std::vector<base::Path> files = Files();
    const auto settings = std::ranges::find_if(files, [](const base::Path& file) { return IsSettingsCopy(file); });
    return settings == files.end() ? base::Path() : LatestCopyOf(*settings);
  }

  /// What the last good copy of `file` gives, `intact` being the start with the whole file: the copy before it for
  /// the latest copy of a ring, the latest for an older copy, and nothing for a file without copies.
  Standing LastGood(const base::Path& file, const Standing& intact) {
    return LatestCopyOf(file) == file ? BootWith(file, std::nullopt) : intact;
  }

  /// Nor does one file hold the only copy of the features' progress: the daily star and the live-ops level that the
  /// player won. -1 is a feature that has not read its record.
  static void ExpectFeaturesKept(const Standing& standing) {
    EXPECT_NE(standing.dailyDays, 0) << standing;
    EXPECT_NE(standing.liveOpsLevels, 0) << standing;
  }

  /// Boots with that content in the file, or without the file.
  Standing BootWith(const base::Path& file, const std::optional<base::Bytes>& content) {
    ResetTo(_used.Path());
    const base::Path path = engine::Device::DataFolder() / file;
    if (content) {
      base::WriteFile(path, *content);
    } else {
      base::RemoveFile(path);
    }
    Boot();
    // The features read their records after the menu; a damaged package may keep an event from ever being read.
    for (double waited = 0; !FeaturesHaveRead() && waited < 10; waited += 0.25) RunSeconds(0.25);
    return Standing::Read();
  }

  void PlayOn() {
    const Standing start = Standing::Read();
    PlayUntil([&] { return Standing::Read().round >= start.round + 2 || Standing::Read().finished != start.finished; });
  }

  /// `pickSizes` gives the lengths to cut the file to, from its whole length.
  void ExpectCutsGiveWay(const std::function<std::vector<std::size_t>(std::size_t)>& pickSizes) {
    for (const base::Path& file : Files()) {
      const base::Bytes whole = base::ReadFile(_used / file);
      const Standing intact = BootWith(file, whole);
      const Standing fromBackup = LastGood(file, intact);
      ExpectFeaturesKept(fromBackup);
      for (const std::size_t size : pickSizes(whole.size())) {
        SCOPED_TRACE(base::Format("{0} cut to {1} of {2} bytes", file.string(), size, whole.size()));
        const Standing found = BootWith(file, base::Bytes(whole.begin(), whole.begin() + std::min(size, whole.size())));
        // Never a mixture of the two, and never nothing.
        EXPECT_TRUE(found == fromBackup || found == intact) << found << '\n' << fromBackup << '\n' << intact;
        // No one file holds the only copy of these.
        EXPECT_GE(found.won, 1);
        EXPECT_GT(found.round, 0);
        ExpectFeaturesKept(found);
        PlayOn();
        ReportCount("files truncated or emptied", 1);
      }
    }
    ReportCount("files in the used data folder", Files().size());
  }

  TempFolder _used;
};

TEST_F(DamagedFiles, AFileThatIsCutShortOrEmptyGivesWayToItsBackup) {
  ExpectCutsGiveWay([](std::size_t whole) {
    std::vector<std::size_t> sizes = {whole / 2};
    if (IsFullRun()) sizes.insert(sizes.end(), {0, 1, whole / 4, whole - 1});
    return sizes;
  });
}

// One character of a feature's entry changed, so that the settings still read and the entry does not: the entry of
// the copy before reads in its place, and one report tells what was set aside.
TEST_F(DamagedFiles, AFeatureEntryThatDoesNotReadGivesWayToTheCopyBefore) {
  const base::Path file = LatestSettingsCopy();
  ASSERT_FALSE(file.empty());
  const Standing fromBackup = BootWith(file, std::nullopt);
  const engine::PlayerSettings::Entries whole = engine::PlayerSettings::FromText(base::ReadTextFile(_used / file));
  for (const auto& [key, text] : whole) {
    // The progress that a start reads: the daily challenge's, the live-ops module's and the current event's.
    const bool isCurrentEvent = key.ends_with("LiveOpsProgress_" + std::to_string(fromBackup.liveOpsEvent));
    const bool isProgress = key == "DailyChallenge_Data" || key == "LiveOps.CommonProgress" || isCurrentEvent;
    if (!isProgress) continue;
    SCOPED_TRACE(key);
    engine::PlayerSettings::Entries damaged = whole;
    damaged[key].front() = '[';
    const Standing found = BootWith(file, base::ToBytes(engine::PlayerSettings::ToText(damaged)));
    EXPECT_EQ(found, fromBackup) << found << '\n' << fromBackup;
    ExpectFeaturesKept(found);
    std::vector<std::string> setAside;
    // The used data folder holds none.
    for (const AnalyticsEvent& report : HandledExceptions()) {
      if (report["reason"] == "entry_set_aside") setAside.push_back(report["message"]);
    }
    EXPECT_THAT(setAside, testing::ElementsAre(testing::StartsWith("key: " + key + " | an older copy read | ")));
    PlayOn();
    ReportCount("feature entries damaged", 1);
  }
}

// One letter of a name in the latest copy of the settings: an entry's, or a field's inside a feature's record. Both in
// a copy as this version writes it, with a check of its text, and in one as the version before wrote it, without.
// The next start reads the progress of the copy before, keeps it over two more launches, and reports it once.
TEST_F(DamagedFiles, AChangedNameInTheSettingsGivesWayToTheCopyBefore) {
  const base::Path file = LatestSettingsCopy();
  ASSERT_FALSE(file.empty());
  const Standing fromBackup = BootWith(file, std::nullopt);
  ExpectFeaturesKept(fromBackup);
  const std::string checked = base::ReadTextFile(_used / file);
  const std::string unchecked = checked.substr(0, checked.rfind('}') + 1);
  ASSERT_NE(checked, unchecked);
  std::string mapKey;
  for (const auto& [key, text] : engine::PlayerSettings::FromText(checked)) {
    if (key.starts_with("MapProgress") && key.ends_with("_" + std::to_string(fromBackup.liveOpsEvent))) mapKey = key;
  }
  ASSERT_FALSE(mapKey.empty());
  // The entry, and the name in it that changes: a field's is the first in the entry, the won level's state, or the
  // last, the days of the month with the star.
  const struct {
    std::string key;
    std::string name;
    bool isLast = false;
  } cases[] = {
      {"DailyChallenge_Data", "\"DailyChallenge_Data\""},
      {mapKey, '"' + mapKey + '"'},
      {"LiveOps.CommonProgress", "\"LiveOps.CommonProgress\""},
      {"DailyChallenge_Data", "\\\"Months\\\""},
      {"DailyChallenge_Data", "\\\"_days\\\"", true},
      {mapKey, "\\\"Levels\\\""},
      {mapKey, "\\\"State\\\""},
  };
  for (const std::string& written : {checked, unchecked}) {
    for (const auto& [key, name, isLast] : cases) {
      SCOPED_TRACE(key + ", " + name + (written == checked ? ", checked" : ", unchecked"));
      std::string damaged = written;
      const std::size_t entry = damaged.find('"' + key + '"');
      // Within the entry's text, inner quotes are escaped.
      const std::size_t end = damaged.find("\",\"", entry + 1);
      const std::size_t at = isLast ? damaged.rfind(name, end) : damaged.find(name, entry);
      ASSERT_TRUE(entry != std::string::npos && at != std::string::npos && at >= entry && at < end);
      char& letter = damaged[at + name.find_first_not_of("\\\"_") + 1];
      letter = letter == 'x' ? 'y' : 'x';
      std::vector<std::string> reports;
      const auto takeReports = [&reports] {
        for (const AnalyticsEvent& report : HandledExceptions()) {
          if (report["source"].ends_with("settings.json")) reports.push_back(report["reason"]);
        }
        ClearAnalyticsEvents();
      };
      EXPECT_EQ(BootWith(file, base::ToBytes(damaged)), fromBackup);
      takeReports();
      for (int launch = 0; launch < 2; ++launch) {
        Restart();
        Boot();
        for (double waited = 0; !FeaturesHaveRead() && waited < 10; waited += 0.25) RunSeconds(0.25);
        EXPECT_EQ(Standing::Read(), fromBackup) << "launch " << launch + 2;
        takeReports();
      }
      if (written == checked) {
        EXPECT_THAT(reports, testing::ElementsAre("deserialization_failure", "restore_backup_success"));
      } else {
        EXPECT_THAT(reports, testing::ElementsAre("entry_set_aside"));
      }
      ReportCount("names changed in the settings", 1);
    }
  }
}

/// The parameter seeds the lengths.
class CutFiles : public DamagedFiles, public testing::WithParamInterface<int> {};

TEST_P(CutFiles, GiveWayToTheirBackupsAtAnyLength) {
  base::Random dice(GetParam());
  ExpectCutsGiveWay([&](std::size_t whole) {
    std::vector<std::size_t> sizes(IsFullRun() ? 3 : 1);
    for (std::size_t& size : sizes) size = whole == 0 ? 0 : dice.Next(static_cast<int>(whole));
    return sizes;
  });
}

INSTANTIATE_TEST_SUITE_P(Seeds, CutFiles, Seeds(IsFullRun() ? 6 : 1));

/// The parameter seeds the choice of bits.
class FlippedBits : public DamagedFiles, public testing::WithParamInterface<int> {};

// The formats have no checksum, so a flipped bit may well read as another number. It must not stop the game.
TEST_P(FlippedBits, TheGameStartsAndPlaysOn) {
  base::Random dice(GetParam());
  for (const base::Path& file : Files()) {
    const base::Bytes whole = base::ReadFile(_used / file);
    const bool isSave = *file.begin() == "save";
    for (int flips = !IsFullRun() ? 1 : isSave ? 12 : 3; flips > 0 && !whole.empty(); --flips) {
      const int bit = dice.Next(8 * whole.size());
      SCOPED_TRACE(base::Format("{0}, bit {1} of byte {2}", file.string(), bit % 8, bit / 8));
      base::Bytes damaged = whole;
      damaged[bit / 8] ^= 1 << bit % 8;
      EXPECT_NO_THROW({
        BootWith(file, damaged);
        PlayOn();
      });
      ReportCount("bits flipped", 1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FlippedBits, Seeds(IsFullRun() ? 6 : 1));

}  // namespace
}  // namespace tessaly::test
