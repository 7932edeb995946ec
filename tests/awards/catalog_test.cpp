/*
 * Exercises how the awards catalog is fetched, saved and looked up, with a test backend answering
 * in place of the real one. A test plants an answer in Staged, starts a fetch through the manager,
 * and lets Settle carry it to its end. The saved file and its etag in the Store outlive a run, so
 * the order of Start, Launch and Update within a test decides what the next request may say. Start
 * leaves its request under way, which lets a test look at the state before the answer.
 */
#include "awards/constants.h"
#include "awards/data/awards_serializer.h"
#include "awards/data/module_file.h"
#include "awards/net/awards_backend_controller.h"
#include "awards/texts/award_texts.h"
#include "support/awards/awards_test.h"
#include "support/base/file_faults.h"

namespace tessaly::test {
namespace {

using namespace awards;
using testing::ElementsAre;

class AwardsCatalog : public AwardsTest {
 protected:
  AwardsMetaManager& Catalog() { return Manager().AwardsMetaManager(); }
  presentation::OutsideText TitleOf(std::uint32_t id) { return Manager().Texts().GetAwardLocalized({.AwardId = id}); }

  /// An answer without an etag, whose entries have these ids and their places as paths.
  static engine::HttpReply CatalogOf(const std::vector<std::uint32_t>& ids) {
    AwardsCatalogResponseModel catalog;
    for (const std::uint32_t id : ids) {
      const auto entry = std::make_shared<AwardsCatalogResponseAwardModel>();
      // The place tells entries with the same id apart: for {7, 7} the paths are "0" and "1".
      entry->res = std::to_string(catalog.content.size());
      entry->meta = std::make_shared<AwardsCatalogAwardMetaModel>(AwardsCatalogAwardMetaModel{id});
      catalog.content.push_back(entry);
    }
    return {.status = 200, .body = AwardsSerializer::Serialize(catalog)};
  }

