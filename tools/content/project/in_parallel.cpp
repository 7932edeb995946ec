/*
 * Starts threads that draw indexes from one shared counter until none are left.
 */
#include "content/project/in_parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tessaly::content {

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  // Declared after `next`, so that its destructor joins the threads while the counter still
  // exists.
  std::vector<std::jthread> threads;
  while (threads.size() < std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency()))) {
    threads.emplace_back([&] {
      // An exception that leaves `work` here ends the program.
      for (std::size_t index = next++; index < count; index = next++) work(index);
    });
  }
}

}  // namespace tessaly::content
