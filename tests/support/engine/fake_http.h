#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/http/http_transfer.h"
#include "engine/http/http_transport.h"

namespace tessaly::test {

/// A network inside the test, on the application's clock.
class FakeHttp final : public engine::HttpTransport {
 public:
  /// Makes one and puts it in the real network's place.
  static std::shared_ptr<FakeHttp> Install();

  /// Asked once for each call, at the start of the next frame. When it is unset or gives nothing, the call stays open
  /// until it times out or the test answers it, whole with `Answer` or piece by piece through its transfer.
  std::function<std::optional<engine::HttpReply>(const engine::HttpCall&)> server;

  /// Every call so far, in order.
  std::size_t Count() const { return _entries.size(); }
  engine::HttpTransfer& Transfer(std::size_t index) { return *_entries.at(index).transfer; }
  const engine::HttpCall& Call(std::size_t index) { return Transfer(index).Call(); }
  void Answer(std::size_t index, const engine::HttpReply& reply);
  /// Answers the call `call` on the application's clock: `delaySeconds` after it started and, when `stallAfterBytes`
  /// is set, with only that many bytes of the body and then nothing, until the call times out.
  void AnswerPaced(const engine::HttpCall& call, engine::HttpReply reply, double delaySeconds,
                   std::optional<std::size_t> stallAfterBytes);

  /// Answers the call `call` with `reply` and then `extraBytes` of filler, a piece of it each frame, until they are
  /// sent or the call has ended; `UINT64_MAX` never ends. None of the filler is held.
  void AnswerFlooded(const engine::HttpCall& call, const engine::HttpReply& reply, std::uint64_t extraBytes);

  void Start(std::shared_ptr<engine::HttpTransfer> transfer) override;
  void Poll() override;

 private:
  struct PacedReply {
    engine::HttpReply reply;
    double dueTime;
    std::optional<std::size_t> stallAfterBytes;
  };
  struct Entry {
    std::shared_ptr<engine::HttpTransfer> transfer;
    double startTime;
    bool wasServed = false;
    std::optional<PacedReply> paced;
    /// The filler still to send.
    std::optional<std::uint64_t> flood;
  };

  Entry* EntryOf(const engine::HttpCall& call);
  void PlayPaced(std::size_t index);
  void PlayFlood(std::size_t index);

  std::vector<Entry> _entries;
};

}  // namespace tessaly::test
