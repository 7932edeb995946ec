/*
 * Puts the application on the test backend and builds clients of the asset server. `ConnectTo`
 * also adds a component that holds up each frame until the background tasks are done, and a flag
 * shared by the whole file turns that wait on and off while the component stays.
 */
#include "support/net/test_network.h"

#include "base/tasks.h"
#include "core/json/json_provider.h"
#include "core/utils/persistent_component.h"
#include "engine/scene/main_thread.h"
#include "net/asset_server/requests_headers_provider.h"
#include "net/http/backend_address.h"

namespace tessaly::test {
namespace {

bool waitsForTasks = true;

class TaskWaiter final : public engine::Component {
  // Before the routines, which are what looks at the tasks' results.
  void Update() override {
    // Handing over the main thread's queue lets a task finish even if it needs work done on this
    // thread, which is blocked here.
    if (waitsForTasks) base::WaitForAllTasks(engine::MainThread::RunQueued);
  }
};

// Constant answers keep the headers the same on every machine.
class FixedHeaders final : public net::IRequestsHeadersProvider {
  std::string ZAID() const override { return "test-zaid"; }
  std::string ZUID() const override { return ""; }
  int RAM() const override { return 0; }
  std::string Platform() const override { return "android"; }
  std::string AppVersion() const override { return "1.0"; }
  std::string ScreenResolution() const override { return "750x1334"; }
  std::string Locale() const override { return "en"; }
  std::string Status() const override { return "published"; }
};

}  // namespace

void ConnectTo(TestBackend& backend) {
  backend.Install();
  net::BackendAddress::Set(TestBackend::kAddress);
  core::PersistentComponent<TaskWaiter>();
  // Set again because the flag outlives a test that turned the wait off.
  waitsForTasks = true;
}

void WaitForTasksEachFrame(bool waits) {
  waitsForTasks = waits;
}

base::Ref<net::ZGASServerLink> MakeServerLink() {
  const auto link = engine::CreateAsset<net::ZGASServerLink>();
  link->SetTimeout(30);
  return link;
}

std::shared_ptr<net::ResourcesProvider> MakeResourcesProvider(std::shared_ptr<platform::IConfigController> config,
                                                              base::Ref<net::ZGASServerLink> link) {
  // An empty `link` is replaced here, so the provider is handed a link in either case.
  return std::make_shared<net::ResourcesProvider>(std::move(config), link ? std::move(link) : MakeServerLink(),
                                                  std::make_shared<core::DotNetJsonProvider>(),
                                                  std::make_shared<FixedHeaders>());
}

}  // namespace tessaly::test
