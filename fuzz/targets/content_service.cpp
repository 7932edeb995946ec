// The content service's client, on what a CDN sends and then on its cached copy.

#include "engine/assets/bundle.h"
#include "fuzz/support/content.h"
#include "fuzz/support/running.h"
#include "fuzz/support/showing.h"
#include "fuzz/support/tampering_server.h"
#include "net/content_service/zvcs_content_provider.h"
#include "net/queue/z_network.h"
#include "platform/app/app_controller.h"
#include "support/net/test_network.h"

namespace tessaly::fuzz {
namespace {

// Requests one content path twice per input and shows the bundle whenever one arrives. Fuzz
// connects the backend and hands the input to the server before the first request, and invalidates
// the path only after the second, so that nothing dropped in between changes what that one meets.
struct Client : Services {
  void Fetch() {
    bool isAnswered = false;
    std::shared_ptr<engine::Bundle> bundle;
    provider->RequestContent({.ContentRelativePath = kPath,
                              .OnSuccess = [&](const auto& loaded) { bundle = loaded, isAnswered = true; },
                              .OnFailed = [&] { isAnswered = true; },
                              .CdnCollection = {"http://first.test/", "http://second.test/"}});
    // Both callbacks write to this frame's locals by reference, so the wait must come before the
    // return. A failure also ends it, with the bundle still null.
    AwaitAnswer(isAnswered);
    if (bundle) ShowBundle(*bundle);
  }

  static constexpr const char* kPath = "cups/may";
  test::TestBackend backend;
  // Built from the backend, which must therefore stay declared above it.
  TamperingServer server{backend, {kPath}};
  const std::shared_ptr<net::ZVCSContentProvider> provider = std::make_shared<net::ZVCSContentProvider>(
      core::ProjectContext::GetInstance<platform::IZorAppController>(), std::make_shared<net::ZNetwork>(),
      storage::FileDataType::OpsContent, "awards");
};

}  // namespace

Seeds MakeSeeds() {
  Seeds seeds = ServedBundles();
  // Two choices of 0 go ahead of the bundle's bytes.
  for (base::Bytes& seed : seeds) seed = WithChoice(0, WithChoice(0, seed));
  return seeds;
}

void Fuzz(base::ByteView input) {
  auto& client = Running<Client>();
  test::ConnectTo(client.backend);
  client.server.Tamper(input);
  client.Fetch();
  client.Fetch();
  client.provider->InvalidateContent(Client::kPath);
  client.RunFrames();
}

}  // namespace tessaly::fuzz
