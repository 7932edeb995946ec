#include <algorithm>
#include <string>
#include <vector>

#include "backend/backend.h"
#include "backend/calendar.h"
#include "backend/cdn_bases.h"
#include "backend/containers.h"
#include "backend/failure_switches.h"
#include "backend/served_files.h"
#include "base/strings.h"
#include "core/extensions/date_times.h"
#include "events/framework/records/cdn_response.h"
#include "events/framework/records/master_config.h"
#include "shell/features/events/core_event_type.h"

// The events backend: the master config of every running and coming event, the list of CDN bases, and the CDN itself.
// The one event type here is the preparation event ("holiday", type 101), of which an edition always runs. The config
// lists it and the next one; for two days after its end it also lists the one before to a client that runs that one
// or the current one (its "X-Zor-Cached" header names the events it holds as running), so that a client that was away
// at the end still finishes it and says that its time is up. Everything in a reply follows from the moment, those ids
// and the served files.
//
// Packages are the served files of "events/packages": a file whose name ends in "_banner", "_resources",
// "_localization" or "_levels" (before its extension) is the package of that type of every edition, and a folder so
// named holds one of that type for each edition ("preparation_levels/N.zvr"), so that each season deals boards of its
// own. A developer's "events/master_config" or "events/coord" in the data folder replaces the generated reply.

