#pragma once

#include "support/core/test_context.h"
#include "support/platform/plugins_test.h"

namespace tessaly::test {

/// The stand-ins, and a project context with the native services as the game binds them: app controller, remote
/// configuration, A/B groups, device utilities, ads manager and support desk.
class PlatformTest : public PluginsTest {
 public:
  /// Made at the first call. A test binds its own services here.
  TestProjectContext& Context();

  /// Binds the native services without running a frame.
  void BindServices();
  /// Binds them and runs the few frames until all are initialised. Once a test: they last as long as the process.
  void StartServices();

  template <class T>
  static T& Service() {
    const auto service = core::ProjectContext::TryGetInstance<T>();
    if (!service) throw base::InvalidOperationError(base::TypeName(typeid(T)) + " is not bound");
    return *service;
  }

 private:
  base::Ref<TestProjectContext> _context;
};

}  // namespace tessaly::test
