#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/random.h"
#include "support/backend/test_backend.h"

namespace tessaly::test {

enum class ServerFault { Down, Silent, Slow, CutOff, Error500, Empty200, Garbage };
TESSALY_ENUM_NAMES(ServerFault, Down, Silent, Slow, CutOff, Error500, Empty200, Garbage)

/// Spoils the backend's answers to every address that contains `route`, from after a launch until the application
/// quits. It must live that long.
class BadServer {
 public:
  BadServer(TestBackend& backend, std::string route, ServerFault fault);

  int SpoiledCalls() const { return _spoiledCalls; }

 private:
  struct SlowReply {
    engine::HttpTransfer* transfer;
    engine::HttpReply reply;
    int frames = 0;
  };

  std::optional<engine::HttpReply> Answer(const engine::HttpCall& call);
  engine::HttpTransfer& TransferOf(const engine::HttpCall& call) const;
  void Trickle();

  TestBackend& _backend;
  const std::string _route;
  const ServerFault _fault;
  base::Random _dice{1};
  std::vector<SlowReply> _slowReplies;
  int _spoiledCalls = 0;
};

}  // namespace tessaly::test
