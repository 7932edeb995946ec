/*
 * Serves a timed edition and the packages it lists. AddDemoProtocol registers the routes behind
 * the failure switches; ListEdition joins the calendar's current edition with the files of the
 * package folder, and ServePackage hands out those same files by name. The edition's body stays
 * the same while its edition and files do, so that its etag can be matched.
 */
#include "support/backend/demo_protocol.h"

#include "backend/calendar.h"
#include "backend/failure_switches.h"
#include "backend/served_files.h"
#include "base/json.h"
#include "base/random.h"

namespace tessaly::test {
namespace {

using backend::Reply;
using backend::Request;
using backend::Site;
using base::Value;

constexpr std::string_view kPackages = "demo/packages";
constexpr const char* kTitles[] = {"Harbour Lights", "Mountain Pass", "Orchard Days", "Salt Flats", "Night Market"};

const backend::Calendar& DemoCalendar() {
  // With 3 days each, the second edition starts on 4 January 2024.
  static const auto calendar = backend::Calendar::OfDays("demo", base::DateTime(2024, 1, 1), 3);
  return calendar;
}

std::string TimeText(base::DateTime time) {
  return time.ToString("yyyy-MM-ddTHH:mm:ssZ");
}

Reply ListEdition(const Site& site, const Request& request) {
  // Returns before the etag is set, so this reply is a plain empty list without one.
  if (request.failure == "no_edition") return backend::JsonReply(Value::List());
  const backend::Edition edition = DemoCalendar().Current(site);
  Value::List packages;
  std::vector<base::DateTime> stamps;
  for (const backend::ServedFile& file : backend::ListServedFiles(site, kPackages)) {
    packages.push_back(Value::Map{{"url", file.name},
                                  {"size", static_cast<std::int64_t>(file.size)},
                                  {"etag", file.etag},
                                  {"updated_at", file.StampText()}});
    // The files' stamps go into the edition's own "updated_at" below, next to the one each package
    // shows.
    stamps.push_back(file.stamp);
  }
  // Seeded by the edition, so each request during it draws the same title. A title that varied by
  // request would change the body and its etag, and a client would hardly ever get a 304.
  base::Random dice(edition.Seed());
  const Value body = Value::Map{{"id", edition.id},
                                {"start", TimeText(edition.start)},
                                {"end", TimeText(edition.end)},
                                {"updated_at", TimeText(edition.UpdatedAt(stamps))},
                                {"title", kTitles[dice.Next(std::size(kTitles))]},
                                {"packages", std::move(packages)}};
  Reply reply = backend::JsonReply(body);
  // The tag is made from the finished body, so the full reply is built even when a 304 then
  // replaces it. The header is set after that exchange, so both replies carry it.
  const std::string etag = site.ETagOf(reply.body);
  if (request.headers.Find("If-None-Match") == etag) reply = backend::StatusReply(304);
  reply.headers.Set("etag", etag);
  return reply;
}

Reply ServePackage(const Site& site, const Request& request) {
  // The route's folder plays no part, so a name gives the same bytes under a/ and b/. An unknown
  // name gives 404.
  auto bytes = site.ReadServedFile(kPackages, request.rest);
  return bytes ? backend::BytesReply(std::move(*bytes)) : backend::StatusReply(404);
}

}  // namespace

void AddDemoProtocol(backend::Backend& backend) {
  const backend::FailureSwitches switches("demo", {"no_edition"});
  backend.Get(std::string(kDemoEditionRoute), switches.Guard(ListEdition));
  backend.Get("/demo/cdn/a/*", switches.Guard(ServePackage));
  backend.Get("/demo/cdn/b/*", switches.Guard(ServePackage));
}

}  // namespace tessaly::test
