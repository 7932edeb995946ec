// The asset server's client, on the replies of the server and its CDN.

#include "base/files.h"
#include "engine/device/device.h"
#include "fuzz/support/running.h"
#include "fuzz/support/tampering_server.h"
#include "net/asset_server/resources_provider.h"
#include "support/net/test_network.h"

namespace tessaly::fuzz {
namespace {

struct Client : Services {
  Client() { backend.PutResource("font", "contents"); }

  void Connect() {
    base::RemoveFolder(engine::Device::PersistentDataPath() / "zgas_cache");
    test::ConnectTo(backend);
  }

  /// The second time the cache answers, and its copy is checked against the server.
  void FetchTwice() {
    const auto provider = test::MakeResourcesProvider({}, link);
    bool isAnswered = false;
    for (int i = 0; i < 2; ++i) {
      isAnswered = false;
      provider->GetResourceAsBytesArray(
          "font", [&](const auto&) { isAnswered = true; }, [&] { isAnswered = true; });
      AwaitAnswer(isAnswered);
    }
    for (int i = 0; i < 5; ++i) Skip(1);
  }

  test::TestBackend backend;
  // Shared by every input: assets last as long as the application, so one for each input would pile up.
  const base::Ref<net::ZGASServerLink> link = test::MakeServerLink();
  TamperingServer server{backend, {"/coord", "/content", "/cdn/"}};
};

}  // namespace

Seeds MakeSeeds() {
  auto& client = Running<Client>();
  Seeds seeds;
  client.Connect();
  client.server.Record(seeds);
  client.FetchTwice();
  return seeds;
}

void Fuzz(base::ByteView input) {
  auto& client = Running<Client>();
  client.Connect();
  client.server.Tamper(input);
  client.FetchTwice();
}

}  // namespace tessaly::fuzz
