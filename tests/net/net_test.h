#pragma once

#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "support/net/test_network.h"
#include "support/platform/platform_test.h"

namespace tessaly::test {

/// The engine on the manual clock, with the backend as its network.
class NetTest : public PlatformTest {
 public:
  using Texts = std::vector<std::string>;

  NetTest() { ConnectTo(backend); }

  void Restart() {
    PlatformTest::Restart();
    ConnectTo(backend);
  }

  FakeHttp& Http() { return backend.Http(); }
  /// From here on calls stay open until the test answers them.
  void HoldCalls() { Http().server = nullptr; }

  static engine::HttpReply Reply(int status, std::string_view body = "") {
    return {.status = status, .body = base::ToBytes(body)};
  }

  static void SetOnline(bool isOnline) {
    using enum engine::NetworkReachability;
    engine::Device::SetReachability(isOnline ? LocalNetwork : NotReachable);
  }

  /// One parameter of each failure reported so far.
  static Texts Reported(std::string_view parameter) {
    Texts values;
    for (const AnalyticsEvent& event : HandledExceptions()) values.push_back(event[parameter]);
    return values;
  }

  TestBackend backend;
};

}  // namespace tessaly::test
