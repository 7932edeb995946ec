/*
 * Checks the asset server's answers as a client sees them. A client posts resource names with the
 * etags it holds, and the server lists those that differ with the address to load them from. The
 * tests also cover refused requests and which of two folders a file is served from.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "storage/crypto/gzip_utils.h"
#include "support/backend/test_backend.h"

namespace tessaly::test {
namespace {

constexpr const char* kContent = "/assets/api/v2/content";

std::string TextOf(const backend::Reply& reply) {
  // Copies the text, so it stays valid when the reply passed in was a temporary.
  return std::string(base::AsText(reply.body));
}

TEST(AssetServerProtocol, ListsWhatDiffersInRequestOrder) {
  TestBackend server;
  // The space in the name shows that resource_id keeps it as it is while url carries it as a%20b.
  server.PutResource("a b", "one");
  const auto ask = [&](const std::string& body) { return TextOf(server.Post(kContent, base::AsBytes(body))); };
  const std::string etag = base::ParseJson(ask(R"({"a b":""})")).AsList().at(0).At("etag").AsText();
  EXPECT_THAT(etag, testing::MatchesRegex("[0-9a-f]+"));
  // The unknown z is listed with an empty etag, and "a b" with its current one because "stale"
  // does not match. The order is that of the request.
  EXPECT_EQ(ask(R"({"z":"","a b":"stale"})"), R"([{"resource_id":"z","etag":"","url":"z","expiration_time":604800},)"
                                              R"({"resource_id":"a b","etag":")" +
                                                  etag + R"(","url":"a%20b","expiration_time":604800}])");
  const std::string current = R"({"a b":")" + etag + R"("})";
  EXPECT_EQ(ask(current), "[]");
  EXPECT_EQ(TextOf(server.Post(kContent, storage::GZipUtils::Compress(base::AsBytes(current)),
                               {{"Content-Encoding", "gzip"}})),
            "[]");
  server.PutResource("a b", "two");
  // New content has a new etag, so the request that was up to date a moment ago now gets an entry.
  EXPECT_NE(ask(current), "[]");
}

TEST(AssetServerProtocol, AMalformedRequestIsA400AndAnUnknownNameA404) {
  TestBackend server;
  server.PutResource("folder/a", "one");
  // The file really exists above the assets folder, so the 404 for the ../ paths cannot come from
  // a missing target.
  base::WriteFile(server.DataFolder() / "secret", "x");
  // The body must be an object whose values are texts. These are empty, not JSON, a list, null,
  // and an object with a number.
  for (const char* body : {"", "<html>", "[]", "null", R"({"a":1})"}) {
    EXPECT_EQ(server.Post(kContent, base::AsBytes(body)).status, 400) << body;
  }
  // The body would be valid as plain text, but the header announces gzip, and unpacking it fails.
  EXPECT_EQ(server.Post(kContent, base::AsBytes("{}"), {{"Content-Encoding", "gzip"}}).status, 400);
  // A broken escape is a malformed request, hence 400, while the paths below can be decoded and
  // end in 404.
  EXPECT_EQ(server.Get("/assets/cdn/%z").status, 400);
  for (const char* target : {"/", kContent, "/assets/cdn/", "/assets/cdn/b", "/assets/cdn/folder",
                             "/assets/cdn/../secret", "/assets/cdn/%2e%2e%2fsecret", "/assets/cdn/folder/a%00"}) {
    EXPECT_EQ(server.Get(target).status, 404) << target;
  }
}

TEST(AssetServerProtocol, TheDataFolderWinsOverTheBuiltContent) {
  const TempFolder folder;
  const backend::Site site{.address = "http://a", .dataFolder = folder / "data", .contentFolder = folder / "built"};
  // Built files carry the .bundle ending, while the same resource in the data folder is stored
  // under its bare name.
  base::ReplaceFile(folder / "built/assets/texts.bundle", "built");
  EXPECT_EQ(site.ReadServedFile("assets", "texts"), base::ToBytes("built"));
  base::ReplaceFile(folder / "data/assets/texts", "own");
  EXPECT_EQ(site.ReadServedFile("assets", "texts"), base::ToBytes("own"));
  // Both sites get the same empty content, so the difference in the etag comes from the sites
  // themselves.
  EXPECT_NE(site.ETagOf({}), backend::Site{.address = "http://b"}.ETagOf({}));
}

}  // namespace
}  // namespace tessaly::test
