// The live-ops module on the replies of its backend: the config, the CDN list and the packs, among them the levels
// pack with its sequence. After a start on spoiled replies the next start reads what that one stored.

#include "base/files.h"
#include "core/utils/application_utils.h"
#include "fuzz/support/running.h"
#include "fuzz/support/tampering_server.h"
#include "liveops/model/live_ops_event.h"
#include "support/liveops/live_ops_test.h"

namespace tessaly::fuzz {
namespace {

struct Client : test::LiveOpsTest {
  Client() { SetUp(); }

  /// A first start on an empty data folder, with the replies of `server` as they stand.
  void StartAfresh(const std::function<void()>& beforeStart) {
    base::RemoveFolder(core::ApplicationUtils::OpsResources());
    if (Store()) Store()->DeleteAll();
    Launch();
    // Replies are served from the next frame on.
    beforeStart();
    Settle();
    Look();
  }

  void Look() {
    if (liveops::LiveOpsEvent* event = Current()) {
      event->Id();
    }
    RunFrames(2);
  }

  TamperingServer server{backend,
                         {"/liveops/api/v1/event", "/liveops/api/coord", "_levels.zvr", "_resources.bundle",
                          "_banner.bundle", "localization.bundle"}};
};

}  // namespace

Seeds MakeSeeds() {
  auto& client = Running<Client>();
  Seeds seeds;
  client.StartAfresh([&] { client.server.Record(seeds); });
  Check(client.Current() != nullptr, "the true replies give a running event");
  // The resource packs are mostly pictures, which teach the fuzzer little for their size.
  std::erase_if(seeds, [](const base::Bytes& seed) { return seed.size() > 64 << 10; });
  return seeds;
}

void Fuzz(base::ByteView input) {
  auto& client = Running<Client>();
  client.StartAfresh([&] { client.server.Tamper(input); });
  // On the true replies again, over what the spoiled ones left.
  client.Launch();
  client.Settle();
  client.Look();
}

}  // namespace tessaly::fuzz
