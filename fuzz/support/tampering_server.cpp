/*
 * Replaces or records the backend's replies by installing a handler in its fake HTTP layer. Calls
 * outside the chosen route still get the true answer, so a client can reach the tampered step.
 */
#include "fuzz/support/tampering_server.h"

#include "support/backend/test_backend.h"
#include "support/engine/engine_test.h"
#include "support/engine/fake_http.h"

namespace tessaly::fuzz {
namespace {

// A status byte of 13 picks 13 % 8 = 5, which is 304. Slot 0 must stay 200, because `Record`
// writes choice 0 for true replies.
constexpr int kStatuses[] = {200, 200, 200, 200, 204, 304, 404, 500};

bool IsOn(std::string_view route, const engine::HttpCall& call) {
  return (std::string(engine::HttpMethodName(call.method)) + ' ' + call.url).find(route) != std::string::npos;
}

}  // namespace

void TamperingServer::Tamper(base::ByteView input) {
  const std::string& route = _routes[TakeChoice(input, _routes.size())];
  const int status = kStatuses[TakeChoice(input, std::size(kStatuses))];
  // The handler outlives this call, so it owns copies of the body, route and status.
  _backend.Http().server = [=, this, body = base::Bytes(input.begin(), input.end())](const engine::HttpCall& call) {
    return IsOn(route, call) ? engine::HttpReply{.status = status, .body = body} : _backend.Answer(call);
  };
}

void TamperingServer::Record(Seeds& seeds) {
  _backend.Http().server = [this, &seeds](const engine::HttpCall& call) {
    const engine::HttpReply reply = _backend.Answer(call);
    for (std::size_t route = 0; route < _routes.size(); ++route) {
      if (IsOn(_routes[route], call)) seeds.push_back(WithChoice(route, WithChoice(0, reply.body)));
    }
    return reply;
  };
}

void AwaitAnswer(const bool& isAnswered) {
  constexpr int kPatienceSeconds = 600;
  for (int second = 0; second < kPatienceSeconds && !isAnswered; ++second) test::EngineTest::Current().Skip(1);
  Check(isAnswered, "the caller gets an answer");
}

}  // namespace tessaly::fuzz
