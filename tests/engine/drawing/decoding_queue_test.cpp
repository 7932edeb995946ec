/*
 * Holds several pieces of work at a gate to see how many the queue lets start at once, then opens
 * it and checks the bytes in flight that each piece saw while it ran.
 */
#include "engine/drawing/decoding_queue.h"

#include <gtest/gtest.h>

#include <future>

#include "base/tasks.h"

namespace tessaly::engine {
namespace {

TEST(DecodingQueue, StartsWorkOnlyWhileItsBytesFitTheBoundAndLargerWorkAlone) {
  DecodingQueue queue(10);
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  std::mutex mutex;
  std::vector<std::pair<std::size_t, std::size_t>> seen;
  for (const std::size_t bytes : {4, 4, 4, 12, 1, 6}) {
    queue.Add(bytes, [&, bytes] {
      released.wait();
      const std::lock_guard lock(mutex);
      seen.emplace_back(bytes, queue.BytesInFlight());
    });
  }
  // The first two wait, and the third would pass the bound.
  EXPECT_EQ(queue.BytesInFlight(), 8u);
  release.set_value();
  base::WaitForAllTasks();

  EXPECT_EQ(queue.BytesInFlight(), 0u);
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [bytes, inFlight] : seen) {
    // A piece counts itself among the bytes in flight, so the one of 12, which is over the bound
    // of 10, may only ever see exactly 12.
    EXPECT_TRUE(inFlight <= 10 || inFlight == bytes) << bytes << " beside " << inFlight - bytes;
  }
}

}  // namespace
}  // namespace tessaly::engine
