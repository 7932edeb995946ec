/*
 * Binds the native services into a project context made on demand, then runs frames until each
 * reports that it is initialised.
 */
#include "support/platform/platform_test.h"

#include "platform/ads/ads_manager.h"
#include "platform/app/zor_app_controller.h"
#include "platform/config/zor_ab_controller.h"
#include "platform/config/zor_config.h"
#include "platform/support/zor_zendesk.h"
#include "platform/utils/zor_utils.h"

namespace tessaly::test {
namespace {

using namespace platform;

// One list of types drives both the binding and the check, so a service added to it is bound and
// waited for alike.
template <class... Services>
struct ServiceList {
  static void Bind(TestProjectContext& context) {
    (context.BindWithImplementation<typename Services::Interface>(WrapperContext::Create<Services>()), ...);
  }
  // `Service` throws for a service that is not bound, so `Bind` has to come first.
  static bool AreInitialized() { return (PlatformTest::Service<Services>().IsInitialized() && ...); }
};

using NativeServices = ServiceList<ZorAppController, ZorConfig, ZorAbController, ZorUtils, AdsManager, ZorZendesk>;

}  // namespace

TestProjectContext& PlatformTest::Context() {
  if (!_context) _context = &TestProjectContext::Create();
  return *_context;
}

void PlatformTest::BindServices() {
  NativeServices::Bind(Context());
}

void PlatformTest::StartServices() {
  BindServices();
  RunUntil(NativeServices::AreInitialized);
}

}  // namespace tessaly::test
