/*
 * Checks the event configuration and the CDN list that the backend sends to a client. EventsAt
 * fixes the time at which a backend stands, since the time decides which editions are listed, and
 * the request headers say which event types the client runs and which events it already holds.
 * Package files are written into the data folder before the configuration is asked for, and
 * ConfigOf decodes the reply for comparison.
 */
#include <gtest/gtest.h>

#include "backend/containers.h"
#include "base/files.h"
#include "events/framework/records/cdn_response.h"
#include "events/framework/records/master_config.h"
#include "support/backend/test_backend.h"
#include "support/base/temp_folder.h"

namespace tessaly::test {
namespace {

constexpr const char* kConfig = "/events/api/v2/event_core";
// The first header names the event type the client runs, without which nothing is listed. The
// second names the editions it holds, which can keep one listed after its end.
const engine::HttpHeaders kHoliday = {{"X-Zor-Submodule-Version", "holiday=2.0.0"}, {"X-Zor-Cached", "1,2"}};

events::MasterConfig ConfigOf(const backend::Reply& reply) {
  return backend::ReadContainer<events::MasterConfig>(reply.body);
}

/// The backend with its clock standing at `utcNow`. Editions of 14 days begin on 2024-01-01, 2024-01-15, ...
class EventsAt {
 public:
  // The time is copied into the clock function, so it stays fixed for the object's life. A test
  // that needs another time makes another EventsAt.
  explicit EventsAt(base::DateTime utcNow)
      : _backend(
            {.address = TestBackend::kAddress, .dataFolder = _folder.Path(), .utcNow = [utcNow] { return utcNow; }}) {}

  const std::filesystem::path& DataFolder() const { return _folder.Path(); }
  backend::Reply Get(std::string_view target, engine::HttpHeaders headers = {}) {
    return _backend.Answer(engine::HttpMethod::Get, target, std::move(headers), {});
  }