  std::vector<bool> Update() {
    std::vector<bool> outcomes;
    const auto token = Manager().OnCatalogUpdated.Subscribe([&](bool isSuccess) { outcomes.push_back(isSuccess); });
    Catalog().UpdateAwardsCatalog();
    Settle();
    // The subscriber writes into a local vector, so it has to go before the function returns. The
    // vector also shows how often the event fired, not just its last value.
    Manager().OnCatalogUpdated.Unsubscribe(token);
    return outcomes;
  }
};

TEST_F(AwardsCatalog, ASecondRunHasItAtOnceAndGets304) {
  Start();
  EXPECT_FALSE(Manager().IsCatalogDownloaded());
  Settle();
  const engine::HttpHeaders first = Calls(kCatalogRoute).at(0).headers;
  EXPECT_FALSE(first.Find("If-None-Match"));
  EXPECT_EQ(first.Find("x-zor-zuid"), Zuid());
  EXPECT_THAT(*first.Find("user-agent"), testing::StartsWith(*first.Find("x-zor-zaid") + "/"));

  Start();
  // Read before Settle, so these values come from the copy that the first run saved.
  EXPECT_EQ(Manager().GetMonthParam(202407), 7);
  EXPECT_EQ(Manager().GetYearParam(2001), -1);
  const auto saved = Catalog().AwardsCatalog();
  Manager().UpdateAwardsCatalog();
  Settle();
  // The update that Start began and the one asked for explicitly end up in a single request.
  ASSERT_EQ(Calls(kCatalogRoute).size(), 1u);
  EXPECT_EQ(Awards.backend.Answer(Calls(kCatalogRoute)[0]).status, 304);
  EXPECT_THAT(Update(), ElementsAre(true));
  EXPECT_EQ(Catalog().AwardsCatalog(), saved);
}

TEST_F(AwardsCatalog, FollowsTheLanguageAlsoWhenItChangesDuringARequest) {
  Start();
  Localization().SetLanguage("ar");
  Localization().SetLanguage("de");
  Settle();
  EXPECT_TRUE(TitleOf(2003).Is("Entdecker in Gold"));
  EXPECT_TRUE(TitleOf(1001).Is("Turnier"));
  // Three languages were current in turn, yet two requests suffice: the one under way, and one
  // after it for the language current by then.
  EXPECT_EQ(Calls(kCatalogRoute).size(), 2u);

  Localization().SetLanguage("en");
  Settle();
  EXPECT_TRUE(TitleOf(2003).Is("Gold Explorer"));

  Start();
  Localization().SetLanguage("de");
  Localization().SetLanguage("en");
  Settle();
  // The language is English again when the answer arrives, so that answer still fits and nothing
  // more is fetched.
  EXPECT_EQ(Calls(kCatalogRoute).size(), 1u);
}

TEST_F(AwardsCatalog, AnUnusableAnswerChangesNothing) {
  Launch();
  const base::Bytes file = base::ReadFile(ModuleFolder() / kSavedCatalogFileName);
  const std::string etag = Store().GetValue(kSavedCatalogEtagKey, "");

  // Renaming a class in the descriptions, which start at byte 19, takes its records away.
  const auto without = [](std::size_t offset) {
    base::Bytes bytes = CatalogOf({7}).body;
    bytes[19 + offset] = 99;
    return bytes;
  };
  // In the layout that records_test.cpp expects for this model, offsets 0, 8 and 19 hold 3, 4 and
  // 5, the first numbers of its three rows.
  for (const base::Bytes& body : {base::Bytes(), base::ToBytes("<html>"), without(0), without(8), without(19)}) {
    // The foreign etag would show up in the last check if a rejected answer still got its etag
    // stored.
    Staged[kCatalogRoute] = {.status = 200, .headers = {{"x-zor-etag", "other"}}, .body = body};
    EXPECT_THAT(Update(), ElementsAre(false));
  }
  EXPECT_TRUE(Catalog().ProvideMeta(2001));
  EXPECT_EQ(base::ReadFile(ModuleFolder() / kSavedCatalogFileName), file);
  EXPECT_EQ(Store().GetValue(kSavedCatalogEtagKey, ""), etag);
}

TEST_F(AwardsCatalog, TheStoredEtagNeverVouchesForAnotherFile) {
  Launch();
  {
    FileFaults faults;
    // The German catalog reaches memory but not the disk. Were its etag stored all the same, the
    // next start would get a 304 and go on with the English file.
    faults.FailFrom(1);
    Localization().SetLanguage("de");
    RunUntil([&] { return !Catalog().IsUpdating(); });
  }
  EXPECT_TRUE(TitleOf(2003).Is("Entdecker in Gold"));
  Launch();
  EXPECT_TRUE(TitleOf(2003).Is("Entdecker in Gold"));

  Staged[kCatalogRoute] = CatalogOf({7, 7});
  EXPECT_THAT(Update(), ElementsAre(true));
  // Of two entries with one id, the first wins.
  EXPECT_EQ(Catalog().ProvideResponseAwardModel(7)->res, "0");
  Staged.clear();
  // The staged catalog came without an etag. If the earlier etag had stayed beside the new file,
  // the backend would answer 304 and 2003 would remain unknown.
  Launch();
  EXPECT_TRUE(Catalog().ProvideMeta(2003));

  // The etag is still stored here, but with an unreadable file a 304 would leave nothing to show.
  base::WriteFile(ModuleFolder() / kSavedCatalogFileName, "damaged");
  Launch();
  EXPECT_TRUE(Catalog().ProvideMeta(2003));
}

TEST_F(AwardsCatalog, AStoredEtagThatNoHeaderMayCarryIsLeftOut) {
  Launch();
  Store().SetValue(kSavedCatalogEtagKey, std::string("8(4f"));
  Start();
  Manager().UpdateAwardsCatalog();
  Settle();
  ASSERT_FALSE(Calls(kCatalogRoute).empty());
  EXPECT_FALSE(Calls(kCatalogRoute).back().headers.Find("If-None-Match"));
  EXPECT_TRUE(Catalog().ProvideMeta(2003));
}

TEST_F(AwardsCatalog, FetchesOnceForUnknownIds) {
  Launch();
  std::vector<std::string> answers;
  const auto ask = [&](std::vector<std::uint32_t> ids, base::CancellationToken token = {}) {
    Catalog().ProvideMetas(
        std::move(ids), [&](const auto& entries) { answers.push_back(std::to_string(entries.size())); },
        [&] { answers.push_back("failed"); }, std::move(token));
  };
  ask({2001, 2002});
  EXPECT_THAT(answers, ElementsAre("2"));

  Staged[kCatalogRoute] = CatalogOf({7});
  // Answered with two entries: 2001, which was known already, and 7 from the fetch. An id that
  // stays unknown is left out as long as others are found.
  ask({2001, 7, 9});
  Settle();
  const base::CancellationToken token;
  ask({9}, token);
  // The request got a copy of the token, and cancelling this one reaches it too. A cancelled
  // request calls neither callback, so the last "failed" belongs to the request after it.
  token.Cancel();
  ask({9});
  Settle();
  EXPECT_THAT(answers, ElementsAre("2", "2", "failed"));
}

TEST_F(AwardsCatalog, OnlyA5xxThatGetsThroughClosesAService) {
  Staged[kCatalogRoute] = {.status = 503};
  Launch();
  // The queue retries such an answer, and then reports it without its code.
  EXPECT_TRUE(Manager().AwardsBackend().RequestsIsAllowedToAwards());

  AwardsRequests service("", nullptr);
  // Just outside the range on both sides: 499 and 600 leave the service open, as does -1.
  for (const int code : {-1, 499, 600}) service.CheckRequestsPossibility(code);
  EXPECT_TRUE(service.IsOpen());
  for (const int code : {503, 200, 500}) service.CheckRequestsPossibility(code);
  EXPECT_FALSE(service.IsOpen());
  // The first code stays: 200 does not reopen the service, and the later 500 does not replace 503.
  EXPECT_THAT(service.Refusal(), testing::FieldsAre(net::ZNetworkRequestFailedReason::ResponseCode, 503, "not_set"));
}

}  // namespace
}  // namespace tessaly::test
