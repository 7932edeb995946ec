// The daily challenge on the replies of its content service: the CDN list, the catalogue, the service's month and the
// month packages. After a start on spoiled replies the next start reads what that one stored.

#include "base/files.h"
#include "core/data/player_prefs_data_provider.h"
#include "daily_challenge/content/daily_challenge_cache_manager.h"
#include "daily_challenge/content/daily_challenge_resource_manager.h"
#include "engine/assets/resources.h"
#include "fuzz/support/running.h"
#include "fuzz/support/tampering_server.h"
#include "support/daily_challenge/daily_challenge_module_test.h"
#include "support/net/test_network.h"

namespace tessaly::fuzz {
namespace {

using base::DateTime;

struct Client : test::DailyChallengeModuleTest {
  Client() { SetNow("2024-05-31T14:00:00"); }

  /// A first start on an empty data folder, with the replies of `server` as they stand.
  void StartAfresh(const std::function<void()>& beforeStart) {
    Restart();
    engine::Resources::Mount();
    test::ConnectTo(backend);
    base::RemoveFolder(daily_challenge::DailyChallengeCacheManager::SavePath());
    Store = std::make_shared<core::PlayerPrefsDataProvider>(Json);
    Store->DeleteAll();
    beforeStart();
    Start();
    Settle();
    Look();
  }

  void Look() {
    for (int month = 2; month <= 5; ++month) {
      Module().GetResourceString(DateTime(2024, month, 1), "dc0" + std::to_string(month) + "_2024");
    }
    RunFrames(2);
  }

  TamperingServer server{backend, {"/dc/api/v1/coord", "/dc/api/v1/dc-content", "/dc/api/v1/current-date", "/dc-cdn/"}};
};

}  // namespace

Seeds MakeSeeds() {
  auto& client = Running<Client>();
  Seeds seeds;
  client.StartAfresh([&] { client.server.Record(seeds); });
  Check(client.Module().CacheManager()->IsPackExist("5_2024"), "the true replies give today's package");
  return seeds;
}

void Fuzz(base::ByteView input) {
  auto& client = Running<Client>();
  client.StartAfresh([&] { client.server.Tamper(input); });
  // On the true replies again, over what the spoiled ones left.
  client.RestartModule();
  client.Settle();
  client.Look();
}

}  // namespace tessaly::fuzz
