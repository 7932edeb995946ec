#include "storage/local_storage/player_settings_copies.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/json.h"
#include "core/data/player_prefs_data_provider.h"
#include "core/json/json_provider.h"
#include "engine/device/device.h"
#include "support/storage/storage_test.h"

namespace tessaly::storage {
namespace {

namespace Settings = engine::PlayerSettings;

struct Progress {
  int days = 0;
  std::string month;

  void Describe(base::Fields& fields) {
    fields.Optional("days", days);
    fields.Optional("month", month);
  }
  bool operator==(const Progress&) const = default;
};

class PlayerSettingsCopiesTest : public test::StorageTest {
 protected:
  PlayerSettingsCopiesTest() { Settings::UseKeeper(std::make_unique<PlayerSettingsCopies>()); }

  static base::Path Folder() { return engine::Device::DataFolder(); }
  static base::Path Copy(int number) { return Folder() / ("settings.json_back0" + std::to_string(number)); }

  /// Saves, and waits for the copy to be on the disk.
  void Store(int days) {
    _store.SetValue("Progress", Progress{days, "5_2024"});
    Settings::Set("Counter", std::to_string(days));
    Settings::Save();
  }

  /// The next run, as the game starts it.
  void Relaunch() {
    Restart();
    Settings::UseKeeper(std::make_unique<PlayerSettingsCopies>());
  }

  /// The text as a version that wrote no check of it.
  static std::string WithoutCheck(const std::string& text) { return text.substr(0, text.rfind('}') + 1); }

  Progress Read() { return _store.GetValue<std::optional<Progress>>("Progress").value_or(Progress{}); }

  std::vector<std::string> SettingsReports() {
    std::vector<std::string> found;
    for (const base::Value& report : Reports()) {
      const base::Value* source = report.Find("source");
      if (!source || !source->AsText().ends_with("settings.json")) continue;
      const base::Value* message = report.Find("message");
      found.push_back(report.At("reason").AsText() + (message ? " " + message->AsText() : ""));
    }
    return found;
  }