namespace tessaly::backend {

namespace {

using events::EventPackageType;

constexpr std::uint32_t kPreparationType = shell::EventTypeId(shell::CoreEventType::PreparationForHoliday);
constexpr std::string_view kPreparationName = "holiday";
constexpr int kEditionDays = 14;
/// How long a client keeps a finished event before it hides it, and so how long the event stays listed.
constexpr int kFinishedDays = 2;
constexpr std::string_view kFolder = "events";
constexpr std::string_view kPackagesFolder = "events/packages";
/// The preparation event's own settings, whatever the event type's records make of them.
constexpr std::string_view kSpecificConfig = "preparation_config";
/// (award, value): a win claims the one of the smallest value.
constexpr std::pair<std::uint32_t, std::uint32_t> kAwards[] = {{3001, 1}, {3002, 2}};

const CdnBases& Cdn() {
  static const CdnBases bases("/events/cdn");
  return bases;
}

const Calendar& Editions() {
  static const Calendar calendar = Calendar::OfDays("holiday", base::DateTime(2024, 1, 1), kEditionDays);
  return calendar;
}

std::optional<EventPackageType> TypeOfPackage(std::string_view name) {
  const std::string_view stem = name.substr(0, name.find('.'));
  static constexpr std::pair<std::string_view, EventPackageType> kSuffixes[] = {
      {"_banner", EventPackageType::Banner},
      {"_resources", EventPackageType::Resources},
      {"_localization", EventPackageType::Localization},
      {"_levels", EventPackageType::Levels},
  };
  for (const auto& [suffix, type] : kSuffixes) {
    if (stem.ends_with(suffix)) return type;
  }
  return std::nullopt;
}

/// One package of each type for `edition`, from the first file or folder by name that claims it.
std::vector<std::pair<EventPackageType, ServedFile>> Packages(const Site& site, const Edition& edition) {
  std::vector<std::pair<EventPackageType, ServedFile>> packages;
  for (const std::string& name : ListServedNames(site, kPackagesFolder)) {
    const std::size_t slash = name.find('/');
    const std::string claimant = name.substr(0, slash);
    const auto type = TypeOfPackage(claimant);
    if (!type ||
        std::any_of(packages.begin(), packages.end(), [&](const auto& entry) { return entry.first == *type; })) {
      continue;
    }
    auto file = slash == std::string::npos ? DescribeServedFile(site, kPackagesFolder, name)
                                           : DescribeEditionPackage(site, kPackagesFolder, claimant, edition.index);
    if (file) packages.emplace_back(*type, std::move(*file));
  }
  std::stable_sort(packages.begin(), packages.end(),
                   [](const auto& first, const auto& second) { return first.first < second.first; });
  return packages;
}

std::uint32_t EventIdOf(const Edition& edition) {
  // Ids start at 1 and each edition has its own, so none is ever reused.
  return static_cast<std::uint32_t>(edition.index + 1);
}

events::MasterConfigEventPtr EventOf(const Site& site, const Edition& edition) {
  const auto packages = Packages(site, edition);
  std::vector<base::DateTime> stamps;
  for (const auto& [type, file] : packages) stamps.push_back(file.stamp);

  auto event = std::make_shared<events::MasterConfigEvent>();
  event->Meta = std::make_shared<events::MasterConfigEventMeta>();
  event->Meta->EventType = kPreparationType;
  event->Meta->EventId = EventIdOf(edition);
  event->Meta->UpdatedAtUnix = core::ToUnixTimestamp(edition.UpdatedAt(stamps));
  event->Meta->AnalyticsId = edition.id;
  event->Meta->DurationSec = kEditionDays * 24 * 60 * 60;
  event->Meta->StartConditions[static_cast<std::uint32_t>(events::EventConditionType::DateLocal)] =
      core::ToUnixTimestamp(edition.start);
  for (const auto& [type, file] : packages) {
    auto package = std::make_shared<events::MasterConfigEventPackage>();
    package->PackageType = static_cast<std::uint32_t>(type);
    // Unique across the config: ten ids an edition.
    package->PackageId = event->Meta->EventId * 10 + package->PackageType;
    package->UpdatedAtUnix = file.Version();
    package->SizeBytes = static_cast<std::uint32_t>(file.size);
    package->Url = PercentEncode("packages/" + file.name);
    event->Packages.push_back(std::move(package));
  }
  for (const auto& [award, value] : kAwards) {
    event->Awards.push_back(
        std::make_shared<events::MasterConfigEventAward>(events::MasterConfigEventAward{award, value}));
  }
  if (auto specific = site.ReadServedFile(kFolder, kSpecificConfig)) {
    event->SpecificConfigData = std::make_shared<base::Bytes>(std::move(*specific));
  }
  return event;
}

/// Whether the client says that it holds the event as running, in a header such as "12,13".
bool StillRuns(const Request& request, std::uint32_t eventId) {
  const std::string header = request.headers.Find("X-Zor-Cached").value_or("");
  const std::string id = std::to_string(eventId);
  for (const std::string& entry : base::Split(header, ",")) {
    if (base::Trim(entry) == id) return true;
  }
  return false;
}

/// The types the client says it runs, such as "holiday=2.0.0;other=1.0".
bool AsksFor(const Request& request, std::string_view typeName) {
  const std::string header = request.headers.Find("X-Zor-Submodule-Version").value_or("");
  for (const std::string& entry : base::Split(header, ";")) {
    if (std::string_view(entry).substr(0, entry.find('=')) == typeName) return true;
  }
  return false;
}

Reply MasterConfigReply(const Site& site, const Request& request) {
  if (auto own = site.ReadServedFile(kFolder, "master_config")) return BytesReply(std::move(*own));
  events::MasterConfig config;
  config.Success = true;
  if (AsksFor(request, kPreparationName)) {
    const Edition current = Editions().Current(site);
    const Edition previous = Editions().Nth(current.index - 1);
    if (site.utcNow() < current.start.AddDays(kFinishedDays) &&
        (StillRuns(request, EventIdOf(previous)) || StillRuns(request, EventIdOf(current)))) {
      config.Content.push_back(EventOf(site, previous));
    }
    config.Content.push_back(EventOf(site, current));
    config.Content.push_back(EventOf(site, Editions().Nth(current.index + 1)));
  }
  return BytesReply(WriteContainer(config));
}

Reply CdnListReply(const Site& site, const Request&) {
  if (auto own = site.ReadServedFile(kFolder, "coord")) return BytesReply(std::move(*own));
  events::CdnResponse response;
  response.Success = true;
  response.Content = std::make_shared<events::CdnContent>();
  response.Content->Api = Cdn().Addresses(site);
  return BytesReply(WriteContainer(response));
}

Reply PackageReply(const Site& site, const Request& request) {
  // `rest` is decoded already, and becomes a path only inside `ReadServedFile`.
  if (!request.rest.starts_with("packages/")) return StatusReply(404);
  return ServedFileReply(site, kFolder, request.rest);
}

}  // namespace

void AddEventsApi(Backend& backend) {
  const FailureSwitches switches{std::string(kFolder)};
  backend.Get("/events/api/v2/event_core", switches.Guard(MasterConfigReply));
  backend.Get("/events/api/v2/coord", switches.Guard(CdnListReply));
  Cdn().Route(backend, switches, PackageReply);
}

}  // namespace tessaly::backend
