/*
 * Drives the awards routes of a test backend: requests go out as containers, and replies are read
 * back into models and compared. AskForCatalog fetches the catalog and EntryOf picks one award
 * from it, while claims are posted and read per user. Each test makes its own server, and within a
 * test the requests depend on their order, because a picture or claim stored by one step shows in
 * the replies to the next.
 */
#include <gmock/gmock.h>

#include "backend/containers.h"
#include "base/files.h"
#include "storage/crypto/crc.h"
#include "support/backend/user_awards.h"

namespace tessaly::test {
namespace {

using namespace awards;
using backend::ReadContainer;
using backend::WriteContainer;
using testing::ElementsAre;
using Claim = UserClaimedAwardModel;

backend::Reply AskForCatalog(TestBackend& server, engine::HttpHeaders headers = {}) {
  return server.Post("/awards-catalog/api/v1/awards", WriteContainer(AwardsCatalogRequestModel()), std::move(headers));
}

// Returns a copy, since the catalog decoded here is gone when the function ends. An award that is
// not listed throws, so a test stops there instead of comparing an empty entry.
AwardsCatalogResponseAwardModel EntryOf(const backend::Reply& reply, std::uint32_t id) {
  const auto catalog = ReadContainer<AwardsCatalogResponseModel>(reply.body);
  for (const auto& entry : catalog.content) {
    if (entry->meta->award_id == id) return *entry;
  }
  throw base::ArgumentError("The catalog lacks the award");
}

TEST(AwardsProtocol, TheCatalogAndItsEtagFollowTheLanguage) {
  TestBackend server;
  const backend::Reply english = AskForCatalog(server, {{"accept-language", "en"}});
  const auto catalog = ReadContainer<AwardsCatalogResponseModel>(english.body);
  EXPECT_THAT(catalog.cdn, ElementsAre("http://backend.test/awards-catalog/cdn/"));
  // 77 years of 12 monthly awards make 924, and 12 awards outside that scheme bring the total to
  // 936. A monthly id is the year times 100 plus the month: 203503 is month 3 of 2035.
  EXPECT_EQ(catalog.content.size(), 77u * 12u + 12u);
  EXPECT_THAT(EntryOf(english, 203503).meta->uiParams,
              ElementsAre(testing::Pair("dc_month", "3"), testing::Pair("dc_year", "2035")));
  EXPECT_THAT(EntryOf(english, 210012).meta->uiParams,
              ElementsAre(testing::Pair("dc_month", "12"), testing::Pair("dc_year", "2100")));

  const std::string etag = english.headers.Find("x-zor-etag").value();
  // The tag of the English catalog still matches when French is asked for, so the two share one
  // version and no body is sent. German has its own texts, so the same tag must not yield a 304
  // there.
  const backend::Reply unchanged = AskForCatalog(server, {{"accept-language", "fr"}, {"If-None-Match", etag}});
  EXPECT_EQ(unchanged.status, 304);
  EXPECT_TRUE(unchanged.body.empty());
  const backend::Reply german = AskForCatalog(server, {{"accept-language", "de"}, {"If-None-Match", etag}});
  EXPECT_EQ(EntryOf(german, 2003).meta->localization.at("title"), "Entdecker in Gold");
}

TEST(AwardsProtocol, AChangedPictureGetsANewPath) {
  TestBackend server;
  const auto serve = [&](const std::string& content) {
    base::ReplaceFile(server.DataFolder() / "awards/cup_03_thumbnail", content);
    return EntryOf(AskForCatalog(server), 202403);
  };
  const auto before = serve("old");
  const auto after = serve("new");
  EXPECT_EQ(after.GetCrc(0), storage::CrcCalculator::GetCrc(base::AsBytes("new")));
  EXPECT_EQ(server.Get("/awards-catalog/cdn/" + after.res + "/thumbnail").body, base::ToBytes("new"));
  // None of these may be served: the path from before the picture changed, a name that is no
  // picture of the award, the award's path without a picture, and a path that leads upwards.
  for (const std::string& path : {before.res + "/thumbnail", after.res + "/other", after.res, std::string("../x-")}) {
    EXPECT_EQ(server.Get("/awards-catalog/cdn/" + path).status, 404) << path;
  }
}

TEST(AwardsProtocol, KeepsTheFirstClaimOfEachKnownAwardByUser) {
  TestBackend server;
  const std::string user = "../../ann";
  EXPECT_THAT(PostAwards(server, user, {{2001, 50}, {77, 1}}), ElementsAre(Claim{2001, 50}));
  // 77 was dropped above as an unknown award. Here 2001 comes again with the value 3, but the
  // first claim's 50 stands.
  EXPECT_THAT(PostAwards(server, user, {{202405, 9}, {2001, 3}}), ElementsAre(Claim{202405, 9}, Claim{2001, 50}));
  EXPECT_THAT(AwardsHeldBy(server, user), ElementsAre(2001, 202405));
  EXPECT_THAT(AwardsHeldBy(server, "bob"), ElementsAre());
  // One file for two users: the name with dots still ends up inside this folder, and asking for
  // bob's awards wrote nothing.
  EXPECT_EQ(base::ListFiles(server.DataFolder() / "user-awards").size(), 1u);

  const auto since = [&](const char* from) {
    return server.Get(kUserAwardsRoute, {{"x-zor-zuid", user}, {"x-zor-from", from}});
  };
  // Only what came after position 1 is sent, which is the second post's award. Asking from 2, the
  // newest position, gives a 304.
  const auto newer = ReadContainer<UserAwardsResponseModel>(since("1").body);
  EXPECT_THAT(newer.awards, ElementsAre(testing::FieldsAre(202405u, "dc", 9u)));
  EXPECT_EQ(newer.timestamp, 2);
  EXPECT_EQ(since("2").status, 304);
  // A position beyond the newest, a negative one or a word cannot be continued from, so the whole
  // list of two comes back.
  for (const char* from : {"3", "-1", "soon"}) {
    EXPECT_EQ(ReadContainer<UserAwardsResponseModel>(since(from).body).awards.size(), 2u) << from;
  }
}

TEST(AwardsProtocol, MapsLegacyCupsThatTheCatalogHas) {
  TestBackend server;
  // A legacy cup is a two-digit month and a two-digit year: 1235 becomes 203512. The others drop
  // out: 0321 lies in a year without awards, 1324 has a month 13, and the rest are not four
  // digits.
  const AwardsMigrationRequestModel asked{{"1235", "0321", "1324", "324", "+124", "spring", "0324"}};
  const backend::Reply reply = server.Post("/awards-catalog/api/v1/migrate", WriteContainer(asked));
  EXPECT_THAT(ReadContainer<AwardsMigrationResponseModel>(reply.body).awards,
              ElementsAre(testing::FieldsAre(203512u, "1235"), testing::FieldsAre(202403u, "0324")));
}

TEST(AwardsProtocol, RefusesUnreadableBodiesAndNamelessUsers) {
  TestBackend server;
  const base::Bytes claims = WriteContainer(UserClaimedAwardsModel{{{2001, 1}}});
  for (const char* route :
       {"/awards-catalog/api/v1/awards", "/awards-catalog/api/v1/migrate", "/awards/api/v1/awards"}) {
    EXPECT_EQ(server.Post(route, base::ByteView(claims).first(30), {{"x-zor-zuid", "ann"}}).status, 400) << route;
  }
  // Here the body is whole and only the user's header is absent, so the 400 comes from the missing
  // name.
  EXPECT_EQ(server.Post(kUserAwardsRoute, claims).status, 400);
  EXPECT_EQ(server.Get(kUserAwardsRoute).status, 400);
}

}  // namespace
}  // namespace tessaly::test
