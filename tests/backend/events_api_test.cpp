#include <gtest/gtest.h>

#include "backend/containers.h"
#include "base/files.h"
#include "events/framework/records/cdn_response.h"
#include "events/framework/records/master_config.h"
#include "support/backend/test_backend.h"

namespace tessaly::test {
namespace {

constexpr const char* kConfig = "/events/api/v2/event_core";
const engine::HttpHeaders kHoliday = {{"X-Zor-Submodule-Version", "holiday=2.0.0"}, {"X-Zor-Cached", "1,2"}};

events::MasterConfig ConfigOf(const backend::Reply& reply) {
  return backend::ReadContainer<events::MasterConfig>(reply.body);
}

TEST(EventsProtocol, TheCurrentAndTheNextEditionRunWithTheServedPackages) {
  TestBackend server;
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
  ASSERT_EQ(current.Packages.size(), 3u);
  EXPECT_EQ(current.Packages[0]->PackageType, 1u);
  EXPECT_EQ(current.Packages[1]->PackageType, 2u);
  EXPECT_EQ(current.Packages[1]->SizeBytes, 10u);
  EXPECT_EQ(current.Packages[1]->Url, "packages/holiday_resources.zvr");
  EXPECT_EQ(current.Packages[2]->PackageType, 4u);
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

TEST(EventsProtocol, ATypeTheClientDoesNotRunIsLeftOut) {
  TestBackend server;
  EXPECT_TRUE(ConfigOf(server.Get(kConfig, {{"X-Zor-Submodule-Version", "other=1.0"}})).Content.empty());
  EXPECT_TRUE(ConfigOf(server.Get(kConfig)).Content.empty());
}

TEST(EventsProtocol, TheCdnListNamesTwoBasesAndADevelopersFileReplacesIt) {
  TestBackend server;
  const auto response = backend::ReadContainer<events::CdnResponse>(server.Get("/events/api/v2/coord").body);
  ASSERT_TRUE(response.Success && response.Content);
  EXPECT_EQ(response.Content->Api, (std::vector<std::string>{std::string(TestBackend::kAddress) + "/events/cdn/a/",
                                                             std::string(TestBackend::kAddress) + "/events/cdn/b/"}));

  events::CdnResponse own;
  own.Content = std::make_shared<events::CdnContent>();
  own.Errors = {"maintenance"};
  base::ReplaceFile(server.DataFolder() / "events/coord", backend::WriteContainer(own));
  EXPECT_EQ(backend::ReadContainer<events::CdnResponse>(server.Get("/events/api/v2/coord").body).Errors, own.Errors);
}

}  // namespace
}  // namespace tessaly::test
