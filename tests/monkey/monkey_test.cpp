/*
 * Runs short monkey sessions and also tests the monkey's own checks. The sessions have to finish
 * without a fault. The other tests cause one fault each time, a locked match, a leftover download
 * or a spoiled package, and expect an error whose text names it, since a check that never fires
 * would let every session pass.
 */
#include "support/monkey/monkey.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "core/utils/application_utils.h"
#include "events/framework/paths/path_files_utils.h"
#include "game/match/game_ui_locker.h"
#include "game_screen/match/game_manager.h"
#include "support/game_screen/match_player.h"
#include "support/monkey/checks.h"
#include "support/monkey/guide.h"

namespace tessaly::test {
namespace {

// The parameter is the seed of the session; Range(1, 6) leaves out its end, so the seeds are 1 to
// 5.
class ShortRun : public Monkey, public testing::WithParamInterface<int> {};

TEST_P(ShortRun, FindsNoFault) {
  Play(MonkeySession::Of(GetParam()), 300);
  // A session that never got as far as playing a word would find no fault either, so at least one
  // is required.
  EXPECT_GT(Counts.words, 0);
}

// Between them: every device and language, both rule sets, with and without advertisements.
INSTANTIATE_TEST_SUITE_P(Seeds, ShortRun, testing::Range(1, 6), testing::PrintToStringParamName());

TEST_F(Monkey, NoticesAMatchThatStaysLocked) {
  BootToMenu();
  PlayNextWord(*this);
  // The lock is set after a word has been played, so a match is known to be running and the lock
  // alone can stop the next word.
  CurrentMatch().GameUiLocker()->SetBlocker(game::GameUiLockType::GameInterstitial, true);
  EXPECT_THAT([this] { PlayNextWord(*this); }, testing::ThrowsMessage<base::Error>(testing::HasSubstr("Stuck at")));
}

TEST_F(Monkey, NoticesAFeatureLeftHalfDownloaded) {
  BootToMenu();
  EXPECT_NO_THROW(CheckNothingHalfDownloaded());
  const base::Path folder = core::ApplicationUtils::OpsResources() / "a_feature";
  base::CreateFolders(folder);
  base::WriteFile(folder / "pack.zvr", base::Bytes(8));
  EXPECT_NO_THROW(CheckNothingHalfDownloaded()) << "a whole package";
  // The error has to contain the file's own name, and each file is removed before the next is
  // written, so no leftover can answer for another.
  for (const char* name : {".pack.zvr.download", "pack.download", ".pack.zvr.tmp"}) {
    base::WriteFile(folder / name, base::Bytes(4));
    EXPECT_THAT([] { CheckNothingHalfDownloaded(); }, testing::ThrowsMessage<base::Error>(testing::HasSubstr(name)));
    base::RemoveFile(folder / name);
  }
}

TEST_F(Monkey, NoticesAFeaturePackageThatIsNotWhole) {
  BootToMenu();
  // Gives the event's packages time to download; the check that follows has to pass before
  // anything is spoiled, or the later errors would prove nothing.
  RunSeconds(10);
  ASSERT_NO_THROW(CheckFeaturePackages(/*isAfterAStart=*/true));
  const base::Path root = events::PathFilesUtils::GetRootDirectoryDownloadable();
  std::vector<base::Path> saved = base::ListFiles(root / "packages-save");
  ASSERT_FALSE(saved.empty()) << "the event's packages are downloaded";
  std::ranges::sort(saved);

  struct Spoiling {
    const char* fault;
    std::function<void(const base::Path&)> spoil;
  };
  // Each spoiling gets past the check before it: half the length is caught by size, the full
  // length with other content only on opening, and the last leaves the package alone but adds a
  // file that nothing accounts for.
  const Spoiling spoilings[] = {
      {"bytes of", [](const base::Path& file) { base::WriteFile(file, base::Bytes(base::ReadFile(file).size() / 2)); }},
      {"does not open",
       [](const base::Path& file) { base::WriteFile(file, base::Bytes(base::ReadFile(file).size())); }},
      {"does not know",
       [&](const base::Path&) { base::WriteFile(root / "packages-update" / "4_1_1", base::Bytes(8)); }},
  };
  for (const base::Path& file : saved) {
    const base::Bytes whole = base::ReadFile(file);
    for (const Spoiling& spoiling : spoilings) {
      spoiling.spoil(file);
      EXPECT_THAT([] { CheckFeaturePackages(/*isAfterAStart=*/false); },
                  testing::ThrowsMessage<base::Error>(testing::HasSubstr(spoiling.fault)))
          << file.filename();
      // Both repairs run after every spoiling, whichever one it was, so the next starts from whole
      // packages.
      base::WriteFile(file, whole);
      base::RemoveFile(root / "packages-update" / "4_1_1");
    }
  }
  // A file that is gone is fetched again.
  base::RemoveFile(saved.front());
  EXPECT_NO_THROW(CheckFeaturePackages(/*isAfterAStart=*/false));
}

}  // namespace
}  // namespace tessaly::test
