/*
 * Drives the web request provider against a scripted HTTP layer, without a network. Calls are held
 * open until a test answers them by their index or lets time run out, and the callback collects
 * the responses in order. The tests cover header validation, compression both ways, size bounds,
 * time-outs and aborts, and end with the lookup of server links. Frames have to be run before a
 * scripted answer reaches the callback, while a request that is refused at the outset is answered
 * inside the call.
 */
#include "core/utils/routine_manager.h"
#include "net/http/engine_web_request_provider.h"
#include "net/http/header_validator.h"
#include "net_test.h"
#include "storage/crypto/gzip_utils.h"

namespace tessaly::test {
namespace {

using namespace net;

constexpr const char* kUrl = "http://server.test/";

class WebRequests : public NetTest {
 public:
  // Held calls stay open until the test answers them, which lets it choose the order of replies
  // and let limits run out.
  WebRequests() { HoldCalls(); }

  std::vector<WebRequestResponse> answers;
  WebRequestCallback note = [this](const WebRequestResponse& response) { answers.push_back(response); };
  // Built together with the fixture, so it gets the routine manager while that still exists.
  EngineWebRequestProvider provider{core::RoutineManager::Instance()};
};

TEST(HeaderValidation, NamesTheFirstFault) {
  using enum HeaderErrorType;
  // Where both parts are bad, the key is reported: a missing key wins over a missing value, and a
  // blank key wins over a forbidden character in the value.
  const std::tuple<HeaderValidator::Text, HeaderValidator::Text, HeaderErrorType> cases[] = {
      {"X-a1!#$%&'*+.^_`|~", "a b,[c]{~}", None},
      {"a", "", None},
      {std::nullopt, std::nullopt, NullKey},
      {"a", std::nullopt, NullValue},
      {" ", "\"", EmptyKey},
      {"a b", "c", IncorrectSymbolsKey},
      {"a:", "c", IncorrectSymbolsKey},
      {"a", "\t", IncorrectSymbolsValue},
      {"a", "(", IncorrectSymbolsValue},
      {"a", "\\", IncorrectSymbolsValue},
      {"a", "é", IncorrectSymbolsValue},
  };
  for (const auto& [key, value, expected] : cases) {
    EXPECT_EQ(HeaderValidator::ValidateHeaderKeyValue(key, value), expected) << key.value_or("") << value.value_or("");
  }
}

TEST_F(WebRequests, AnInvalidHeaderFailsTheRequestOrIsLeftOut) {
  ExpectError("Invalid header. key: 'b', value: '\"', error: IncorrectSymbolsValue, url: 'http://server.test/'");
  const HeaderMap headers{{"a", "1"}, {"b", "\""}, {"c", "3"}};
  // Returns nothing to hold on to, yet the callback has already run, with no frame in between.
  EXPECT_FALSE(provider.Get(kUrl, 0, headers, note));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].Error, "Incorrect Headers");
  EXPECT_EQ(answers[0].Code, -1);

  EXPECT_TRUE(provider.Get(kUrl, 0, headers, note, {}, {}, false));
  // This request is call 0, which shows that the refused one above did not get as far as the HTTP
  // layer.
  EXPECT_EQ(ToHeaderMap(Http().Call(0).headers), (HeaderMap{{"a", "1"}, {"c", "3"}}));
}

TEST_F(WebRequests, GzipsOnlyBodiesAndGunzipsOnlyUnderTheExactHeader) {
  EngineWebRequestProvider zipping(core::RoutineManager::Instance(), true);
  // The caller's own encoding is replaced, because the body that goes out is gzip and no longer
  // what that header claimed.
  zipping.Post(kUrl, 0, {{"Content-Encoding", "br"}}, base::ToBytes("question"), note);
  zipping.Get(kUrl, 0, note);
  zipping.Get(kUrl, 0, note);
  EXPECT_EQ(storage::GZipUtils::DecompressFile(Http().Call(0).body), base::ToBytes("question"));
  EXPECT_EQ(ToHeaderMap(Http().Call(0).headers),
            (HeaderMap{{"Content-Encoding", "gzip"}, {"Accept-Encoding", "gzip, deflate"}}));
  EXPECT_TRUE(Http().Call(1).headers.empty());

  const base::Bytes zipped = storage::GZipUtils::Compress(base::AsBytes("answer"));
  Http().Answer(0, {200, {{"Content-Encoding", "gzip"}}, zipped});
  // The body is the same as in the first reply, but the header name differs in case, so the
  // compressed bytes are handed over as they are.
  Http().Answer(1, {200, {{"content-encoding", "gzip"}}, zipped});
  // The header promises gzip and the body is not; unpacking fails and the text arrives untouched
  // instead of being lost.
  Http().Answer(2, {200, {{"Content-Encoding", "gzip"}}, base::ToBytes("plain")});
  RunFrames();
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0].GetText(), "answer");
  EXPECT_EQ(*answers[1].Bytes, zipped);
  EXPECT_EQ(answers[2].GetText(), "plain");
}