  core::PlayerPrefsDataProvider _store{std::make_shared<core::DotNetJsonProvider>()};
};

TEST_F(PlayerSettingsCopiesTest, AreARingOfWholeCopies) {
  for (int days = 1; days <= 4; ++days) Store(days);
  // Four saves with three copies kept: 01, 02 and 03, the latest.
  EXPECT_FALSE(base::FileExists(Copy(0)));
  EXPECT_FALSE(base::FileExists(Folder() / "settings.json"));
  EXPECT_EQ(Settings::FromText(base::ReadTextFile(Copy(3))).at("Counter"), "4");
  EXPECT_EQ(Settings::FromText(base::ReadTextFile(Copy(1))).at("Counter"), "2");

  Relaunch();
  EXPECT_EQ(Read(), (Progress{4, "5_2024"}));
  EXPECT_THAT(SettingsReports(), testing::IsEmpty());
}

TEST_F(PlayerSettingsCopiesTest, ASingleFileOfAnOlderVersionReadsTheSame) {
  const std::string older = R"({"Counter":"7","Progress":"{\"days\":7,\"month\":\"5_2024\"}"})";
  base::WriteFile(Folder() / "settings.json", older);
  Relaunch();
  EXPECT_EQ(Read(), (Progress{7, "5_2024"}));
  EXPECT_EQ(base::ReadTextFile(Copy(0)), older);
  Store(8);
  EXPECT_EQ(Settings::FromText(base::ReadTextFile(Copy(1))).at("Counter"), "8");
  EXPECT_THAT(SettingsReports(), testing::IsEmpty());
}

TEST_F(PlayerSettingsCopiesTest, ALatestCopyCutShortGivesWayToTheOneBefore) {
  const struct {
    const char* name;
    std::size_t (*keep)(std::size_t whole);
    const char* report;
  } cases[] = {
      {"cut in half", [](std::size_t whole) { return whole / 2; }, "restore_backup_success main failure: None  | "},
      {"emptied", [](std::size_t) { return std::size_t{0}; }, "restore_backup_success main failure: FileIsEmpty  | "},
  };
  for (const auto& [name, keep, report] : cases) {
    SCOPED_TRACE(name);
    for (int number = 0; number <= 3; ++number) base::RemoveFile(Copy(number));
    Relaunch();
    Store(1);
    Store(2);
    const std::string whole = base::ReadTextFile(Copy(1));
    base::WriteFile(Copy(1), whole.substr(0, keep(whole.size())));
    test::ClearAnalyticsEvents();

    Relaunch();
    EXPECT_EQ(Read(), (Progress{1, "5_2024"}));
    EXPECT_EQ(Settings::Get("Counter"), "1");
    EXPECT_THAT(SettingsReports(), testing::Contains(report).Times(1));
    // The sound state is written again, so the damage is found once.
    const std::size_t reported = SettingsReports().size();
    Relaunch();
    Relaunch();
    EXPECT_EQ(Settings::Get("Counter"), "1");
    EXPECT_EQ(SettingsReports().size(), reported);
    EXPECT_EQ(Settings::FromText(base::ReadTextFile(Copy(2))).at("Counter"), "1");
  }
}

TEST_F(PlayerSettingsCopiesTest, ACopyWithOneByteChangedGivesWayToTheOneBeforeOnce) {
  const struct {
    const char* name;
    const char* from;
    const char* to;
    const char* setAside;
  } cases[] = {
      {"an entry's name", "\"Progress\"", "\"Prugress\"", "Prugress"},
      {"a field's name", "\\\"days\\\"", "\\\"dayz\\\"", "Progress"},
      {"a value", "\"Counter\":\"2\"", "\"Counter\":\"7\"", "Counter"},
      {"the check", nullptr, nullptr, "Counter"},
  };
  for (const auto& [name, from, to, setAside] : cases) {
    SCOPED_TRACE(name);
    for (int number = 0; number <= 3; ++number) base::RemoveFile(Copy(number));
    base::RemoveFile(Folder() / "settings.set_aside.json");
    Relaunch();
    Store(1);
    Store(2);
    std::string latest = base::ReadTextFile(Copy(1));
    if (from) {
      ASSERT_NE(latest.find(from), std::string::npos);
      latest.replace(latest.find(from), std::string_view(from).size(), to);
    } else {
      latest.back() = latest.back() == ' ' ? '\t' : ' ';
    }
    base::WriteFile(Copy(1), latest);
    test::ClearAnalyticsEvents();

    Relaunch();
    EXPECT_EQ(Read(), (Progress{1, "5_2024"}));
    EXPECT_EQ(Settings::Get("Counter"), "1");
    EXPECT_FALSE(Settings::Has("Prugress"));
    EXPECT_THAT(SettingsReports(),
                testing::ElementsAre("deserialization_failure", "restore_backup_success main failure: None  | "));
    // Kept apart where the damaged copy differs from the one read.
    const base::Value kept = base::ParseJson(base::ReadTextFile(Folder() / "settings.set_aside.json"));
    EXPECT_EQ(kept.At(setAside).AsList().at(0).AsText(), Settings::FromText(latest).at(setAside));
    // The sound state is written again, so the damage is found once.
    Relaunch();
    Relaunch();
    EXPECT_EQ(Read(), (Progress{1, "5_2024"}));
    EXPECT_THAT(SettingsReports(), testing::SizeIs(2));
  }
}

TEST_F(PlayerSettingsCopiesTest, ACheckedCopyReadsAsPlainJson) {
  Store(5);
  // What a reader that knows nothing of the check does with the text.
  const base::Value stored = base::ParseJson(base::ReadTextFile(Copy(0)));
  EXPECT_EQ(stored.At("Counter").AsText(), "5");
  EXPECT_EQ(stored.AsMap().size(), 2u);
  // And a copy that such a reader wrote after it reads unchecked.
  Store(6);
  base::WriteFile(Copy(1), WithoutCheck(base::ReadTextFile(Copy(1))));
  Relaunch();
  EXPECT_EQ(Read(), (Progress{6, "5_2024"}));
  EXPECT_TRUE(Settings::MayHaveLost("Absent"));
  EXPECT_THAT(SettingsReports(), testing::IsEmpty());
}

// An entry that its owner never removes, missing from a copy that an older version wrote without a check, is taken
// from the copy before; missing from a checked copy, or removed in this run, it was removed on purpose.
TEST_F(PlayerSettingsCopiesTest, AKeptEntryMissingFromAnUncheckedCopyIsTakenFromTheOneBefore) {
  const auto readKept = [&] { return _store.GetKeptValue<std::optional<Progress>>("Progress"); };
  Store(1);
  Store(2);
  std::string latest = WithoutCheck(base::ReadTextFile(Copy(1)));
  latest.replace(latest.find("\"Progress\""), 10, "\"Prugress\"");
  base::WriteFile(Copy(1), latest);
  Relaunch();
  EXPECT_TRUE(Settings::MayHaveLost("Progress"));
  EXPECT_EQ(readKept(), (Progress{1, "5_2024"}));
  EXPECT_EQ(Settings::Get("Counter"), "2");
  EXPECT_THAT(
      SettingsReports(),
      testing::ElementsAre("entry_set_aside key: Progress | an older copy read | missing from the latest copy"));
  Relaunch();
  EXPECT_EQ(readKept(), (Progress{1, "5_2024"}));
  EXPECT_THAT(SettingsReports(), testing::SizeIs(1));

  // Removed in this run, and in a checked copy.
  _store.Delete("Progress");
  EXPECT_EQ(readKept(), std::nullopt);
  Settings::Save();
  Relaunch();
  EXPECT_FALSE(Settings::MayHaveLost("Progress"));
  EXPECT_EQ(readKept(), std::nullopt);
  EXPECT_THAT(SettingsReports(), testing::SizeIs(1));
}

TEST_F(PlayerSettingsCopiesTest, ADamagedEntryIsSetAsideForTheLatestOlderOneThatReads) {
  Store(1);
  Store(2);
  Store(3);
  // One character of the latest copy's entry, so that the file still reads and the entry does not, in copies of an
  // older version, which carry no check.
  std::string latest = WithoutCheck(base::ReadTextFile(Copy(2)));
  latest.replace(latest.find("{\\\"days\\\":3"), 1, "[");
  base::WriteFile(Copy(2), latest);
  base::WriteFile(Copy(1), base::ReadTextFile(Copy(2)));
  test::ClearAnalyticsEvents();

  Relaunch();
  EXPECT_EQ(Read(), (Progress{1, "5_2024"}));
  EXPECT_EQ(Read(), (Progress{1, "5_2024"}));
  EXPECT_EQ(Settings::Get("Counter"), "3");
  EXPECT_THAT(SettingsReports(),
              testing::ElementsAre(testing::StartsWith("entry_set_aside key: Progress | an older copy read | ")));
  const base::Value setAside = base::ParseJson(base::ReadTextFile(Folder() / "settings.set_aside.json"));
  EXPECT_EQ(setAside.At("Progress").AsList().at(0).AsText(), Settings::FromText(latest).at("Progress"));

  Settings::Save();
  Relaunch();
  EXPECT_EQ(Read(), (Progress{1, "5_2024"}));
  EXPECT_THAT(SettingsReports(), testing::SizeIs(1));
}

TEST_F(PlayerSettingsCopiesTest, ADamagedEntryWithoutAnOlderOneIsSetAsideWhenReplaced) {
  base::WriteFile(Folder() / "settings.json", R"({"Progress":"{\"days\":[7","Other":"[1"})");
  Relaunch();
  EXPECT_THROW(Read(), base::FormatError);
  EXPECT_THROW(Read(), base::FormatError);
  // A reader that tries another type, and uses the entry, keeps it.
  EXPECT_THROW(_store.GetValue<std::optional<Progress>>("Other"), base::FormatError);
  EXPECT_EQ(_store.GetValue<std::string>("Other"), "[1");
  EXPECT_THAT(SettingsReports(), testing::IsEmpty());

  Store(1);
  _store.Delete("Other");
  EXPECT_EQ(Read(), (Progress{1, "5_2024"}));
  EXPECT_THAT(SettingsReports(),
              testing::ElementsAre(testing::StartsWith("entry_set_aside key: Progress | no older copy | ")));
  const base::Value setAside = base::ParseJson(base::ReadTextFile(Folder() / "settings.set_aside.json"));
  EXPECT_EQ(base::ToJson(setAside), R"({"Progress":["{\"days\":[7"]})");
}

}  // namespace
}  // namespace tessaly::storage
