// The live-ops backend: the event config, its CDN list and the two CDNs of packs. liveops/core/live_ops_backend_api.h
// has the client's side, liveops/model/live_ops_config.h the records.
//
// Every week brings a map event and a postcard event; the postcard starts a minute later, so the map is chosen first
// and the postcard once the map is won, and both end with the week. An event stays listed until two days after its
// finish. Each week's events have levels of their own: their level pack is the week's of those made one a week
// ("map_levels/N.zvr"), under the event's own id, so that the week before, still listed, keeps its own.

#include <optional>
#include <string>
#include <vector>

#include "backend/backend.h"
#include "backend/calendar.h"
#include "backend/cdn_bases.h"
#include "backend/failure_switches.h"
#include "backend/served_files.h"
#include "base/value.h"

namespace tessaly::backend {
namespace {

using base::Value;

constexpr std::string_view kFolder = "liveops";
constexpr std::int64_t kDuration = 604800;
constexpr std::int64_t kListedAfterFinish = 172800;
constexpr std::string_view kStampForm = "yyyy-MM-ddTHH:mm:ssZ";

const CdnBases& Cdn() {
  static const CdnBases bases("/liveops/cdn");
  return bases;
}

const Calendar& Weeks() {
  static const Calendar calendar =
      Calendar::OfDays("lo", base::DateTime(2024, 1, 1, 0, 0, 0, base::DateTimeKind::Utc), 7);
  return calendar;
}

struct PackKind {
  const char* key;
  /// For a pack of every week. A pack of each week takes its event's id.
  std::int32_t id;
  /// Of every week; or, for a pack of each week, the folder of the packs made one a week.
  const char* file;
  bool isOfEachWeek = false;
};

struct EventKind {
  std::int32_t idOffset;
  std::int32_t seasonalType;
  const char* name;
  std::int64_t startOffsetSeconds;
  std::vector<PackKind> packs;
  std::vector<std::uint32_t> awards;
  /// The event's screen shows a bubble with the selected level's picture, "preview/<level id>" of its level pack.
  bool isPreview;
};

const std::vector<EventKind>& EventKinds() {
  static const std::vector<EventKind> kinds = {
      {0,
       0,
       "map",
       0,
       {{"level_pack", 0, "map_levels", true},
        {"resource_pack", 11, "map_resources.bundle"},
        {"localization", 21, "localization.bundle"},
        {"banner_pack", 31, "map_banner.bundle"}},
       {2001, 2002, 2003},
       false},
      {1,
       1,
       "postcard",
       60,
       {{"level_pack", 0, "postcard_levels", true},
        {"resource_pack", 12, "postcard_resources.bundle"},
        {"localization", 22, "postcard_localization.bundle"}},
       {2101, 2102, 2103},
       true},
  };
  return kinds;
}

std::string Stamp(base::DateTime time) {
  return time.ToString(kStampForm);
}

/// Nothing when a pack of the event is not served, so that a half-built folder lists no broken event.
std::optional<Value> DescribeEvent(const Site& site, const Edition& edition, const EventKind& kind) {
  const std::int64_t id = 10000 + 2 * edition.index + kind.idOffset;
  Value::Map packs;
  std::vector<base::DateTime> stamps;
  for (const PackKind& pack : kind.packs) {
    const std::optional<ServedFile> file = pack.isOfEachWeek
                                               ? DescribeEditionPackage(site, kFolder, pack.file, edition.index)
                                               : DescribeServedFile(site, kFolder, pack.file);
    if (!file) return std::nullopt;
    stamps.push_back(file->stamp);
    packs.emplace_back(pack.key, Value::Map{{"id", pack.isOfEachWeek ? id : std::int64_t{pack.id}},
                                            {"updated_at", file->StampText()},
                                            {"url", file->name},
                                            {"size", static_cast<std::int64_t>(file->size)}});
  }
  const std::string updatedAt = Stamp(edition.UpdatedAt(stamps));
  Value::List awards;
  for (std::size_t value = 0; value < kind.awards.size(); ++value) {
    awards.push_back(Value::Map{{"external_id", static_cast<std::int64_t>(kind.awards[value])},
                                {"value", static_cast<std::int64_t>(value + 1)}});
  }
  const base::DateTime start = edition.start.AddSeconds(static_cast<double>(kind.startOffsetSeconds));
  // Postcards that outlived their week's map would be offered for their last minute after an unwon map.
  const std::int64_t duration = kDuration - kind.startOffsetSeconds;
  Value::Map event{
      {"id", id},
      {"updated_at", updatedAt},
      {"local_prefix", std::string("lo_") + kind.name},
      {"analytics_id", std::string(kind.name) + "_" + edition.id},
      {"start_event", false},
      {"duration", duration},
      {"duration_min", std::int64_t{86400}},
      {"is_preview", kind.isPreview},
      {"is_universal", false},
      {"conditions", Value::Map{{"start_date", Stamp(start)}}},
      {"seasonal_type", kind.seasonalType},
      {"custom_awards", Value::Map{{"id", kind.idOffset + 1}, {"updated_at", updatedAt}, {"awards", awards}}},
  };
  event.insert(event.end(), packs.begin(), packs.end());
  return Value(std::move(event));
}

Reply ServeConfig(const Site& site, const Request&) {
  const base::DateTime now = site.utcNow();
  const Edition current = Weeks().At(now);
  Value::List content;
  for (const Edition& edition : {Weeks().Nth(current.index - 1), current}) {
    for (const EventKind& kind : EventKinds()) {
      const base::DateTime finish = edition.start.AddSeconds(static_cast<double>(kDuration + kListedAfterFinish));
      if (now >= finish) continue;
      if (auto event = DescribeEvent(site, edition, kind)) content.push_back(std::move(*event));
    }
  }
  Reply reply = JsonReply(Value::Map{{"content", content}});
  reply.headers.Set("etag", site.ETagOf(reply.body));
  return reply;
}

Value::List AddressList(const Site& site) {
  const std::vector<std::string> addresses = Cdn().Addresses(site);
  return Value::List(addresses.begin(), addresses.end());
}

Reply ServeCdnList(const Site& site, const Request&) {
  Reply reply = JsonReply(
      Value::Map{{"success", true}, {"content", Value::Map{{"api", AddressList(site)}}}, {"errors", Value::List{}}});
  reply.headers.Set("etag", site.ETagOf(reply.body));
  return reply;
}

Reply ServePack(const Site& site, const Request& request) {
  return ServedFileReply(site, kFolder, request.rest);
}

}  // namespace

void AddLiveOpsApi(Backend& backend) {
  const FailureSwitches switches{std::string(kFolder)};
  backend.Get("/liveops/api/v1/event", switches.Guard(ServeConfig));
  backend.Get("/liveops/api/coord", switches.Guard(ServeCdnList));
  Cdn().Route(backend, switches, ServePack);
}

}  // namespace tessaly::backend
