/*
 * Keeps each HTTP transfer in a list and lets a test answer it by index, through a server
 * function, late, in part or with a flood of bytes. `Poll` drives all of this: it offers a new
 * transfer to the server once, then plays what was planned for it, then checks its timeout. Time
 * is the engine's own, so delays and timeouts pass with the frames.
 */
#include "support/engine/fake_http.h"

#include "engine/http/http_request.h"
#include "engine/scene/time.h"

namespace tessaly::test {

std::shared_ptr<FakeHttp> FakeHttp::Install() {
  auto http = std::make_shared<FakeHttp>();
  engine::Http::SetTransport(http);
  return http;
}

void FakeHttp::Answer(std::size_t index, const engine::HttpReply& reply) {
  engine::HttpTransfer& transfer = Transfer(index);
  if (!reply.networkError.empty()) return transfer.Fail(reply.networkError);
  transfer.BeginReply(reply.status, reply.headers);
  transfer.Receive(reply.body);
  transfer.Finish();
}

// Compares addresses, so it needs the very call object of the transfer; a copy finds nothing, and
// the paced and flooded answers then do nothing.
FakeHttp::Entry* FakeHttp::EntryOf(const engine::HttpCall& call) {
  for (Entry& entry : _entries) {
    if (&entry.transfer->Call() == &call) return &entry;
  }
  return nullptr;
}

void FakeHttp::AnswerPaced(const engine::HttpCall& call, engine::HttpReply reply, double delaySeconds,
                           std::optional<std::size_t> stallAfterBytes) {
  if (Entry* entry = EntryOf(call)) {
    // The delay counts from the start of the transfer: with a start at 3 and a delay of 2 the
    // reply is due at 5, whenever this is called.
    entry->paced = PacedReply{std::move(reply), entry->startTime + delaySeconds, stallAfterBytes};
  }
}

void FakeHttp::AnswerFlooded(const engine::HttpCall& call, const engine::HttpReply& reply, std::uint64_t extraBytes) {
  Entry* entry = EntryOf(call);
  if (!entry) return;
  entry->transfer->BeginReply(reply.status, reply.headers);
  entry->transfer->Receive(reply.body);
  entry->flood = extraBytes;
}

void FakeHttp::PlayFlood(std::size_t index) {
  std::optional<std::uint64_t>& left = _entries[index].flood;
  if (!left) return;
  // As much a frame as a fast connection brings.
  static const base::Bytes kFiller(1 << 20, 'x');
  // Each poll brings 1 MiB at most, so 2.5 MiB arrive in three polls, and the last one finishes
  // the transfer.
  const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(*left, kFiller.size()));
  Transfer(index).Receive(base::ByteView(kFiller).first(piece));
  // The largest value is never counted down and so stands for a flood without end.
  if (*left != UINT64_MAX) *left -= piece;
  if (*left == 0) {
    left.reset();
    Transfer(index).Finish();
  }
}

void FakeHttp::PlayPaced(std::size_t index) {
  std::optional<PacedReply>& paced = _entries[index].paced;
  if (!paced || engine::Time::SinceStartup() < paced->dueTime) return;
  // Taken out of the entry, so that the reply plays only once.
  const auto [reply, dueTime, stallAfterBytes] = *std::exchange(paced, std::nullopt);
  if (!stallAfterBytes) return Answer(index, reply);
  engine::HttpTransfer& transfer = Transfer(index);
  transfer.BeginReply(reply.status, reply.headers);
  // There is no `Finish` here, so the transfer stays open until its timeout or another ending. A
  // stall point beyond the body is cut to its size.
  transfer.Receive(base::ByteView(reply.body).first(std::min(*stallAfterBytes, reply.body.size())));
}

void FakeHttp::Start(std::shared_ptr<engine::HttpTransfer> transfer) {
  _entries.push_back({std::move(transfer), engine::Time::SinceStartup()});
}

void FakeHttp::Poll() {
  for (std::size_t i = 0; i < Count(); ++i) {
    if (Transfer(i).HasEnded()) continue;
    // The mark is set even without a server, so one installed later is not asked about transfers
    // polled before. A server that returns nothing leaves the transfer open for a paced, flooded
    // or later answer.
    if (!std::exchange(_entries[i].wasServed, true) && server) {
      if (const auto reply = server(Call(i))) Answer(i, *reply);
    }
    PlayPaced(i);
    PlayFlood(i);
    const double timeout = Call(i).timeoutSeconds;
    // A timeout of zero or less means no limit.
    if (timeout > 0 && engine::Time::SinceStartup() - _entries[i].startTime >= timeout) {
      Transfer(i).Fail(engine::kHttpTimeoutError);
    }
  }
}

}  // namespace tessaly::test
