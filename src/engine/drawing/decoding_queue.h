#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace tessaly::engine {

/// Work on the workers bounded by the bytes it holds at once, rather than by the number of workers, which grows with
/// the work: a screen that asks for all of its pictures together would otherwise hold the decoding of every one at the
/// same instant. Work that is larger than the bound runs alone.
class DecodingQueue {
 public:
  /// The pictures' own.
  static DecodingQueue& Pictures();

  explicit DecodingQueue(std::size_t bytesInFlight) : _bound(bytesInFlight) {}

  /// Runs `work` on a worker as soon as the bytes already in flight leave room for its `bytes`, in the order added.
  /// The work must not throw.
  void Add(std::size_t bytes, std::function<void()> work);

  std::size_t BytesInFlight() const;

 private:
  struct Entry {
    std::size_t bytes = 0;
    std::function<void()> work;
  };

  /// Under the lock: starts what now has room.
  void StartWhatFits();

  const std::size_t _bound;
  mutable std::mutex _mutex;
  std::deque<Entry> _waiting;
  std::size_t _inFlight = 0;
};

}  // namespace tessaly::engine
