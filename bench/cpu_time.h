#pragma once

#include <ctime>

namespace tessaly::bench {

/// Of this thread alone, so that a busy machine does not count.
template <class Work>
double CpuSeconds(Work work) {
  const auto now = [] {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
  };
  const double start = now();
  work();
  return now() - start;
}

}  // namespace tessaly::bench