TEST_F(WebRequests, AReplyIsBoundedByWhatItCarriesAlsoOnceGunzipped) {
  // No reply kind is given, so the bound is the one of Config, as the first expectation shows.
  provider.Request({.Url = kUrl, .Callback = note});
  provider.Request({.Url = kUrl, .Callback = note, .Reply = ReplyKind::Exchange});
  EXPECT_EQ(Http().Call(0).maxBodyBytes, MaxReplyBytes(ReplyKind::Config));
  EXPECT_EQ(Http().Call(1).maxBodyBytes, MaxReplyBytes(ReplyKind::Exchange));
  EXPECT_LT(MaxReplyBytes(ReplyKind::Config), MaxReplyBytes(ReplyKind::Exchange));

  // A few kilobytes that unpack past the bound reach the caller as they came, which no reader takes.
  const std::string plenty(MaxReplyBytes(ReplyKind::Config) + 1, ' ');
  const base::Bytes bomb = storage::GZipUtils::Compress(base::AsBytes(plenty));
  // Makes sure that the compressed size is small, so that only the unpacked size can trip the
  // bound.
  ASSERT_LT(bomb.size(), 100'000u);
  Http().Answer(0, {200, {{"Content-Encoding", "gzip"}}, bomb});
  Http().Answer(1, {200, {{"Content-Encoding", "gzip"}}, bomb});
  RunFrames();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(*answers[0].Bytes, bomb);
  // The same bytes under the larger bound are unpacked, since one byte over the Config limit still
  // fits Exchange.
  EXPECT_EQ(answers[1].GetText(), plenty);
}

TEST_F(WebRequests, AnErrorCarriesItsCodeAndBody) {
  provider.Get(kUrl, 0, note);
  Http().Answer(0, Reply(503, "busy"));
  RunFrames();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].Success);
  // The status travels as a header entry of the response, under this name.
  EXPECT_EQ(answers[0].GetHeader("responseCode"), "503");
  EXPECT_EQ(answers[0].GetText(), "busy");
}

TEST_F(WebRequests, EachTimeOutAnswersOnceAndEndsTheTransfer) {
  // Three requests that end in different ways: the first gets no reply at all, the second begins
  // one and then stalls, and the third has only its overall limit of 6 seconds.
  provider.Get(kUrl, 30, note, 1, 2);
  const auto stalling = provider.Get(kUrl, 30, note, 1, 2);
  provider.Get(kUrl, 6, note);
  Http().Transfer(1).BeginReply(200, {{"Content-Length", "4"}});
  Http().Transfer(1).Receive(base::AsBytes("a"));
  RunSeconds(0.9);
  EXPECT_TRUE(answers.empty());
  // Arrives before the first second is over and counts as progress, so the second request is still
  // alive 2.5 seconds later. Two of the four announced bytes make the progress 0.5.
  Http().Transfer(1).Receive(base::AsBytes("b"));
  RunSeconds(2.5);
  EXPECT_EQ(answers.size(), 1u) << "the second still moved during its first period";
  EXPECT_EQ(stalling->DownloadProgress(), 0.5f);

  // Far longer than any of the limits, so a request answered twice would show up as a fourth
  // answer.
  RunSeconds(40);
  ASSERT_EQ(answers.size(), 3u);
  const auto summary = [](const WebRequestResponse& r) {
    return std::tuple(r.Error, r.ServerTimedOut, r.ClientTimedOut, r.Code);
  };
  EXPECT_EQ(summary(answers[0]), std::tuple("Server connection timeout", true, false, -1));
  EXPECT_EQ(summary(answers[1]), std::tuple("Client connection timeout", false, true, -1));
  EXPECT_EQ(summary(answers[2]), std::tuple("Request timeout", false, true, 0));
  // Once it has ended, the handle no longer gives a URL.
  EXPECT_FALSE(stalling->Url());
}

TEST_F(WebRequests, AnAbortedRequestIsNeverAnswered) {
  const auto first = provider.Get(kUrl, 1, note, 1);
  const auto second = provider.Get(kUrl, 1, note, 1);
  EXPECT_NE(first->Id(), second->Id());
  provider.Abort(first->Id());
  // Aborting the same id again changes nothing and leaves the other request open.
  provider.Abort(first->Id());
  EXPECT_TRUE(Http().Transfer(0).HasEnded());
  EXPECT_FALSE(Http().Transfer(1).HasEnded());
  provider.AbortAll();
  // Outlasts the limits of one second, which would have produced answers had the requests still
  // been watched.
  RunSeconds(2);
  EXPECT_TRUE(answers.empty());
}

TEST_F(WebRequests, FailsAtOnceWithoutItsHelper) {
  // The provider already holds the manager by now, so it has to notice the loss when the request
  // is made.
  core::RoutineManager::Instance()->Destroy();
  EXPECT_FALSE(provider.Delete(kUrl, 0, note));
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(Http().Count(), 0u);
}

TEST_F(WebRequests, ServerSettingsFindTheFirstLinkOfAnExactName) {
  // Stands in for the asset loader: each number in the list becomes a link whose time-out is that
  // number, which makes links of the same name distinguishable.
  struct Links final : base::ReadContext {
    base::Object* Resolve(const base::Value& timeOut, const base::RefTarget&) override {
      const auto link = MakeServerLink();
      link->SetTimeout(static_cast<int>(timeOut.AsInteger()));
      return link.Get();
    }
  } links;
  // Has to come before Init, since a lookup without settings is an error and not an empty result.
  EXPECT_THROW(ServerSettings::GetLink("ZGAS"), base::InvalidOperationError);
  const auto settings = engine::CreateAsset<ServerSettingsScrObj>();
  base::FromValue(base::Value::Map{{"links", base::Value::List{7, 8}}}, *settings, links);
  ServerSettings::Init(settings);

  // Both links bear this name; 7 belongs to the first of them.
  EXPECT_EQ(ServerSettings::GetLinkObject<ZGASServerLink>("ZGAS")->GetTimeout(), 7);
  EXPECT_EQ(ServerSettings::GetLink("ZGAS"), "http://backend.test/assets/api/v2/");
  // The name differs only in case and is not found, so the time-out is -1.
  EXPECT_EQ(ServerSettings::GetTimeout("zgas"), -1);
}

}  // namespace
}  // namespace tessaly::test
