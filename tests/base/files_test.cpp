/*
 * Checks files, mappings and path building in a real temporary folder, with faults injected where
 * a disk would fail. The rule behind ReplaceFile is that a path holds either all of the old
 * content or all of the new, even when the process dies halfway, and that a mapping made earlier
 * keeps what it showed.
 */
#include "base/files.h"

#include <gmock/gmock.h>

#include "base/safe_path.h"
#include "support/base/file_faults.h"
#include "support/base/temp_folder.h"

namespace tessaly::base {
namespace {

using testing::ElementsAre;

// Create, write, flush and rename.
constexpr int kReplacementSteps = 4;

TEST(Files, AreWrittenListedAndRemoved) {
  const test::TempFolder folder;
  ReplaceFile(folder / "sub/a", "one");
  OutputFile(folder / "sub/a", OutputFile::Mode::Append).Write(AsBytes("two"));
  WriteFile(folder / "b", "");
  EXPECT_EQ(ReadTextFile(folder / "sub/a"), "onetwo");
  // An empty file gives empty bytes, while a folder gives no value at all.
  EXPECT_EQ(TryReadFile(folder / "b"), Bytes());
  EXPECT_FALSE(TryReadFile(folder / "sub"));
  EXPECT_THAT(ListFiles(folder.Path()), ElementsAre(folder / "b"));
  EXPECT_THAT(ListFiles(folder.Path(), Depth::Recursive), ElementsAre(folder / "b", folder / "sub/a"));
  EXPECT_GT(FreeSpace(folder / "not/yet"), 0);
  // "b" is a file, so no folder can be made below it.
  EXPECT_THROW(CreateFolders(folder / "b/c"), FileError);
  EXPECT_TRUE(RemoveFolder(folder / "sub"));
  EXPECT_FALSE(RemoveFile(folder / "sub/a"));
  EXPECT_THAT(ListFiles(folder / "sub"), ElementsAre());
}

TEST(Files, AnInterruptedReplacementKeepsTheOldContent) {
  const test::TempFolder folder;
  const Path path = folder / "save";
  WriteFile(path, "old");
  test::FileFaults faults;
  for (int step = 1; step <= kReplacementSteps; ++step) {
    faults.FailAt(step);
    EXPECT_THROW(ReplaceFile(path, "new"), FileError);
    // A failed replacement clears away its unfinished file. This also shows, from the second pass
    // on, that nothing is left of the child killed in the pass before.
    EXPECT_THAT(ListFiles(folder.Path()), ElementsAre(path));
    // The kill hits a child process, and the parent then looks at what is on the disk.
    EXPECT_EXIT((faults.KillAt(step), ReplaceFile(path, "new")), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadTextFile(path), "old");
  }
  ReplaceFile(path, "new");
  EXPECT_EQ(ReadTextFile(path), "new");
  EXPECT_THAT(ListFiles(folder.Path()), ElementsAre(path));
}

TEST(Files, AreMappedWholeAndKeepWhatTheyHeldWhenReplaced) {
  const test::TempFolder folder;
  WriteFile(folder / "words", "mapped");
  WriteFile(folder / "empty", "");
  const MappedFile file(folder / "words");
  EXPECT_EQ(AsText(file.View()), "mapped");
  EXPECT_TRUE(MappedFile(folder / "empty").View().empty());
  ReplaceFile(folder / "words", "replaced");
  // The new file takes over the name only; the mapping still belongs to the old one.
  EXPECT_EQ(AsText(file.View()), "mapped");
  // Pages given back are read again from the file that was mapped.
  file.ReleasePages();
  EXPECT_EQ(AsText(file.View()), "mapped");
  MappedFile(folder / "empty").ReleasePages();
  try {
    MappedFile missing(folder / "missing");
    ADD_FAILURE() << "a missing file was mapped";
  } catch (const FileError& error) {
    EXPECT_TRUE(error.IsNotFound());
  }
  // The hook returns the error to report, or 0 to let the operation go ahead.
  SetFileFaultHook([](FileOperation operation, const Path&) { return operation == FileOperation::Read ? EIO : 0; });
  EXPECT_THROW(MappedFile(folder / "words"), FileError);
  // The hook outlives the test unless it is taken out, and later reads would fail.
  SetFileFaultHook({});
}

TEST(SafePath, StaysBelowItsRoot) {
  // Two dots at the start of a longer name are no step upwards.
  EXPECT_EQ(SafePath("/root", "a/..b.c"), Path("/root/a/..b.c"));
  for (const char* bad : {"", "/etc", "..", "a/../../b", "./a", "a//b", "a/", "..\\a", "a\nb"}) {
    EXPECT_FALSE(SafePath("/root", bad)) << bad;
  }
  // The explicit length keeps the zero byte in the text; a plain literal would end at "..".
  EXPECT_FALSE(SafePath("/root", std::string_view("..\0a", 4)));
}

}  // namespace
}  // namespace tessaly::base
