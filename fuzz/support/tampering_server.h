#pragma once

#include <functional>
#include <string>

#include "fuzz/support/target.h"

namespace tessaly::test {
class TestBackend;
}

namespace tessaly::fuzz {

/// Stands between a client and the backend, and replaces the replies of one route by the fuzzer's input: a byte that
/// picks the route, a byte that picks the status, and the body.
class TamperingServer {
 public:
  /// A route is a part of "METHOD address".
  TamperingServer(test::TestBackend& backend, std::vector<std::string> routes)
      : _backend(backend), _routes(std::move(routes)) {}

  // Both come after `test::ConnectTo`, and last until the next.

  void Tamper(base::ByteView input);
  /// Changes nothing, and adds to `seeds` the inputs that stand for the true replies.
  void Record(Seeds& seeds);

 private:
  test::TestBackend& _backend;
  std::vector<std::string> _routes;
};

/// Lets seconds pass until `isAnswered`. A client that never answers its caller is a finding.
void AwaitAnswer(const bool& isAnswered);

}  // namespace tessaly::fuzz
