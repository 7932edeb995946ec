#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/random.h"
#include "support/backend/test_backend.h"

namespace tessaly::test {

/// `ChangedOnce`: the first reply to each address whole and of its true length, with `kChangedBytes` bytes in the
/// middle of its body changed; the replies after it true.
enum class ServerFault { Down, Silent, Slow, CutOff, Error500, Empty200, Garbage, ChangedOnce };
TESSALY_ENUM_NAMES(ServerFault, Down, Silent, Slow, CutOff, Error500, Empty200, Garbage, ChangedOnce)

/// Spoils the backend's answers to every address that contains `route`, from after a launch until the application
/// quits. It must live that long.
class BadServer {
 public:
  static constexpr std::size_t kChangedBytes = 256;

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
  /// The addresses that `ChangedOnce` has answered.
  std::set<std::string> _changed;
};

}  // namespace tessaly::test
