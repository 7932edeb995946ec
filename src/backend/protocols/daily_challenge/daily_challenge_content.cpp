// The daily challenge's content service and its two CDNs.
//
//   GET /dc/api/v1/coord          -> {"success":true,"content":{"cdn":[A,B]},"errors":[]}, "x-zor-etag", or 304
//   GET /dc/api/v1/dc-content     "x-zor-from", "x-zor-to" (month keys M_YYYY) -> [{date, dc_path, updated_at,
//                                 award_id}, ...] for the months of that range that have a package and a cup, begun
//                                 or not, in order, or 304
//   GET /dc/api/v1/current-date   -> {"month":M,"year":YYYY} of the present UTC month
//   GET /dc-cdn/a/*, /dc-cdn/b/*  the package that `dc_path` names
//
// A month's package is the served file "dc/packages/M_YYYY.zvr", or one dealt from those (month_packages.h), so that
// every month of the cups has one. Its `dc_path` and `updated_at` are made of its etag, so that both change with its
// bytes and nothing else. Besides the kit's failures, "dc/failures.txt" plays:
//   no_cdn       a CDN list without `content`, with two `errors`
//   bad_entry    a catalogue whose first entry fails the client's validation (month 13)
//   other_month  a current date one month after the true one

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "backend/backend.h"
#include "backend/calendar.h"
#include "backend/cdn_bases.h"
#include "backend/failure_switches.h"
#include "backend/protocols/awards/catalog.h"
#include "backend/protocols/daily_challenge/month_packages.h"
#include "base/json.h"
#include "base/numbers.h"
#include "base/strings.h"

namespace tessaly::backend {
namespace {

const CdnBases& Cdn() {
  static const CdnBases bases("/dc-cdn");
  return bases;
}

/// The months follow one another from here; the calendar says which one is the present.
const Calendar& Months() {
  static const Calendar calendar =
      Calendar::OfMonths("dc", base::DateTime(2024, 1, 1, 0, 0, 0, base::DateTimeKind::Utc));
  return calendar;
}

Reply Tagged(const Site& site, const Request& request, base::Value value) {
  const std::string body = base::ToJson(value);
  const std::string etag = site.ETagOf(base::AsBytes(body));
  Reply reply = request.headers.Find("If-None-Match") == etag ? StatusReply(304) : JsonReply(value);
  reply.headers.Set("x-zor-etag", etag);
  return reply;
}

Reply ServeCoord(const Site& site, const Request& request) {
  if (request.failure == "no_cdn") {
    return JsonReply(
        base::Value::Map{{"success", false}, {"errors", base::Value::List{"maintenance", "try again later"}}});
  }
  const std::vector<std::string> bases = Cdn().Addresses(site);
  base::Value::Map content{{"cdn", base::Value::List(bases.begin(), bases.end())}};
  return Tagged(site, request,
                base::Value::Map{{"success", true}, {"content", std::move(content)}, {"errors", base::Value::List{}}});
}

Reply ServeContent(const Site& site, const Request& request) {
  const auto from = MonthKey::Parse(request.headers.Find("x-zor-from").value_or(""));
  const auto to = MonthKey::Parse(request.headers.Find("x-zor-to").value_or(""));
  if (!from || !to) return StatusReply(400);
  base::Value::List entries;
  if (request.failure == "bad_entry") {
    entries.push_back(
        base::Value::Map{{"date", "13_2024"}, {"dc_path", "13_2024/0.zvr"}, {"updated_at", "0"}, {"award_id", 202413}});
  }
  // Every month that has a cup is offered, begun or not: from the 20th the client asks for the next month, to fetch
  // it ahead of its first day.
  std::vector<MonthKey> months;
  for (const CatalogAward& award : AwardsCatalog()) {
    if (award.type != awards::AwardBackendType::dc) continue;
    const MonthKey key{static_cast<int>(award.id % 100), static_cast<int>(award.id / 100)};
    if (key.Index() >= from->Index() && key.Index() <= to->Index()) months.push_back(key);
  }
  std::ranges::sort(months, {}, &MonthKey::Index);
  for (const MonthPackage& package : ListMonthPackages(site, months)) {
    entries.push_back(
        base::Value::Map{{"date", package.key.Text()},
                         {"dc_path", package.key.Text() + "/" + package.version + ".zvr"},
                         {"updated_at", package.version},
                         {"award_id", static_cast<std::int64_t>(package.key.year * 100 + package.key.month)}});
  }
  return Tagged(site, request, std::move(entries));
}

Reply ServeCurrentDate(const Site& site, const Request& request) {
  base::DateTime month = Months().Current(site).start;
  if (request.failure == "other_month") month = month.AddMonths(1);
  return JsonReply(base::Value::Map{{"month", month.Month()}, {"year", month.Year()}});
}

/// "M_YYYY/VERSION.zvr": the package of that month while it is that version.
Reply ServePackage(const Site& site, const Request& request) {
  const std::size_t slash = request.rest.find('/');
  if (slash == std::string::npos) return StatusReply(404);
  const auto key = MonthKey::Parse(request.rest.substr(0, slash));
  if (!key) return StatusReply(404);
  auto package = FindMonthPackage(site, *key);
  if (!package || request.rest.substr(slash + 1) != package->version + ".zvr") return StatusReply(404);
  return BytesReply(std::move(package->bytes));
}

}  // namespace

void AddDailyChallenge(Backend& backend) {
  const FailureSwitches switches("dc", {"no_cdn", "bad_entry", "other_month"});
  backend.Get("/dc/api/v1/coord", switches.Guard(ServeCoord));
  backend.Get("/dc/api/v1/dc-content", switches.Guard(ServeContent));
  backend.Get("/dc/api/v1/current-date", switches.Guard(ServeCurrentDate));
  Cdn().Route(backend, switches, ServePackage);
}

}  // namespace tessaly::backend
