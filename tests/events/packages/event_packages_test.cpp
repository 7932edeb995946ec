/*
 * Checks how event packages are chosen, fetched and validated, with FakePackages in place of the
 * package store. Put marks a version as present, Finish answers a waiting request with a reason,
 * and the log lists the calls made on the store. The selector tests pass in current, pending and
 * configured packages and compare short names such as "5v2". The controller tests take such lists
 * through Initialize, StartDownload and AllowValidations, while stub validators count how often
 * they run. Logs are compared whole, so the order of calls is checked too.
 */
#include <gtest/gtest.h>

#include <set>

#include "events/packages/common_event_packages_controller.h"
#include "events/packages/common_event_packages_initial_selector.h"
#include "support/events/fake_packages.h"

namespace tessaly::events {
namespace {

// Size is fixed and the url depends on the id alone, so two packages differ in meaning only by
// type, id and version. The version is stored in UpdatedAtUnix.
MasterConfigEventPackagePtr Package(EventPackageType type, std::uint32_t id, std::uint32_t version) {
  auto package = std::make_shared<MasterConfigEventPackage>();
  package->PackageType = static_cast<std::uint32_t>(type);
  package->PackageId = id;
  package->UpdatedAtUnix = version;
  package->SizeBytes = 100;
  package->Url = "p/" + std::to_string(id);
  return package;
}

using test::FakePackages;

// Gives "5v2" for id 5 in version 2, and "none" where there is no package, so a test can expect an
// absent one too. The type is not part of the name.
std::string Name(const MasterConfigEventPackagePtr& package) {
  return FakePackages::Name(package);
}

using Selector = CommonEventPackagesInitialSelector;
constexpr auto kResources = EventPackageType::Resources;

TEST(CommonEventPackagesSelector, AStoredVersionRunsWhileTheNewOneDownloads) {
  FakePackages packages;
  packages.Put(kResources, 5, 1);
  const auto stored = Package(kResources, 5, 1);
  const auto fresh = Package(kResources, 5, 2);
  // The lists are the current packages, the pending updates and the config. After the store come
  // the types to ignore and whether outdated packages are deleted at once.
  auto selection = Selector::SelectPackages({stored}, {}, {fresh}, packages, {}, false);
  EXPECT_EQ(Name(selection.newCurrentPackages.at(0)), "5v1");
  ASSERT_EQ(selection.newUpdatePackages.size(), 1u);
  EXPECT_EQ(Name(selection.newUpdatePackages[0]), "5v2");
  // With deletion left to the caller the list exists even when it is empty, so it can be
  // dereferenced here.
  EXPECT_TRUE(selection.packagesToRemove->empty());

  // Once the update is on the device, the next selection makes it current and lets the old version go.
  packages.Put(kResources, 5, 2);
  selection = Selector::SelectPackages({stored}, {fresh}, {fresh}, packages, {}, false);
  EXPECT_EQ(Name(selection.newCurrentPackages.at(0)), "5v2");
  EXPECT_TRUE(selection.newUpdatePackages.empty());
  ASSERT_EQ(selection.packagesToRemove->size(), 1u);
  EXPECT_EQ(Name(selection.packagesToRemove->at(0)), "5v1");
  // The selector only named 5v1 as removable. It deleted nothing itself, so the caller still has
  // to.
  EXPECT_TRUE(packages.log.empty());
}

TEST(CommonEventPackagesSelector, DecidesEachCaseOfCurrentUpdateAndConfig) {
  struct Case {
    const char* name;
    // Any of the three may be null, which means that there is no such package.
    MasterConfigEventPackagePtr current, update, config;
    /// (id, version) of resources packages.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> downloaded;
    const char* newCurrent;
    const char* newUpdate;
    // Names reported as removable. A package can be listed without being on the device, as 6v1 is
    // in the third case.
    std::vector<std::string> removed;
  };
  const auto p = [](std::uint32_t id, std::uint32_t version) { return Package(kResources, id, version); };
  // The last case shows the order of the steps: 5v2 is on the device, so it replaces 5v1, which
  // becomes removable, and only then is the config compared, leaving 5v3 as the new update. An
  // update that is not downloaded never replaces a usable current package. Where nothing usable is
  // on the device, as in "newer config, old one missing", the config's version becomes current
  // directly, since there is nothing to run meanwhile.
  const std::vector<Case> cases = {
      {"nothing stored", nullptr, nullptr, p(5, 1), {}, "5v1", "none", {}},
      {"same and stored", p(5, 1), p(5, 2), p(5, 1), {{5, 1}}, "5v1", "none", {"5v2"}},
      {"same, other id pending", p(5, 1), p(6, 1), p(5, 1), {}, "5v1", "none", {"6v1"}},
      {"same, other version on the device", p(5, 1), p(5, 0), p(5, 1), {{5, 0}}, "5v0", "5v1", {}},
      {"same, nothing on the device", p(5, 1), p(5, 0), p(5, 1), {}, "5v1", "none", {}},
      {"another id", p(5, 1), nullptr, p(6, 1), {{5, 1}}, "6v1", "none", {"5v1"}},
      {"newer config already stored", p(5, 1), nullptr, p(5, 2), {{5, 1}, {5, 2}}, "5v2", "none", {"5v1"}},
      {"newer config, old one missing", p(5, 1), nullptr, p(5, 2), {}, "5v2", "none", {"5v1"}},
      {"the pending update is the config", p(5, 1), p(5, 2), p(5, 2), {{5, 1}}, "5v1", "5v2", {}},
      {"a downloaded update swaps in", p(5, 1), p(5, 2), p(5, 3), {{5, 2}}, "5v2", "5v3", {"5v1"}},
  };
  for (const Case& c : cases) {
    // A new store for each case, so that versions put there by one case cannot influence the next.
    FakePackages packages;
    for (const auto& [id, version] : c.downloaded) packages.Put(kResources, id, version);
    std::vector<MasterConfigEventPackagePtr> removed;
    const auto applied = Selector::ApplyPackageUpdate(c.current, c.update, c.config, packages, &removed);
    EXPECT_EQ(Name(applied.newCurrent), c.newCurrent) << c.name;
    EXPECT_EQ(Name(applied.newUpdate), c.newUpdate) << c.name;
    std::vector<std::string> names;
    for (const auto& package : removed) names.push_back(Name(package));
    EXPECT_EQ(names, c.removed) << c.name;
  }
}

TEST(CommonEventPackagesSelector, AutoRemoveDeletesAtOnceAndIgnoredTypesKeepTheirPackage) {
  FakePackages packages;
  const auto banner = Package(EventPackageType::Banner, 1, 1);
  // Banner is ignored here and has no current package, only a pending 1v0 and a configured 1v1.
  const auto selection =
      Selector::SelectPackages({Package(kResources, 5, 1)}, {Package(EventPackageType::Banner, 1, 0)},
                               {Package(kResources, 6, 1), banner}, packages, {EventPackageType::Banner}, true);
  // Nothing is handed back when the selector deletes by itself, so the list is absent rather than
  // empty.
  EXPECT_FALSE(selection.packagesToRemove);
  EXPECT_EQ(Name(selection.newCurrentPackages[0]), "6v1");
  // Results follow the order of the config, so the banner comes second. The ignored type does not
  // take up the config's 1v1 and stays without a current package.
  EXPECT_EQ(Name(selection.newCurrentPackages[1]), "none");
  EXPECT_EQ(packages.log, (std::vector<std::string>{"remove 5v1", "remove 1v0"}));
}

// Counts its runs and has no verdict before the first one: IsPackageValid is false until then,
// even with valid set.
class ValidatorStub final : public ICommonEventPackageValidator {
 public:
  bool valid = true;
  int validations = 0;
  bool IsPackageValidated() const override { return validations > 0; }
  bool IsPackageValid() const override { return validations > 0 && valid; }
  void Validate() override {
    // Counted before Fail is raised, so a listener that asks during the event already sees the
    // package as validated and not valid.
    ++validations;
    if (!valid) Fail.Raise();
  }
};

// Passes as soon as it has run once, so it has no invalid state to reset.
class CrossStub final : public ICommonEventCrossValidator {
 public:
  int validations = 0;
  bool IsValidated() const override { return validations > 0; }
  bool IsValid() const override { return validations > 0; }
  void Validate() override { ++validations; }
  void ResetInvalidState() override {}
};

// With no package to wait for, each "all" question is true at once, without StartDownload or
// AllowValidations.
TEST(CommonEventPackagesController, AnEventWithoutPackagesIsReadyAndValid) {
  CommonEventPackagesController controller;
  controller.Initialize(std::make_shared<FakePackages>(), {}, {}, {}, {}, std::nullopt);
  EXPECT_TRUE(controller.IsAllDownloaded());
  EXPECT_TRUE(controller.IsAllDownloadRequestFinished());
  EXPECT_TRUE(controller.IsAllValid());
}

TEST(CommonEventPackagesController, DownloadsThenValidatesOnlyOnceAllowed) {
  const auto packages = std::make_shared<FakePackages>();
  const auto resources = std::make_shared<ValidatorStub>();
  const auto levels = std::make_shared<ValidatorStub>();
  const auto cross = std::make_shared<CrossStub>();
  CommonEventPackagesController controller;
  controller.Initialize(
      packages, {}, {Package(kResources, 5, 1), Package(EventPackageType::Levels, 9, 1)}, {Package(kResources, 5, 2)},
      {{kResources, resources}, {EventPackageType::Levels, levels}},
      CommonEventPackagesController::CrossValidators{{cross, {kResources, EventPackageType::Levels}}});
  std::vector<EventPackageType> downloaded;
  controller.PackageDownloaded.Subscribe([&](EventPackageType type) { downloaded.push_back(type); });
  controller.StartDownload();
  // Each type asks for its current package and then its cold update before the next type has its
  // turn.
  EXPECT_EQ(packages->log, (std::vector<std::string>{"get 5v1", "cold 5v2", "get 9v1"}));

  packages->Finish(PackageCallbackReason::Success);
  // The download has finished, but validation waits for permission. AllowValidations then catches
  // up on what has already arrived.
  EXPECT_EQ(resources->validations, 0);
  controller.AllowValidations();
  EXPECT_EQ(resources->validations, 1);
  // Levels is still missing, so the cross check cannot run yet.
  EXPECT_EQ(cross->validations, 0);
  // Permission now stands, so this one call leads to the levels validation and then to the cross
  // check. Two answers complete everything although three requests were logged: the cold 5v2 does
  // not hold up the result.
  packages->Finish(PackageCallbackReason::Success);
  EXPECT_EQ(levels->validations, 1);
  EXPECT_EQ(cross->validations, 1);
  EXPECT_EQ(downloaded, (std::vector<EventPackageType>{kResources, EventPackageType::Levels}));
  EXPECT_TRUE(controller.IsAllDownloaded());
  EXPECT_TRUE(controller.IsAllValid());
}

TEST(CommonEventPackagesController, FailuresSetTheirOwnFlagAndAreRelayed) {
  const auto packages = std::make_shared<FakePackages>();
  const auto validator = std::make_shared<ValidatorStub>();
  validator->valid = false;
  CommonEventPackagesController controller;
  controller.Initialize(
      packages, {},
      {Package(kResources, 5, 1), Package(EventPackageType::Levels, 9, 1), Package(EventPackageType::Banner, 2, 1)}, {},
      {{EventPackageType::Banner, validator}}, std::nullopt);
  std::vector<PackageCallbackReason> fails;
  int invalid = 0;
  controller.DownloadFailReceived.Subscribe([&](PackageCallbackReason reason) { fails.push_back(reason); });
  controller.ValidationFailReceived.Subscribe([&] { ++invalid; });
  // Allowed before any download, so the banner is validated as soon as it arrives.
  controller.AllowValidations();
  controller.StartDownload();
  // The controllers run in the order of their types: banner, resources, levels.
  packages->Finish(PackageCallbackReason::Success);
  // The invalid banner is relayed by its own event and does not appear among the download
  // failures.
  EXPECT_EQ(invalid, 1);
  EXPECT_TRUE(controller.ValidatorsHaveInvalid());
  packages->Finish(PackageCallbackReason::BadFile);
  // BadFile is neither an offline nor a space failure, so it sets the remaining flag.
  EXPECT_TRUE(controller.DownloadHasOtherError());
  EXPECT_FALSE(controller.DownloadHasOfflineError());
  EXPECT_FALSE(controller.DownloadHasSpaceError());
  packages->Finish(PackageCallbackReason::NoSpace);
  EXPECT_TRUE(controller.DownloadHasSpaceError());
  EXPECT_EQ(fails,
            (std::vector<PackageCallbackReason>{PackageCallbackReason::BadFile, PackageCallbackReason::NoSpace}));
  // A failed request counts as finished but not as downloaded.
  EXPECT_TRUE(controller.IsAllDownloadRequestFinished());
  EXPECT_FALSE(controller.IsAllDownloaded());

  // A restart asks again only for what is not on the device.
  packages->log.clear();
  controller.RestartDownload();
  EXPECT_FALSE(controller.IsAllDownloadRequestFinished());
  // 2v1 is on the device, so its request is aborted but not made again, although its validation
  // failed.
  EXPECT_EQ(packages->log, (std::vector<std::string>{"abort 2v1", "abort 5v1", "get 5v1", "abort 9v1", "get 9v1"}));
}

TEST(CommonEventPackagesController, NewUpdatesReplaceOrClearThePendingOnes) {
  const auto packages = std::make_shared<FakePackages>();
  CommonEventPackagesController controller;
  controller.Initialize(packages, {}, {Package(kResources, 5, 1)}, {Package(kResources, 5, 2)}, {}, std::nullopt);
  // Equality goes by id and version, not by object: this is a new object for 5v2, and the pending
  // one is left untouched.
  controller.SetNewUpdates({Package(kResources, 5, 2)});
  EXPECT_TRUE(packages->log.empty());
  controller.SetNewUpdates({Package(kResources, 5, 3)});
  // The old request is aborted before its file is removed, and only then is the new version
  // requested. StartDownload is not needed for that.
  EXPECT_EQ(packages->log, (std::vector<std::string>{"abort 5v2", "remove update 5v2", "cold 5v3"}));
  packages->log.clear();
  // An empty list means that no update is wanted any more, so the pending one goes and nothing is
  // requested.
  controller.SetNewUpdates({});
  EXPECT_EQ(packages->log, (std::vector<std::string>{"abort 5v3", "remove update 5v3"}));
  EXPECT_EQ(controller.GetPackageFileController(kResources)->PackageUpdate(), nullptr);
}

TEST(CommonEventPackageFileController, ABrokenPackageIsDeletedAndFetchedAgain) {
  const auto packages = std::make_shared<FakePackages>();
  CommonEventPackageFileController controller(Package(kResources, 5, 1), nullptr, packages, {});
  controller.StartDownload();
  packages->Finish(PackageCallbackReason::Success);
  EXPECT_TRUE(controller.IsDownloaded());
  packages->log.clear();
  controller.ReDownloadBrokenPackage(true);
  EXPECT_FALSE(controller.IsDownloaded());
  // The finished state of the first request remains while the new one runs, unlike after
  // RestartDownload on the controller above.
  EXPECT_TRUE(controller.IsDownloadRequestFinished());
  EXPECT_EQ(packages->log, (std::vector<std::string>{"abort 5v1", "remove 5v1", "get 5v1"}));
}

}  // namespace
}  // namespace tessaly::events
