/*
 * Runs the events framework against a test backend and real files, and checks how packages are
 * downloaded, registered, checked at start and read. A request takes its file from a CDN base, the
 * file passes through packages-update, and a usable one ends in packages-save with an entry in the
 * registry file "packages". Callbacks collect the reasons told to the caller, while analytics and
 * handled exceptions show what was reported besides. Settle lets pending work finish, and
 * StartSession makes queued requests run again. Files that the start should find must be in place
 * before Start.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "base/files.h"
#include "base/format.h"
#include "engine/device/system_defaults.h"
#include "engine/drawing/sprite.h"
#include "engine/native/native_classes.h"
#include "events/framework/network/sub_controller_master_config.h"
#include "events/framework/paths/packages_utils.h"
#include "events/framework/records/master_config_ext.h"
#include "events/framework/records/serializers.h"
#include "events/packages/sub_controller_packages.h"
#include "storage/zvr/zvr_package_writer.h"
#include "support/events/events_framework_test.h"

namespace tessaly::events {
namespace {

/// A package that opens, with one resource holding `text`.
base::Bytes ZvrHolding(std::string_view text) {
  // The same text gives the same bytes, so a test can build the package again to compare it with a
  // saved file.
  return storage::WriteZvrPackage({{"text", base::ToBytes(text)}}, false);
}

// Leaves the call of Start to each test, because many of them first lay down saved files, a
// registry or backend failures.
class EventsPackages : public test::EventsFrameworkTest {
 public:
  /// Starts the framework and answers the CDN list and the config.
  void StartWithPackages() {
    // The three texts differ, so a file saved under the wrong type would not compare equal.
    ServePackage("holiday_banner.bundle", base::AsText(ZvrHolding("banner")));
    ServePackage("holiday_resources.zvr", base::AsText(ZvrHolding("resources!")));
    ServePackage("holiday_levels.zvr", base::AsText(ZvrHolding("levels")));
    Start();
    Settle();
  }

  SubControllerPackages& Packages() { return *controller->Packages(); }

  /// The resources package of the running edition.
  MasterConfigEventPackagePtr Resources() const {
    // Usable only after the config has been answered, so call it after StartWithPackages.
    const auto& event = controller->MasterConfig()->CurrentMasterConfig()->Content.at(0);
    return MasterConfigEventPackageExt::GetPackage(event->Packages, EventPackageType::Resources);
  }

  std::vector<PackageCallbackReason> Download(const MasterConfigEventPackagePtr& package, bool cold = false) {
    // Shared with the callback, because a failed request stays queued and may call it again in a
    // later session, long after this helper has returned.
    auto reasons = std::make_shared<std::vector<PackageCallbackReason>>();
    Packages().RequestDownloadPackage(
        package, [reasons](PackageCallbackReason reason) { reasons->push_back(reason); }, meta, cold, false);
    Settle();
    // A copy of the reasons heard so far. It does not grow later, so tests that follow a request
    // across sessions keep a shared list of their own. An empty result means that no answer has
    // come yet.
    return *reasons;
  }

  // Reads the file rather than asking the running framework, so it shows what the next start would
  // find. Data that cannot be read gives empty lists.
  PackagesCachingControllerData Registry() const {
    base::Bytes bytes = base::ReadFile(FrameworkFile("packages"));
    std::shared_ptr<PackagesCachingControllerData> data;
    PackagesCachingSerializer::TryDeserialize(bytes, data);
    return data ? *data : PackagesCachingControllerData{};
  }

  AnalyticsEventMeta meta{"holiday-1", 1, "holiday", "2.0.0"};
};

/// Bytes of that length that are no package.
base::Bytes Garbage(std::size_t size) {
  base::Bytes bytes(size);
  // The pattern is fixed, so a failure can be repeated: the first bytes are 7, 158 and 53 (2 * 151
  // + 7 = 309, less 256). As 151 is odd, all 256 values occur before the sequence repeats.
  for (std::size_t index = 0; index < size; ++index) bytes[index] = static_cast<std::uint8_t>(index * 151 + 7);
  return bytes;
}

TEST_F(EventsPackages, APackageIsSavedUnderItsTypeAndIdAndListedOnce) {
  StartWithPackages();
  const auto package = Resources();
  ASSERT_TRUE(package);
  EXPECT_EQ(Download(package), std::vector{PackageCallbackReason::Success});
  const auto saved = PackagesUtils::GetPackagePathSaveFull(package->PackageType, package->PackageId);
  EXPECT_EQ(base::ReadFile(saved), ZvrHolding("resources!"));
  EXPECT_EQ(base::FileSize(saved), package->SizeBytes);
  // An entry holds type, id and version. Type 2 is resources.
  EXPECT_EQ(Registry().Registry, (std::vector<CachedPackageMeta>{{2, package->PackageId, package->UpdatedAtUnix}}));
  const auto success = test::AnalyticsEvents("lo_package_download_success").at(0);
  EXPECT_EQ(success["category"], "resources");
  EXPECT_EQ(success["update"], "false");
  EXPECT_EQ(success["url"], std::string(test::TestBackend::kAddress) + "/events/cdn/a/packages/holiday_resources.zvr");

  // The saved version answers at once; a file deleted outside the game heals the registry at the next test.
  EXPECT_EQ(Download(package), std::vector{PackageCallbackReason::Success});
  // Still the one transfer of the first request, so the second Success came from the saved file.
  EXPECT_EQ(backend.CountCalls("/events/cdn/"), 1);
  base::RemoveFile(saved);
  EXPECT_FALSE(Packages().IsPackageDownloaded(package, true));
  // The check did more than answer false: it also took the entry out of the registry on disk.
  EXPECT_TRUE(Registry().Registry.empty());
}

TEST_F(EventsPackages, AFailingBaseIsReportedAndTheNextOneServes) {
  // The pattern covers base "a" only, so the next base in the list can still serve the file.
  base::ReplaceFile(backend.DataFolder() / "events/failures.txt", "/events/cdn/a/* status 404\n");
  StartWithPackages();
  // The caller hears just the final outcome. The failure of the first base shows only in
  // analytics.
  EXPECT_EQ(Download(Resources()), std::vector{PackageCallbackReason::Success});
  const auto errors = test::AnalyticsEvents("lo_download_error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0]["object"], "package_2_" + std::to_string(Resources()->PackageId));
  EXPECT_EQ(errors[0]["reason"], "ResponseCode");
  EXPECT_EQ(errors[0]["message"], "404");
}

TEST_F(EventsPackages, AShortFileIsBadAndLeavesNothingBehind) {
  // This pattern covers every base, and each answer is one byte shorter than the package, as the
  // message below shows with SizeBytes - 1.
  base::ReplaceFile(backend.DataFolder() / "events/failures.txt", "/events/cdn/* short 1\n");
  StartWithPackages();
  const auto package = Resources();
  EXPECT_EQ(Download(package), std::vector{PackageCallbackReason::BadFile});
  EXPECT_EQ(test::AnalyticsEvents("lo_download_error").at(0)["message"],
            base::Format("File has wrong size after download. has: {0}. need {1}. remove", package->SizeBytes - 1,
                         package->SizeBytes));
  EXPECT_EQ(test::AnalyticsEvents("lo_download_error").at(0)["reason"], "Bad File");
  // Neither a partial download nor a saved copy may remain, or a later check could take it for the
  // package.
  EXPECT_TRUE(base::ListFiles(FrameworkFile("packages-update")).empty());
  EXPECT_FALSE(base::FileExists(PackagesUtils::GetPackagePathSaveFull(2, package->PackageId)));

  // A failed request stays queued: a second wish joins it and waits, and the next session starts it again.
  base::RemoveFile(backend.DataFolder() / "events/failures.txt");
  auto reasons = std::make_shared<std::vector<PackageCallbackReason>>();
  Packages().RequestDownloadPackage(
      package, [reasons](PackageCallbackReason reason) { reasons->push_back(reason); }, meta, false, false);
  Settle();
  // Joining a failed request starts no new transfer, so there is nothing to hear before the next
  // session.
  EXPECT_TRUE(reasons->empty());
  app->StartSession(2);
  Settle();
  EXPECT_EQ(*reasons, std::vector{PackageCallbackReason::Success});
  EXPECT_EQ(base::ReadFile(PackagesUtils::GetPackagePathSaveFull(2, package->PackageId)), ZvrHolding("resources!"));
}

// Only strictly less space than the package declares refuses the attempt; the refused request stays queued.
TEST_F(EventsPackages, LessFreeSpaceThanThePackageNeedsIsRefusedBeforeAnyTransfer) {
  StartWithPackages();
  const auto package = Resources();
  // Replaces the platform's answer for free disk space. A later call replaces the earlier value,
  // so the test can free up space halfway through.
  const auto setFreeSpace = [](std::int64_t bytes) {
    engine::NativeClass("com.zorvane.stability.engine.StabilityPlugin")->Define("GetAvailableDiskMemoryBytes", [bytes] {
      return bytes;
    });
  };
  setFreeSpace(package->SizeBytes - 1);
  EXPECT_EQ(Download(package), std::vector{PackageCallbackReason::NoSpace});
  // The space is checked first, so the backend was not asked at all.
  EXPECT_EQ(backend.CountCalls("/events/cdn/"), 0);
  const auto errors = test::AnalyticsEvents("lo_download_error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0]["object"], "package_2_" + std::to_string(package->PackageId));
  EXPECT_EQ(errors[0]["reason"], "NoSpace");
  EXPECT_EQ(errors[0]["message"],
            base::Format("Available space: '{0}'. Required: '{1}'", package->SizeBytes - 1, package->SizeBytes));
  // This is the url as the package holds it, without a CDN base, unlike the full address in the
  // success event of a real transfer.
  EXPECT_EQ(errors[0]["url"], package->Url);
  EXPECT_FALSE(Packages().IsPackageDownloaded(package, true));

  // Exactly the declared size is enough, which together with the step above fixes the limit to the
  // byte.
  setFreeSpace(package->SizeBytes);
  auto reasons = std::make_shared<std::vector<PackageCallbackReason>>();
  Packages().RequestDownloadPackage(
      package, [reasons](PackageCallbackReason reason) { reasons->push_back(reason); }, meta, false, false);
  // The new callback has joined the refused request, which runs again only when a session starts.
  app->StartSession(2);
  Settle();
  EXPECT_EQ(*reasons, std::vector{PackageCallbackReason::Success});
  // The refused attempt made no call, so the retry is the first and only one.
  EXPECT_EQ(backend.CountCalls("/events/cdn/"), 1);
}

TEST_F(EventsPackages, AColdUpdateWaitsForTheNextStartAndReplacesTheEntry) {
  StartWithPackages();
  const auto old = Resources();
  ASSERT_EQ(Download(old), std::vector{PackageCallbackReason::Success});
  // A copy with a later version: type, id, size and url stay the same, so the backend can serve
  // the same file for both.
  auto newer = std::make_shared<MasterConfigEventPackage>(*old);
  newer->UpdatedAtUnix = old->UpdatedAtUnix + 100;

  EXPECT_EQ(Download(newer, true), std::vector{PackageCallbackReason::Success});
  // The name of a waiting update includes its version, while a saved copy is named by type and id
  // alone. That lets the update lie beside the old version without touching it.
  EXPECT_TRUE(base::FileExists(PackagesUtils::GetPackagePathUpdateFull(2, old->PackageId, newer->UpdatedAtUnix)));
  EXPECT_TRUE(Packages().IsPackageDownloaded(old, true));
  EXPECT_TRUE(Packages().IsPackageUpdateDownloaded(newer));
  // The last event belongs to the cold download. The one before it came from fetching the old
  // version.
  EXPECT_EQ(test::AnalyticsEvents("lo_package_download_success").back()["update"], "true");

  // A second version downloaded outright takes the one entry of its type and id.
  auto third = std::make_shared<MasterConfigEventPackage>(*old);
  third->UpdatedAtUnix = old->UpdatedAtUnix + 200;
  EXPECT_EQ(Download(third), std::vector{PackageCallbackReason::Success});
  EXPECT_EQ(Registry().Registry, (std::vector<CachedPackageMeta>{{2, old->PackageId, third->UpdatedAtUnix}}));
  EXPECT_FALSE(Packages().IsPackageDownloaded(old, true));
  // The third version is saved under the same name as the old one, because that name has no
  // version in it. Removing the outdated version must therefore leave the file alone.
  Packages().RemovePackage(old);
  EXPECT_TRUE(Packages().IsPackageDownloaded(third, true));
}

/// A registry as the events wrote it before their packages moved into the package store: a saved copy, its pending cold
/// update, and a write cut short.
constexpr std::uint8_t kRegistryBefore[] = {
    0x01, 0x0a, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x10, 0x00, 0x23, 0x00, 0x00, 0x00, 0x1c,
    0x00, 0x00, 0x00, 0x01, 0x02, 0x01, 0xd2, 0x02, 0x02, 0xd2, 0x02, 0x02, 0x03, 0x01, 0xcd, 0x02,
    0xcd, 0x03, 0xcd, 0x01, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x8c, 0x02, 0x00, 0x00, 0xa7, 0xde,
    0x33, 0x6b, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x8c, 0x02, 0x00, 0x00, 0x0b, 0xdf, 0x33, 0x6b};

TEST_F(EventsPackages, ADataFolderWrittenBeforeReadsTheSame) {
  base::ReplaceFile(FrameworkFile("packages"), base::ByteView(kRegistryBefore, sizeof kRegistryBefore));
  base::ReplaceFile(FrameworkFile("packages-save/2_652"), ZvrHolding("resources"));
  base::ReplaceFile(FrameworkFile("packages-update/2_652_1798561547"), ZvrHolding("resources 2"));
  // A leftover that no registry entry mentions.
  base::ReplaceFile(FrameworkFile("packages-save/.2_99.tmp"), "half");
  // Has to be read before Start, which applies the pending update and rewrites the registry.
  ASSERT_EQ(Registry().Registry, (std::vector<CachedPackageMeta>{{2, 652, 1798561447}}));
  ASSERT_EQ(Registry().ToUpdate, (std::vector<CachedPackageMeta>{{2, 652, 1798561547}}));
  Start();
  // The start moved the update over the saved copy: the single entry takes the update's version,
  // and the pending list and the update file are gone.
  EXPECT_EQ(Registry().Registry, (std::vector<CachedPackageMeta>{{2, 652, 1798561547}}));
  EXPECT_TRUE(Registry().ToUpdate.empty());
  EXPECT_EQ(base::ReadFile(FrameworkFile("packages-save/2_652")), ZvrHolding("resources 2"));
  EXPECT_FALSE(base::FileExists(FrameworkFile("packages-update/2_652_1798561547")));
  // Files without an entry are left alone here.
  EXPECT_TRUE(base::FileExists(FrameworkFile("packages-save/.2_99.tmp")));
}

// Garbage of the declared length passes the size check of its download, and a package whose event is not current is
// never read: at start, a saved copy that does not open reads as absent, and its event's next request fetches it again.
// A pending update that does not open leaves the saved copy in place.
TEST_F(EventsPackages, AtStartAPackageThatDoesNotOpenIsDeletedAndFetchedAgain) {
  // A real bundle is needed, because the test ends by loading a sprite from the fetched copy.
  const base::Bytes bundle = base::ReadFile(engine::DefaultContentFolder() / "server/awards/cup_01_thumbnail.bundle");
  const std::size_t size = ServePackage("holiday_banner.bundle", base::AsText(bundle));
  const auto banner = std::make_shared<MasterConfigEventPackage>(
      MasterConfigEventPackage{1, 11, 100, static_cast<std::uint32_t>(size), "packages/holiday_banner.bundle"});
  // It has exactly the length the banner declares, so comparing sizes would not notice it. Only
  // opening the file shows that it is no package.
  base::ReplaceFile(FrameworkFile("packages-save/1_11"), Garbage(size));
  base::ReplaceFile(FrameworkFile("packages-save/4_12"), ZvrHolding("levels"));
  base::ReplaceFile(FrameworkFile("packages-update/4_12_200"), Garbage(64));
  PackagesCachingControllerData data;
  // The start checks what the registry lists, so all three files need an entry, with the versions
  // used in their names.
  data.Registry = {{1, 11, 100}, {4, 12, 100}};
  data.ToUpdate = {{4, 12, 200}};
  base::ReplaceFile(FrameworkFile("packages"), PackagesCachingSerializer::Serialize(data));

  Start();
  EXPECT_FALSE(base::FileExists(FrameworkFile("packages-save/1_11")));
  EXPECT_FALSE(base::FileExists(FrameworkFile("packages-update/4_12_200")));
  EXPECT_EQ(base::ReadFile(FrameworkFile("packages-save/4_12")), ZvrHolding("levels"));
  // Only the sound copy of 4_12 keeps its entry, in its old version 100, as the update to 200 was
  // dropped.
  EXPECT_EQ(Registry().Registry, (std::vector<CachedPackageMeta>{{4, 12, 100}}));
  EXPECT_TRUE(Registry().ToUpdate.empty());
  // The missing entry is what lets the next request go to the network instead of being answered by
  // the broken copy.
  EXPECT_FALSE(Packages().IsPackageDownloaded(banner, false));

  Settle();
  EXPECT_EQ(Download(banner), std::vector{PackageCallbackReason::Success});
  // The broken copy did not answer the request, and one transfer was enough to replace it.
  EXPECT_EQ(backend.CountCalls("/events/cdn/"), 1);
  EXPECT_TRUE(Packages().GetBundleResource<engine::Sprite>(1, 11, 3));
  // Dropping broken files at start and fetching one again is ordinary recovery and is not reported
  // as an exception.
  EXPECT_TRUE(test::HandledExceptions().empty());
}

// A package of its declared size with bytes changed on its way is no package to keep: it is reported, not announced,
// and asked for again at the next session, until the keeper's limit leaves that version.
TEST_F(EventsPackages, APackageChangedOnItsWayIsNotKeptAndIsFetchedAgain) {
  std::string level(3000, ' ');
  // The remainder is taken before the letter is added, so the text runs a, h, o, v, c (4 * 7 = 28,
  // less 26 is 2) and stays within a to z.
  for (std::size_t index = 0; index < level.size(); ++index) level[index] = static_cast<char>('a' + index * 7 % 26);
  const base::Bytes sound = storage::WriteZvrPackage({{"levels/1", base::ToBytes(level)}}, true);
  base::Bytes damaged = sound;
  // Changes up to 256 bytes from the middle on and stops at the end of a smaller package. The XOR
  // value is not zero, so every byte touched really changes, while the length stays the same.
  for (std::size_t index = damaged.size() / 2; index < damaged.size() / 2 + 256 && index < damaged.size(); ++index) {
    damaged[index] ^= 0x5A;
  }
  const std::size_t size = ServePackage("holiday_levels.zvr", base::AsText(sound));
  base::ReplaceFile(backend.DataFolder() / "events/damaged.zvr", damaged);
  // "times 1" limits the damage to the first answer, so later requests get the sound file served
  // above.
  base::ReplaceFile(backend.DataFolder() / "events/failures.txt",
                    "/events/cdn/* status 200 body-file damaged.zvr times 1\n");
  Start();
  Settle();
  // Type 4, id 41, version 1. The size is that of the sound file, and the damaged one has it too,
  // so it passes the size check.
  const auto package = std::make_shared<MasterConfigEventPackage>(
      MasterConfigEventPackage{4, 41, 1, static_cast<std::uint32_t>(size), "packages/holiday_levels.zvr"});
  auto reasons = std::make_shared<std::vector<PackageCallbackReason>>();
  Packages().RequestDownloadPackage(
      package, [reasons](PackageCallbackReason reason) { reasons->push_back(reason); }, meta, false, false);
  Settle();
  EXPECT_EQ(*reasons, std::vector{PackageCallbackReason::BadFile});
  EXPECT_FALSE(Packages().IsPackageDownloaded(package, false));
  EXPECT_TRUE(base::ListFiles(FrameworkFile("packages-update")).empty());
  EXPECT_EQ(test::AnalyticsEvents("lo_download_error").at(0)["reason"], "Bad File");
  EXPECT_TRUE(test::AnalyticsEvents("lo_package_download_success").empty());
  // The next CDN base is not tried for a package that does not open. It would have given the sound
  // file at once, so the retry belongs to the next session.
  EXPECT_EQ(backend.CountCalls("/events/cdn/"), 1);

  app->StartSession(2);
  Settle();
  // The queued request kept its callback, which hears the failure and then the success.
  EXPECT_EQ(*reasons, (std::vector{PackageCallbackReason::BadFile, PackageCallbackReason::Success}));
  EXPECT_EQ(base::ReadFile(PackagesUtils::GetPackagePathSaveFull(4, 41)), sound);

  // The same version failing as often as the limit allows is given up for this run: no session asks for it again.
  auto newer = std::make_shared<MasterConfigEventPackage>(*package);
  newer->UpdatedAtUnix = 2;
  // Without "times" every answer is damaged from now on.
  base::ReplaceFile(backend.DataFolder() / "events/failures.txt", "/events/cdn/* status 200 body-file damaged.zvr\n");
  reasons->clear();
  Packages().RequestDownloadPackage(
      newer, [reasons](PackageCallbackReason reason) { reasons->push_back(reason); }, meta, false, false);
  Settle();
  // Sessions 3 and 4 each try once more. With the attempt made by the request itself that makes
  // three failures, and sessions 5 and 6 ask for nothing.
  for (int session = 3; session < 7; ++session) {
    app->StartSession(session);
    Settle();
  }
  EXPECT_EQ(*reasons, std::vector(3, PackageCallbackReason::BadFile));
  // Two calls for the first version, one damaged and one sound, and three for the newer one.
  EXPECT_EQ(backend.CountCalls("/events/cdn/"), 5);
  // The failed downloads of the newer version did not cost the player the saved one.
  EXPECT_TRUE(Packages().IsPackageDownloaded(package, true));
}

TEST_F(EventsPackages, APackageThatCannotBeKeptIsReportedNotAnnouncedAndRetried) {
  StartWithPackages();
  const auto package = Resources();
  // The disk refuses to move the download to its saved name.
  base::SetFileFaultHook([](base::FileOperation operation, const base::Path& path) {
    const std::string name = path.string();
    // Refuses only a rename under packages-update whose path does not end in ".download". All
    // other file operations go through, so the transfer succeeds and just the keeping fails.
    const bool isKeep = name.find("packages-update") != std::string::npos && !name.ends_with(".download");
    return operation == base::FileOperation::Rename && isKeep ? EIO : 0;
  });
  auto reasons = std::make_shared<std::vector<PackageCallbackReason>>();
  Packages().RequestDownloadPackage(
      package, [reasons](PackageCallbackReason reason) { reasons->push_back(reason); }, meta, false, false);
  Settle();
  // The hook applies to all file work, so it has to go before the next session, where the retry
  // must be able to keep its file.
  base::SetFileFaultHook({});
  // The reason is Error and not BadFile, because the package itself was sound.
  EXPECT_EQ(*reasons, std::vector{PackageCallbackReason::Error});
  EXPECT_TRUE(test::AnalyticsEvents("lo_package_download_success").empty());
  ASSERT_EQ(test::HandledExceptions().size(), 1u);
  EXPECT_EQ(test::HandledExceptions()[0]["reason"], "write_exception");
  EXPECT_FALSE(Packages().IsPackageDownloaded(package, false));
  // The download that could not be kept is cleaned up, so the retry starts from an empty folder.
  EXPECT_TRUE(base::ListFiles(FrameworkFile("packages-update")).empty());

  app->StartSession(2);
  Settle();
  EXPECT_EQ(*reasons, (std::vector{PackageCallbackReason::Error, PackageCallbackReason::Success}));
  EXPECT_TRUE(Packages().IsPackageDownloaded(package, true));
}

TEST_F(EventsPackages, ANullPackageIsReportedAndRefused) {
  Start();
  // Even a null package gets its callback, so a caller waiting for an answer is not left hanging.
  EXPECT_EQ(Download(nullptr), std::vector{PackageCallbackReason::Error});
  EXPECT_FALSE(Packages().IsPackageDownloaded(nullptr, false));
  const auto reports = test::HandledExceptions();
  // One report comes from the request and one from the check, in that order.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0]["object"], "holiday_1");
  EXPECT_EQ(reports[1]["object"], "Try check null package");
  EXPECT_EQ(Packages().GetZvrResourceString(2, 99, "anything"), "");
}

TEST_F(EventsPackages, WithoutACdnListRequestsHearErrorAndWaitForTheNextSession) {
  // Fails the request for the CDN list itself, so no base is known and no package transfer can
  // begin.
  base::ReplaceFile(backend.DataFolder() / "events/failures.txt", "/events/api/v2/coord status 500\n");
  const std::size_t size = ServePackage("holiday_resources.zvr", base::AsText(ZvrHolding("resources!")));
  // There is no Settle here on purpose: the requests below must be queued while the list is still
  // being fetched.
  Start();
  // Built by hand, because the config has not been answered yet and Resources could not be used.
  auto package = std::make_shared<MasterConfigEventPackage>(
      MasterConfigEventPackage{2, 21, 1, static_cast<std::uint32_t>(size), "packages/holiday_resources.zvr"});
  // Asked before the list has answered, it waits for the answer, which fails.
  auto reasons = std::make_shared<std::vector<PackageCallbackReason>>();
  Packages().RequestDownloadPackage(
      package, [reasons](PackageCallbackReason reason) { reasons->push_back(reason); }, meta, false, false);
  // A second one, which the first one's callback aborts while the failure is being told.
  auto other = std::make_shared<MasterConfigEventPackage>(*package);
  other->PackageId = 22;
  int otherCalls = 0;
  // Joins the request for the same package and aborts the other one from inside its callback. The
  // queue thus changes while the failure is being told to its requests, and that walk has to cope
  // with a request disappearing.
  Packages().RequestDownloadPackage(
      package, [this, other](PackageCallbackReason) { Packages().AbortDownloadPackage(other); }, meta, false, false);
  Packages().RequestDownloadPackage(
      other, [&](PackageCallbackReason) { ++otherCalls; }, meta, false, false);
  RunUntil([&] { return !reasons->empty(); }, 60);
  EXPECT_EQ(*reasons, std::vector{PackageCallbackReason::Error});
  // The other request was aborted before its turn, so its callback stays silent, even about the
  // failure.
  EXPECT_EQ(otherCalls, 0);
  EXPECT_EQ(test::AnalyticsEvents("lo_download_error").at(0)["object"], "cdn");

  base::RemoveFile(backend.DataFolder() / "events/failures.txt");
  // The request survived the failure. The new session can get the list, which is no longer made to
  // fail, and then the package.
  app->StartSession(2);
  RunUntil([&] { return reasons->size() == 2; }, 60);
  EXPECT_EQ(reasons->back(), PackageCallbackReason::Success);
}

TEST_F(EventsPackages, ASavedZvrPackageAnswersItsResourcesByName) {
  const std::string_view level = "first level";
  const std::vector<storage::ZvrResource> resources = {{"levels/1", base::Bytes(level.begin(), level.end())}};
  // Written without a registry entry: the resource getters find a saved package by the type and id
  // in its file name.
  base::ReplaceFile(FrameworkFile("packages-save/4_41"), storage::WriteZvrPackage(resources, true));
  base::ReplaceFile(FrameworkFile("packages-save/4_42"), "no package");
  Start();
  EXPECT_EQ(Packages().GetZvrResourceString(4, 41, "levels/1"), "first level");
  // A name that a sound package does not hold gives null and is not reported, as the empty
  // exception list confirms.
  EXPECT_EQ(Packages().GetZvrResourceBytes(4, 41, "levels/2"), nullptr);
  EXPECT_TRUE(test::HandledExceptions().empty());
  // This file exists but does not open, which also gives null but is reported as a read exception,
  // naming type and id.
  EXPECT_EQ(Packages().GetZvrResourceBytes(4, 42, "levels/1"), nullptr);
  ASSERT_EQ(test::HandledExceptions().size(), 1u);
  EXPECT_EQ(test::HandledExceptions()[0]["object"], "package_4_42");
  EXPECT_EQ(test::HandledExceptions()[0]["reason"], "read_exception");
}

TEST_F(EventsPackages, ASavedBundleGivesItsAssetsAndABrokenOneIsReported) {
  base::ReplaceFile(FrameworkFile("packages-save/1_11"),
                    base::ReadFile(engine::DefaultContentFolder() / "server/awards/cup_01_thumbnail.bundle"));
  // Present but not a bundle, unlike id 13 below, for which there is no file at all.
  base::ReplaceFile(FrameworkFile("packages-save/1_12"), "no bundle");
  Start();
  EXPECT_TRUE(Packages().GetBundleResource<engine::Sprite>(1, 11, 3));
  // The bundle opens but has no sprite of that name, which counts as an ordinary miss.
  EXPECT_FALSE(Packages().GetBundleResource<engine::Sprite>(1, 11, 3, "no such sprite"));
  EXPECT_FALSE(Packages().GetBundleResource<engine::Sprite>(1, 13, 3));
  // Checked before the broken file is touched, so neither a missing sprite nor a missing file can
  // be behind the one report below.
  EXPECT_TRUE(test::HandledExceptions().empty());
  EXPECT_FALSE(Packages().GetBundleResource<engine::Sprite>(1, 12, 3));
  ASSERT_EQ(test::HandledExceptions().size(), 1u);
  EXPECT_EQ(test::HandledExceptions()[0]["object"], "package_3_1_12");
}

}  // namespace
}  // namespace tessaly::events
