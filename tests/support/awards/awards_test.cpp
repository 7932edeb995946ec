/*
 * Runs the awards against a backend whose replies a test can replace, and reads what a run leaves
 * behind: its calls, its reports and the stored copies of the collection. Start puts the staged
 * replies before the backend's; the helpers for copies all work from the one sorted list of
 * CollectionCopies.
 */
#include "support/awards/awards_test.h"

#include "awards/constants.h"
#include "awards/data/awards_serializer.h"
#include "awards/data/module_file.h"
#include "base/files.h"
#include "base/strings.h"
#include "core/data/player_prefs_data_provider.h"
#include "engine/device/device.h"
#include "platform/app/app_controller.h"
#include "storage/local_storage/backups.h"
#include "support/platform/analytics_events.h"

namespace tessaly::test {

void AwardsTest::Start() {
  Awards.Create();
  // Set after Create has connected the backend and before Init can send a request. Staged is read
  // at each call, so a reply added later counts from then on. The rest goes to Answer, not Serve,
  // so a delay or stall in a reply is not played out here.
  Awards.backend.Http().server = [this](const engine::HttpCall& call) -> engine::HttpReply {
    for (const auto& [end, reply] : Staged) {
      // The first fit in the map's text order wins: with both "/api/v1/awards" and "/awards"
      // staged, a URL that fits both gets the reply of the former.
      if (call.url.ends_with(end)) return reply;
    }
    return Awards.backend.Answer(call);
  };
  Awards.Init();
}

core::IDataProvider& AwardsTest::Store() {
  static core::PlayerPrefsDataProvider store(std::make_shared<core::DotNetJsonProvider>());
  return store;
}

std::string AwardsTest::Zuid() {
  return Service<platform::IZorAppController>().Zuid();
}

void AwardsTest::SetOnline(bool isOnline) {
  using enum engine::NetworkReachability;
  engine::Device::SetReachability(isOnline ? LocalNetwork : NotReachable);
}

std::vector<engine::HttpCall> AwardsTest::Calls(std::string_view route, engine::HttpMethod method) {
  FakeHttp& http = Awards.backend.Http();
  std::vector<engine::HttpCall> calls;
  for (std::size_t i = 0; i < http.Count(); ++i) {
    // Only the end of the URL is compared, so a call with a query after the route is not counted.
    if (http.Call(i).url.ends_with(route) && http.Call(i).method == method) calls.push_back(http.Call(i));
  }
  return calls;
}

std::vector<std::string> AwardsTest::TakeReports() {
  std::vector<std::string> reports;
  for (const AnalyticsEvent& event : HandledExceptions()) {
    if (event["module"] != "awards") continue;
    std::vector parts{event["source"], event["reason"], event["object"], event["message"]};
    // Empty parts are dropped before the join, so a report without an object reads "source reason
    // message" with single spaces.
    std::erase(parts, "");
    reports.push_back(base::Join(parts, " "));
  }
  // This is not limited to the module's events: a test that also wants others has to read them
  // first.
  ClearAnalyticsEvents();
  return reports;
}

std::vector<base::Path> AwardsTest::CollectionCopies() {
  const auto path = storage::PathData::Create(awards::ModuleFolder() / awards::kModuleSaveFileName);
  std::vector<base::Path> misnamed;
  return storage::SortedBackups(storage::Backups::FindBackups(path), misnamed).Value();
}

std::shared_ptr<awards::AwardsDataModel> AwardsTest::StoredCollection() {
  const std::vector<base::Path> copies = CollectionCopies();
  if (copies.empty()) return nullptr;
  return awards::AwardsSerializer::TryDeserialize<awards::AwardsDataModel>(base::ReadFile(copies.back()));
}

void AwardsTest::SpoilEveryCopy(std::string_view bytes) {
  for (const base::Path& copy : CollectionCopies()) base::WriteFile(copy, bytes);
}

void AwardsTest::LoseTheCollection() {
  // The list is complete before the first removal, so the loop does not walk a folder that it is
  // changing.
  for (const base::Path& copy : CollectionCopies()) base::RemoveFile(copy);
}

}  // namespace tessaly::test