 private:
  // Declared before the backend, because members are built in this order and the backend is given
  // the folder's path. They are destroyed in reverse, so the folder also outlasts the backend.
  TempFolder _folder;
  backend::Backend _backend;
};

base::DateTime Utc(int year, int month, int day, int hour = 0) {
  return base::DateTime(year, month, day, hour, 0, 0, base::DateTimeKind::Utc);
}

TEST(EventsProtocol, TheCurrentAndTheNextEditionRunWithTheServedPackages) {
  // 20 January lies in the edition of the 15th. The client holds edition 1 too, but that ended
  // more than two days ago, so two editions are listed and not three.
  EventsAt server(Utc(2024, 1, 20));
  base::ReplaceFile(server.DataFolder() / "events/packages/holiday_resources.zvr", "resources!");
  base::WriteFile(server.DataFolder() / "events/packages/holiday_banner.bundle", "banner");
  base::WriteFile(server.DataFolder() / "events/packages/holiday_levels.zvr", "levels");
  base::WriteFile(server.DataFolder() / "events/packages/notes.txt", "not a package");

  const backend::Reply reply = server.Get(kConfig, kHoliday);
  ASSERT_EQ(reply.status, 200);
  const events::MasterConfig config = ConfigOf(reply);
  EXPECT_TRUE(config.Success);
  ASSERT_EQ(config.Content.size(), 2u);
  const auto& current = *config.Content[0];
  const auto& next = *config.Content[1];
  EXPECT_EQ(current.Meta->EventType, 101u);
  EXPECT_NE(current.Meta->EventId, 0u);
  EXPECT_EQ(next.Meta->EventId, current.Meta->EventId + 1);
  EXPECT_EQ(current.Meta->DurationSec, 14u * 24 * 3600);
  EXPECT_EQ(next.Meta->StartConditions.at(1) - current.Meta->StartConditions.at(1), 14u * 24 * 3600);
  // The text file is left out. The other three come in the order of their types, 1, 2 and 4, and
  // not in the order in which they were written; the type follows from the word at the end of the
  // name, with either extension.
  ASSERT_EQ(current.Packages.size(), 3u);
  EXPECT_EQ(current.Packages[0]->PackageType, 1u);
  EXPECT_EQ(current.Packages[1]->PackageType, 2u);
  EXPECT_EQ(current.Packages[1]->SizeBytes, 10u);
  EXPECT_EQ(current.Packages[1]->Url, "packages/holiday_resources.zvr");
  EXPECT_EQ(current.Packages[2]->PackageType, 4u);
  // Both editions serve the same file, yet each gives the package an id of its own.
  EXPECT_NE(current.Packages[1]->PackageId, next.Packages[1]->PackageId);
  EXPECT_EQ(current.Awards.at(0)->AwardId, 3001u);
  EXPECT_EQ(current.Awards.at(1)->AwardId, 3002u);
  EXPECT_EQ(current.Awards.at(0)->Value, 1u);
  EXPECT_EQ(current.Awards.at(1)->Value, 2u);

  // Within an edition the reply is the same bytes; the package is served from either base.
  EXPECT_EQ(server.Get(kConfig, kHoliday).body, reply.body);
  EXPECT_EQ(std::string(base::AsText(server.Get("/events/cdn/b/packages/holiday_resources.zvr").body)), "resources!");
  EXPECT_EQ(server.Get("/events/cdn/a/packages/missing.zvr").status, 404);
  EXPECT_EQ(server.Get("/events/cdn/a/notes.txt").status, 404);
}

TEST(EventsProtocol, AnEditionStaysListedForTwoDaysAfterItsEndToAClientThatRunsItOrTheNextOne) {
  // So that a client that was away at its end still finishes it, and says that its time is up; a first request, which
  // names no event, is not sent it. The edition of 2024-01-01 has the id 1, the one of 2024-01-15 the id 2.
  struct Case {
    base::DateTime now;
    std::string_view cached;
    std::size_t listed;
  };
  // Edition 1 ends as 15 January begins and may stay until the 17th begins. At 23:00 on the 14th
  // it is still the current one, so 1 and 2 are listed. From the 15th a client holding 1 or 2 gets
  // 1, 2 and 3, while one holding only 3, or nothing, gets 2 and 3.
  for (const Case& c :
       {Case{Utc(2024, 1, 14, 23), "1", 2}, Case{Utc(2024, 1, 15), "1", 3}, Case{Utc(2024, 1, 16, 23), "2,1", 3},
        Case{Utc(2024, 1, 17), "1", 2}, Case{Utc(2024, 1, 15), "2", 3}, Case{Utc(2024, 1, 15), "3", 2},
        Case{Utc(2024, 1, 15), "", 2}}) {
    EventsAt server(c.now);
    engine::HttpHeaders headers = {{"X-Zor-Submodule-Version", "holiday=2.0.0"}};
    // For the empty case the header is left out altogether, as in a client's first request.
    if (!c.cached.empty()) headers.Set("X-Zor-Cached", c.cached);
    const events::MasterConfig config = ConfigOf(server.Get(kConfig, headers));
    ASSERT_EQ(config.Content.size(), c.listed) << c.now.ToString() << " " << c.cached;
    // The listed editions must follow one another without a gap, the ended one first.
    for (std::size_t i = 1; i < config.Content.size(); ++i) {
      EXPECT_EQ(config.Content[i]->Meta->EventId, config.Content[i - 1]->Meta->EventId + 1);
    }
    if (c.listed == 3) {
      EXPECT_EQ(config.Content[0]->Meta->EventId, 1u) << "the one that has just ended";
    }
  }
}

TEST(EventsProtocol, ATypeTheClientDoesNotRunIsLeftOut) {
  TestBackend server;
  // An unknown type, or no header at all, still gets a readable configuration, only with no events
  // in it.
  EXPECT_TRUE(ConfigOf(server.Get(kConfig, {{"X-Zor-Submodule-Version", "other=1.0"}})).Content.empty());
  EXPECT_TRUE(ConfigOf(server.Get(kConfig)).Content.empty());
}

TEST(EventsProtocol, TheCdnListNamesTwoBasesAndADevelopersFileReplacesIt) {
  TestBackend server;
  const auto response = backend::ReadContainer<events::CdnResponse>(server.Get("/events/api/v2/coord").body);
  // Content is a pointer, so it must be checked before the lines below follow it.
  ASSERT_TRUE(response.Success && response.Content);
  EXPECT_EQ(response.Content->Api, (std::vector<std::string>{std::string(TestBackend::kAddress) + "/events/cdn/a/",
                                                             std::string(TestBackend::kAddress) + "/events/cdn/b/"}));

  events::CdnResponse own;
  own.Content = std::make_shared<events::CdnContent>();
  // An error text that the backend's own list would not carry shows which of the two was served.
  own.Errors = {"maintenance"};
  // The file is written after the backend has already answered once, so it must take effect
  // without a restart. It holds a container, the same form as the reply.
  base::ReplaceFile(server.DataFolder() / "events/coord", backend::WriteContainer(own));
  EXPECT_EQ(backend::ReadContainer<events::CdnResponse>(server.Get("/events/api/v2/coord").body).Errors, own.Errors);
}

}  // namespace
}  // namespace tessaly::test
