#pragma once

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "events/packages/common_event_packages_service.h"

namespace tessaly::test {

/// An event type's packages on a device that the test fills: what is on disk, a log of what was asked, and the
/// downloads still waiting for the test to end them.
class FakePackages final : public events::ICommonEventPackagesService {
 public:
  using Key = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;

  /// (package type, package id, version).
  std::set<Key> onDisk;
  /// "get 5v1", "cold 5v2", "last 5v1", "abort 5v1", "remove 5v1", "reject 5v1", "remove update 5v2": id and
  /// version.
  std::vector<std::string> log;
  /// The downloads asked with a callback, oldest first.
  std::vector<std::pair<events::MasterConfigEventPackagePtr, OnDone>> requests;
  /// The types of the packages removed.
  std::vector<std::uint32_t> removed;

  static Key KeyOf(const events::MasterConfigEventPackage& package) {
    return {package.PackageType, package.PackageId, package.UpdatedAtUnix};
  }
  static std::string Name(const events::MasterConfigEventPackagePtr& package) {
    if (!package) return "none";
    return std::to_string(package->PackageId) + "v" + std::to_string(package->UpdatedAtUnix);
  }
  void Put(const events::MasterConfigEventPackage& package) { onDisk.insert(KeyOf(package)); }
  void Put(events::EventPackageType type, std::uint32_t id, std::uint32_t version) {
    onDisk.insert({static_cast<std::uint32_t>(type), id, version});
  }
  /// Ends the oldest download with `reason`; a success puts the package on disk first.
  void Finish(events::PackageCallbackReason reason) {
    auto [package, done] = std::move(requests.front());
    requests.erase(requests.begin());
    if (reason == events::PackageCallbackReason::Success) Put(*package);
    done(reason);
  }

  void RequestDownloadPackage(const events::MasterConfigEventPackagePtr& package, OnDone onDone,
                              const events::AnalyticsEventMeta&, bool useColdUpdate, bool) override {
    log.push_back((useColdUpdate ? "cold " : "get ") + Name(package));
    if (onDone) requests.emplace_back(package, std::move(onDone));
  }
  void RequestForceLastAttempt(const events::MasterConfigEventPackagePtr& package,
                               const events::AnalyticsEventMeta&) override {
    log.push_back("last " + Name(package));
  }
  void AbortDownloadPackage(const events::MasterConfigEventPackagePtr& package) override {
    log.push_back("abort " + Name(package));
  }
  /// Every version of the package's type and id leaves the disk.
  void RemovePackage(const events::MasterConfigEventPackagePtr& package) override {
    log.push_back("remove " + Name(package));
    if (!package) return;
    removed.push_back(package->PackageType);
    std::erase_if(onDisk, [&](const Key& key) {
      return std::get<0>(key) == package->PackageType && std::get<1>(key) == package->PackageId;
    });
  }
  /// As a removal, told apart in the log.
  void RejectPackage(const events::MasterConfigEventPackagePtr& package) override {
    RemovePackage(package);
    log.back() = "reject " + Name(package);
  }
  void RemovePackageUpdate(const events::MasterConfigEventPackagePtr& package) override {
    log.push_back("remove update " + Name(package));
  }
  /// Without the version check, any version of the package's type and id will do.
  bool IsPackageDownloaded(const events::MasterConfigEventPackagePtr& package, bool withVersionCheck) override {
    if (!package) return false;
    if (withVersionCheck) return onDisk.contains(KeyOf(*package));
    return std::ranges::any_of(onDisk, [&](const Key& key) {
      return std::get<0>(key) == package->PackageType && std::get<1>(key) == package->PackageId;
    });
  }
  bool IsPackageUpdateDownloaded(const events::MasterConfigEventPackagePtr& package) override {
    return IsPackageDownloaded(package, true);
  }
};

}  // namespace tessaly::test
