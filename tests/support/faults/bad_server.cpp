/*
 * Takes the place of the backend's HTTP server and passes on calls whose address lacks the route.
 * The faults work in two ways: some return a finished reply at once, others return nothing and act
 * on the transfer itself. A slow reply is computed when the call arrives, then handed out piece by
 * piece by `Trickle`, which runs each frame.
 */
#include "support/faults/bad_server.h"

#include "base/strings.h"
#include "support/faults/each_frame.h"

namespace tessaly::test {
namespace {

constexpr std::size_t kFramesOfSlowReply = 8 * 60;

}  // namespace

BadServer::BadServer(TestBackend& backend, std::string route, ServerFault fault)
    : _backend(backend), _route(std::move(route)), _fault(fault) {
  // Both callbacks hold `this`, so the object must stay in place for as long as they can be
  // called.
  backend.Http().server = [this](const engine::HttpCall& call) { return Answer(call); };
  EachFrame::Call([this] { Trickle(); });
}

std::optional<engine::HttpReply> BadServer::Answer(const engine::HttpCall& call) {
  if (!base::Contains(call.url, _route)) return _backend.Serve(call);
  // `insert` fails for an address seen before, so a repeated request gets the true reply and is
  // not counted as spoiled.
  if (_fault == ServerFault::ChangedOnce && !_changed.insert(call.url).second) return _backend.Serve(call);
  ++_spoiledCalls;
  switch (_fault) {
    case ServerFault::Down:
      return engine::HttpReply{.networkError = "Connection refused"};
    case ServerFault::Silent:
      break;
    case ServerFault::Slow:
      _slowReplies.push_back({&TransferOf(call), _backend.Answer(call)});
      break;
    case ServerFault::CutOff: {
      const engine::HttpReply reply = _backend.Answer(call);
      engine::HttpTransfer& transfer = TransferOf(call);
      transfer.BeginReply(reply.status, reply.headers);
      // The headers are those of the whole body, but only half of it arrives: 50 bytes of 101.
      transfer.Receive(base::ByteView(reply.body).first(reply.body.size() / 2));
      transfer.Fail("Connection reset");
      break;
    }
    case ServerFault::Error500:
      return engine::HttpReply{.status = 500};
    case ServerFault::Empty200:
      return engine::HttpReply{.status = 200};
    case ServerFault::Garbage: {
      // Under the true headers, which is what could get it into a cache. The server itself has heard the request.
      engine::HttpReply reply = _backend.Answer(call);
      reply.status = 200;
      // At least 64 bytes, so that an empty reply becomes garbage too.
      reply.body.resize(std::max<std::size_t>(reply.body.size(), 64));
      for (auto& byte : reply.body) byte = static_cast<std::uint8_t>(_dice.NextBits());
      reply.headers.Set("Content-Length", std::to_string(reply.body.size()));
      return reply;
    }
    case ServerFault::ChangedOnce: {
      engine::HttpReply reply = _backend.Answer(call);
      const std::size_t size = reply.body.size();
      // The changed bytes lie around the middle: of 1000 bytes, 372 to 627. A body of 100 starts
      // at 0 and is changed whole, and the subtraction cannot go below zero.
      const std::size_t from = size / 2 - std::min(size / 2, kChangedBytes / 2);
      for (std::size_t at = from; at < std::min(size, from + kChangedBytes); ++at) reply.body[at] ^= 0xFF;
      return reply;
    }
  }
  // Reached by the silent, slow and cut-off faults: no reply is given here.
  return std::nullopt;
}

engine::HttpTransfer& BadServer::TransferOf(const engine::HttpCall& call) const {
  std::size_t index = 0;
  while (&_backend.Http().Call(index) != &call) ++index;
  return _backend.Http().Transfer(index);
}

void BadServer::Trickle() {
  for (auto& [transfer, reply, frames] : _slowReplies) {
    // A transfer may end before its last piece, and must then get no more bytes.
    if (transfer->HasEnded()) continue;
    if (frames == 0) transfer->BeginReply(reply.status, reply.headers);
    // Multiplying before dividing spreads the rounding: 1000 bytes over 480 frames go as 0 to 2, 2
    // to 4 and so on, and the last piece ends exactly at 1000. Each piece starts where the one
    // before ended; a body under 480 bytes has frames with an empty piece.
    const std::size_t from = reply.body.size() * frames / kFramesOfSlowReply;
    const std::size_t to = reply.body.size() * ++frames / kFramesOfSlowReply;
    transfer->Receive(base::ByteView(reply.body).subspan(from, to - from));
    if (frames == kFramesOfSlowReply) transfer->Finish();
  }
}

}  // namespace tessaly::test
