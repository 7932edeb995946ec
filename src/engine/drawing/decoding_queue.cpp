#include "engine/drawing/decoding_queue.h"

#include "base/tasks.h"

namespace tessaly::engine {

DecodingQueue& DecodingQueue::Pictures() {
  // About the largest picture that a screen shows; beyond the workers' output, each holds only a little.
  constexpr std::size_t kBytesInFlight = 24 << 20;
  // Never destroyed: workers may still finish its work when the process ends.
  static auto* queue = new DecodingQueue(kBytesInFlight);
  return *queue;
}

void DecodingQueue::Add(std::size_t bytes, std::function<void()> work) {
  const std::lock_guard lock(_mutex);
  _waiting.push_back({bytes, std::move(work)});
  StartWhatFits();
}

std::size_t DecodingQueue::BytesInFlight() const {
  const std::lock_guard lock(_mutex);
  return _inFlight;
}

void DecodingQueue::StartWhatFits() {
  while (!_waiting.empty() && (_inFlight == 0 || _inFlight + _waiting.front().bytes <= _bound)) {
    Entry entry = std::move(_waiting.front());
    _waiting.pop_front();
    _inFlight += entry.bytes;
    // The next is started from inside the work, so that the workers are never idle while some waits.
    base::RunTask([this, bytes = entry.bytes, work = std::move(entry.work)] {
      work();
      const std::lock_guard lock(_mutex);
      _inFlight -= bytes;
      StartWhatFits();
    });
  }
}

}  // namespace tessaly::engine
