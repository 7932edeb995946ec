#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/json.h"
#include "daily_challenge/content/month_package_needs.h"
#include "daily_challenge/data/daily_dates.h"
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

TEST_F(ContentServiceTest, TheCatalogueListsTheAskedMonthsInOrderWithTheirCupsAndStableVersions) {
  // On the 31st the client asks for the next month too, which is offered before it begins.
  const backend::Reply reply = Catalogue("9_2024", "1_2025");
  ASSERT_EQ(reply.status, 200);
  const base::Value entries = Json(reply);
  std::vector<std::string> dates;
  for (const base::Value& entry : entries.AsList()) dates.push_back(entry.At("date").AsText());
  EXPECT_EQ(dates, (std::vector<std::string>{"9_2024", "10_2024", "11_2024", "12_2024", "1_2025"}));
  const base::Value& december = entries.AsList()[3];
  EXPECT_EQ(december.At("award_id").AsInteger(), 202412);
  EXPECT_TRUE(december.At("dc_path").AsText().starts_with("12_2024/"));
  EXPECT_FALSE(december.At("updated_at").AsText().empty());

  // The same months give the same bytes, and their tag answers 304, whatever the day.
  const backend::Reply again = Catalogue("9_2024", "1_2025");
  EXPECT_EQ(again.body, reply.body);
  const std::string etag = *reply.headers.Find("x-zor-etag");
  EXPECT_EQ(Catalogue("9_2024", "1_2025", etag).status, 304);
  SetNow("2024-06-01T00:00:01");
  EXPECT_EQ(Catalogue("9_2024", "1_2025", etag).status, 304);
  EXPECT_NE(Catalogue("9_2024", "2_2025", etag).status, 304);

  // A range that ends before it starts holds nothing.
  EXPECT_TRUE(Json(Catalogue("6_2024", "5_2024")).AsList().empty());
}

TEST_F(ContentServiceTest, MonthKeysThatDoNotParseAreABadRequest) {
  for (const char* key : {"", "13_2024", "2024_5", "5-2024"}) EXPECT_EQ(Catalogue(key, "5_2024").status, 400) << key;
  EXPECT_EQ(Catalogue("5_2024", "x").status, 400);
  // Only the months that have a cup in the awards' catalogue are listed: from January 2024 to December 2100.
  SetNow("2036-03-10T10:00:00");
  EXPECT_EQ(Json(Catalogue("1_2023", "3_2036")).AsList().size(), 12u * 12u + 3u);
  SetNow("2100-12-10T10:00:00");
  EXPECT_EQ(Json(Catalogue("6_2100", "2_2101")).AsList().size(), 7u);
}

/// Every month that has a cup, as the client reads its package: a title and a playable board for each day, no board
/// twice in the month, and none of the month before. The drawn months are served as they were drawn.
TEST_F(ContentServiceTest, EveryMonthToTheLastCupHasATitleAndABoardOfItsOwnEachDay) {
  SetNow("2100-12-31T23:00:00");
  const base::Value entries = Json(Catalogue("1_2024", "12_2100"));
  ASSERT_EQ(entries.AsList().size(), 77u * 12u);
  std::set<std::string> monthBefore;
  for (const base::Value& entry : entries.AsList()) {
    const std::string key = entry.At("date").AsText();
    SCOPED_TRACE(key);
    const backend::Reply package = backend.Get("/dc-cdn/b/" + entry.At("dc_path").AsText());
    ASSERT_EQ(package.status, 200);
    storage::ZVRPackageParser parser;
    ASSERT_TRUE(parser.Initialize(package.body));
    const auto needs = MonthPackageNeeds(key);
    ASSERT_TRUE(needs);
    std::string boardsText;
    for (const net::PackageNeed& need : *needs) {
      const auto bytes = parser.ResourceBytes(need.name);
      ASSERT_TRUE(bytes) << need.name;
      EXPECT_TRUE(need.reads(base::AsText(*bytes))) << need.name;
      if (need.name.ends_with("_boards")) boardsText = base::AsText(*bytes);
    }
    base::DateTime month;
    ASSERT_TRUE(DailyChallengeUtils::FromDateStringBackend(key, month));
    // The needs have read each day's board as a day's level does; its letters, once for the month.
    const base::Value lines = base::ParseJson(boardsText);
    ASSERT_EQ(lines.AsList().size(),
              static_cast<std::size_t>(base::DateTime::DaysInMonth(month.Year(), month.Month())));
    std::set<std::string> boards;
    for (const base::Value& line : lines.AsList()) {
      const std::string& text = line.At("value").AsText();
      const std::string letters = text.substr(0, text.find(','));
      EXPECT_TRUE(boards.insert(letters).second) << line.At("key").AsText() << " repeats a board of its month";
      EXPECT_FALSE(monthBefore.contains(letters)) << line.At("key").AsText() << " repeats a board of the month before";
    }
    monthBefore = std::move(boards);
    if (month.Year() <= 2027) {
      const auto drawn = backend.Server().GetSite().ReadServedFile("dc/packages", key + ".zvr");
      EXPECT_EQ(drawn, package.body) << "a drawn month is served as it was drawn";
    }
  }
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
