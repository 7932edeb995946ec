/*
 * Checks how saves rotate through numbered copies of one file and survive kills, full disks and
 * failed deletes. Save and Load go through the storage's IO, while Put and the folder listing work
 * on the files directly, so tests can plant files and see what is left. FileFaults makes a chosen
 * change on disk fail or kill the process, and failures are read back as reports.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/format.h"
#include "base/strings.h"
#include "storage/local_storage/io.h"
#include "storage/local_storage/local_storage_log.h"
#include "storage/local_storage/migration.h"
#include "support/base/file_faults.h"
#include "support/storage/storage_test.h"

namespace tessaly::storage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class BackupRing : public test::StorageTest {
 protected:
  base::Path File() const { return SaveFolder() / _name; }
  WriteResult Save(std::string_view text) { return Storage().IO().Write(File(), base::AsBytes(text)); }
  std::string Load() { return std::string(base::AsText(Storage().IO().Read(File()).Bytes)); }

  void Put(std::string_view suffix, std::string_view text) {
    base::CreateFolders(SaveFolder());
    base::WriteFile(File().concat(suffix), text);
  }

  /// What follows the logical name in each file's name.
  std::string Suffixes() const {
    return base::Join(base::ListFiles(SaveFolder()), " ",
                      [&](const base::Path& file) { return file.filename().string().substr(_name.size()); });
  }

  /// Saves in a process that is killed just before the `step`th change on disk. False when the save needs fewer.
  bool SaveAndDieAt(int step, std::string_view text) {
    // A lock that a worker holds now would never be released in the child.
    base::WaitForAllTasks();
    const pid_t child = fork();
    if (child == 0) {
      test::FileFaults faults;
      faults.KillAt(step);
      // _exit skips destructors and exit handlers, so the child runs none of the clean-up that
      // belongs to the parent.
      _exit(Save(text).IsSuccess ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A save that returned a failure exits with 1, which is neither 0 nor SIGKILL and so fails
    // here.
    EXPECT_TRUE(status == 0 || WTERMSIG(status) == SIGKILL);
    return status != 0;
  }

  /// Neither a pattern nor a format.
  const std::string _name = "s?ve{0}";
};

TEST_F(BackupRing, CyclesOverOneMoreNameThanItKeeps) {
  // Two backups and the latest make three files over four names. The fourth save takes _back03 and
  // drops _back00, the fifth takes _back00 again and drops _back01, so the unused name follows the
  // newest copy.
  for (const char* expected : {"_back00", "_back00 _back01", "_back00 _back01 _back02", "_back01 _back02 _back03",
                               "_back00 _back02 _back03", "_back00 _back01 _back03"}) {
    ASSERT_TRUE(Save(expected).IsSuccess);
    EXPECT_EQ(Suffixes(), expected);
    EXPECT_EQ(Load(), expected);
  }
  // 0 and 10 backups are taken as given; 11 and -1 end with three copies, as by default. Thirteen
  // saves are enough to fill the largest ring, of 11.
  for (const auto& [backups, copies] : {std::pair(0, 1), {10, 11}, {11, 3}, {-1, 3}}) {
    base::RemoveFolder(SaveFolder());
    Reopen(backups);
    for (int i = 0; i < 13; ++i) Save("x");
    EXPECT_EQ(base::ListFiles(SaveFolder()).size(), copies);
  }
}

TEST_F(BackupRing, AKillAtAnyStepLeavesTheLastSaveOrTheNewOne) {
  for (const int backups : {0, 1, 2}) {
    Reopen(backups);
    // With two backups there are four names and up to seven earlier saves, so the kill meets a
    // ring that is empty, filling, full and wrapped round.
    for (int saves = 0; saves <= 2 * backups + 3; ++saves) {
      bool wasKilled = true;
      for (int step = 1; wasKilled; ++step) {
        SCOPED_TRACE(base::Format("{0} backups, {1} saves, step {2}", backups, saves, step));
        base::RemoveFolder(SaveFolder());
        for (int i = 1; i <= saves; ++i) Save(i == saves ? "last" : "older");
        wasKilled = SaveAndDieAt(step, "new");
        // The loop ends at the first step the save outlives. That must be past 5, so a save that
        // made fewer than five changes on disk would fail here.
        ASSERT_TRUE(wasKilled || step > 5);

        Reopen(backups);
        EXPECT_THAT(Load(), testing::AnyOf("new", !wasKilled ? "new" : saves == 0 ? "" : "last"));
        // Enough saves to use every name once; afterwards no half-written or surplus file may
        // remain.
        for (int i = 0; i < backups + 2; ++i) {
          Save(std::to_string(i));
          ASSERT_EQ(Load(), std::to_string(i));
        }
        EXPECT_EQ(base::ListFiles(SaveFolder()).size(), backups + 1);
      }
    }
  }
}

TEST_F(BackupRing, ACopyThatRefusesDeletionDoesNotMisorderTheRing) {
  for (int i = 0; i < 4; ++i) Save("older");
  test::FileFaults faults;
  // The fourth change is the removal of an old copy, as the report's reason shows; the save counts
  // as a success all the same.
  faults.FailAt(4, EBUSY);
  EXPECT_TRUE(Save("new").IsSuccess);
  EXPECT_EQ(Load(), "new");
  EXPECT_THAT(Reasons(), ElementsAre("delete_failure"));
}

TEST_F(BackupRing, TrimsSurplusCopiesAndLeavesMisnamedOnesAlone) {
  Put("_backup", "stray");
  Put("", "legacy");
  EXPECT_FALSE(Storage().IO().IsExists(File()));
  for (int id = 0; id < 5; ++id) Put("_back0" + std::to_string(id), std::to_string(id));
  // The highest number is the newest here. Loading also trims: five copies become three, while the
  // bare name and _backup stay.
  EXPECT_EQ(Load(), "4");
  EXPECT_EQ(Suffixes(), " _back02 _back03 _back04 _backup");
  EXPECT_EQ(Reports().at(0).At("source"), "save/s?ve{0}_backup");

  for (int i = 0; i < 30; ++i) Load();
  EXPECT_EQ(Reasons(), std::vector<std::string>(20, "incorrect_backup_naming_failure"));

  Put(".tmp", "half");
  Storage().IO().DeleteFileWithBackups(File());
  // Numbered, temporary and misnamed copies go; the file with the bare name stays.
  EXPECT_THAT(base::ListFiles(SaveFolder()), ElementsAre(File()));
}

TEST_F(BackupRing, QueuedOperationsRunInOrder) {
  IO& io = Storage().IO();
  for (int i = 0; i < 10; ++i) io.WriteAsync(File(), base::ToBytes(std::to_string(i)));
  const auto read = io.ReadAsync(File());
  io.WriteAsync(File(), base::ToBytes("deleted"));
  io.DeleteFileWithBackups(File());
  // The read stands after ten writes and before the eleventh, so it gives "9".
  EXPECT_EQ(base::AsText(read.Get().Bytes), "9");
  EXPECT_EQ(Suffixes(), "");

  io.WriteAsync(File(), base::ToBytes("at exit"));
  Reopen();
  EXPECT_EQ(Load(), "at exit");
}

TEST_F(BackupRing, AFailedWriteKeepsTheCopiesAndThePathUsable) {
  int outOfSpace = 0;
  Storage().IO().AddOutOfDiskSpace([&] { ++outOfSpace; });
  for (int i = 0; i < 3; ++i) Save("kept");
  const std::string large(1536, 'x');
  test::FileFaults faults;

  SetFreeSpace(1024);
  for (int i = 0; i < 2; ++i) {
    faults.FailAt(2, ENOSPC);
    EXPECT_EQ(Save(large).FailureReason, WriteFailureReason::OutOfDiskSpace);
  }
  faults.FailFrom(1, EROFS);
  EXPECT_EQ(Save("read-only").FailureReason, WriteFailureReason::Undefined);
  faults.Heal();
  EXPECT_EQ(Save("").FailureReason, WriteFailureReason::DataIsEmpty);
  base::CancellationToken cancelled;
  cancelled.Cancel();
  EXPECT_EQ(Storage().IO().WriteAsync(File(), {1}, cancelled).Get().FailureReason,
            WriteFailureReason::OperationCanceled);
  EXPECT_EQ(Storage().IO().Write("", base::AsBytes("x")).FailureReason, WriteFailureReason::IncorrectPath);

  EXPECT_EQ(outOfSpace, 2);
  EXPECT_EQ(Suffixes(), "_back00 _back01 _back02");
  EXPECT_EQ(Load(), "kept");
  EXPECT_TRUE(Save("later").IsSuccess);

  const auto reports = Reports();
  // Six failed writes leave four reports: the second lack of space adds none, as the next report
  // is already the read-only one.
  ASSERT_EQ(reports.size(), 4);
  EXPECT_EQ(reports[0].At("message"), "failure: OutOfDiskSpace | available: 1.00 KB | file size: 1.50 KB | ");
  EXPECT_THAT(reports[1].At("message").AsText(), HasSubstr("cannot create _persistentDataPath/save/"));
  EXPECT_EQ(reports[1].At("message").AsText().size(), 128);
  EXPECT_THAT(reports[2].At("message").AsText(), HasSubstr("DataIsEmpty | available: 1.00 KB | file size: undefined"));
}

TEST_F(BackupRing, RemoteConfigurationCanLiftTheCutOfMessages) {
  SetRemoteConfig(R"({"lds_limit_logs":0})");
  const std::string longName(200, 'n');
  // A name alone cannot be migrated, and the report holds all its 200 letters, more than the 128 a
  // message is otherwise cut to.
  Storage().Migration().TryMigrate({longName});
  EXPECT_THAT(Reports().at(0).At("message").AsText(), HasSubstr(longName));
}

TEST_F(BackupRing, AnErrorOutsideTheWriteStillOpensTheGate) {
  test::FileFaults faults;
  faults.FailFrom(1, EROFS);
  // With no save folder yet, the error is thrown and not returned as a result. The path must be
  // released even so, or the later save could not go through.
  EXPECT_THROW(Save("no folder"), base::IoError);
  EXPECT_THROW(Storage().IO().WriteAsync(File(), {1}).Get(), base::IoError);
  faults.Heal();
  EXPECT_TRUE(Save("later").IsSuccess);
}

TEST_F(BackupRing, MigrationKeepsTheNewestFiles) {
  MigrationInfo info{_name, SaveFolder()};
  for (const char* suffix : {".a", ".b", ".c", ".d", ".e"}) {
    Put(suffix, suffix);
    info.FullPathsFromEarlyToLate.push_back(File().concat(suffix));
  }
  const Migration& migration = Storage().Migration();
  EXPECT_TRUE(migration.TryMigrate(info));
  // Only the last three of the list are kept, and the files they came from are gone.
  EXPECT_EQ(Suffixes(), "_back00 _back01 _back02");
  EXPECT_EQ(Load(), ".e");

  EXPECT_FALSE(migration.TryMigrate(info));
  EXPECT_FALSE(migration.TryMigrate({"other", "relative", {File()}}));
  EXPECT_FALSE(migration.TryMigrate({"other", SaveFolder(), {File()}}));
  const auto reports = Reports();
  ASSERT_EQ(reports.size(), 3);
  // The escape is a Cyrillic capital O; a Latin one would not match.
  EXPECT_EQ(reports[0].At("message"),
            "failure: DataAlreadyExists\u041EnDisk | target file name: s?ve{0} | target directory: save | ");
  EXPECT_THAT(reports[1].At("message").AsText(), StartsWith("failure: InvalidMigrationInfo"));
  EXPECT_THAT(reports[2].At("message").AsText(), StartsWith("failure: Undefined"));
}

TEST_F(BackupRing, DebugViewListsCopiesInOrder) {
  for (int i = 0; i < 5; ++i) Save("x");
  Put(".txt", "other");
  const std::string text = LocalStorageLog::LogFilesInfo(SaveFolder(), AnalyticEvents(Disk(nullptr)));
  // After five saves _back00 is the newest, so the ring reads 02, 03, 00 from old to new.
  EXPECT_THAT(text, testing::ContainsRegex("_back02.*_back03.*_back00.*Other Files: .*\\.txt"));
  IO::DebugDeleteAllFiles();
  EXPECT_EQ(Suffixes(), ".txt");
}

}  // namespace
}  // namespace tessaly::storage
