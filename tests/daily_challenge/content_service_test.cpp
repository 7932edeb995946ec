#include <gtest/gtest.h>

#include "base/json.h"
#include "storage/zvr/hash_value.h"
#include "storage/zvr/zvr_package_parser.h"
#include "support/backend/test_backend.h"
#include "support/daily_challenge/daily_challenge_test.h"

namespace tessaly::daily_challenge {
namespace {

/// The content service of the loopback backend, asked directly.
class ContentServiceTest : public test::DailyChallengeTest {
 public:
  ContentServiceTest() { SetNow("2024-05-31T14:00:00"); }

  backend::Reply Catalogue(std::string_view from, std::string_view to, std::string_view etag = {}) {
    engine::HttpHeaders headers{{"x-zor-from", std::string(from)}, {"x-zor-to", std::string(to)}};
    if (!etag.empty()) headers.Set("If-None-Match", etag);
    return backend.Get("/dc/api/v1/dc-content", headers);
  }
  static base::Value Json(const backend::Reply& reply) { return base::ParseJson(base::AsText(reply.body)); }

  test::TestBackend backend;
};

TEST_F(ContentServiceTest, TheCatalogueListsBegunMonthsWithTheirCupsAndStableVersions) {
  const backend::Reply reply = Catalogue("2_2024", "6_2024");
  ASSERT_EQ(reply.status, 200);
  const base::Value entries = Json(reply);
  ASSERT_EQ(entries.AsList().size(), 4u);
  const base::Value& may = entries.AsList()[3];
  EXPECT_EQ(may.At("date").AsText(), "5_2024");
  EXPECT_EQ(may.At("award_id").AsInteger(), 202405);
  EXPECT_TRUE(may.At("dc_path").AsText().starts_with("5_2024/"));
  EXPECT_FALSE(may.At("updated_at").AsText().empty());

  // The same month gives the same bytes, and its tag answers 304.
  const backend::Reply again = Catalogue("2_2024", "6_2024");
  EXPECT_EQ(again.body, reply.body);
  const std::string etag = *reply.headers.Find("x-zor-etag");
  EXPECT_EQ(Catalogue("2_2024", "6_2024", etag).status, 304);

  // June begins, and is listed.
  SetNow("2024-06-01T00:00:01");
  EXPECT_EQ(Json(Catalogue("2_2024", "6_2024")).AsList().size(), 5u);
  EXPECT_NE(Catalogue("2_2024", "6_2024", etag).status, 304);
}

TEST_F(ContentServiceTest, MonthKeysThatDoNotParseAreABadRequest) {
  for (const char* key : {"", "13_2024", "2024_5", "5-2024"}) EXPECT_EQ(Catalogue(key, "5_2024").status, 400) << key;
  EXPECT_EQ(Catalogue("5_2024", "x").status, 400);
  // Only the months that have a package and a cup in the awards' catalogue are listed.
  SetNow("2036-03-10T10:00:00");
  EXPECT_EQ(Json(Catalogue("1_2023", "3_2036")).AsList().size(), 48u);
}

TEST_F(ContentServiceTest, ThePackageOfAnEntryHoldsItsMonthsTitles) {
  const base::Value entries = Json(Catalogue("5_2024", "5_2024"));
  const std::string path = entries.AsList()[0].At("dc_path").AsText();
  for (const char* base : {"/dc-cdn/a/", "/dc-cdn/b/"}) {
    const backend::Reply package = backend.Get(base + path);
    ASSERT_EQ(package.status, 200) << base;
    storage::ZVRPackageParser parser;
    ASSERT_TRUE(parser.Initialize(package.body));
    const auto titles = parser.ResourceBytes(storage::ZvrKey{storage::HashValue::Hash("dc05_2024")});
    ASSERT_TRUE(titles);
    const base::Value days = base::ParseJson(base::AsText(*titles));
    ASSERT_EQ(days.AsList().size(), 31u);
    EXPECT_EQ(days.AsList()[30].At("key").AsText(), "31.05.2024");
    EXPECT_FALSE(days.AsList()[30].At("value").AsText().empty());
  }
  EXPECT_EQ(backend.Get("/dc-cdn/a/5_2024/old.zvr").status, 404);
  EXPECT_EQ(backend.Get("/dc-cdn/a/../5_2024.zvr").status, 404);
}

TEST_F(ContentServiceTest, TheCoordListAndTheMonthFollowTheClock) {
  const backend::Reply coord = backend.Get("/dc/api/v1/coord");
  const base::Value cdn = Json(coord).At("content").At("cdn");
  ASSERT_EQ(cdn.AsList().size(), 2u);
  EXPECT_TRUE(cdn.AsList()[0].AsText().ends_with("/dc-cdn/a/"));
  EXPECT_EQ(backend.Get("/dc/api/v1/coord", {{"If-None-Match", *coord.headers.Find("x-zor-etag")}}).status, 304);
  EXPECT_EQ(base::AsText(backend.Get("/dc/api/v1/current-date").body), R"({"month":5,"year":2024})");
  SetNow("2025-01-01T00:30:00");
  EXPECT_EQ(base::AsText(backend.Get("/dc/api/v1/current-date").body), R"({"month":1,"year":2025})");
}

}  // namespace
}  // namespace tessaly::daily_challenge
