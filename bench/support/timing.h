#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <numeric>
#include <vector>

// Every time here is in milliseconds.

namespace tessaly::bench {

inline constexpr double kFrameMs = 1000.0 / 60;

inline double ReadClock(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The same in every process.
inline double WallNow() {
  return ReadClock(CLOCK_MONOTONIC);
}

/// What this thread has worked, so that time which the system gave to other programs does not count.
inline double CpuNow() {
  return ReadClock(CLOCK_THREAD_CPUTIME_ID);
}

template <class Work>
double WallTimeOf(Work&& work) {
  const double start = WallNow();
  work();
  return WallNow() - start;
}

template <class Work>
double CpuTimeOf(Work&& work) {
  const double start = CpuNow();
  work();
  return CpuNow() - start;
}

/// Repeated readings of one figure. There must be at least one before any is asked for.
class Samples {
 public:
  void Add(double value) { _values.push_back(value); }

  std::size_t Size() const { return _values.size(); }
  double Sum() const { return std::accumulate(_values.begin(), _values.end(), 0.0); }
  double Mean() const { return Sum() / static_cast<double>(Size()); }
  double Median() const { return Percentile(50); }
  double Most() const { return Percentile(100); }

  double Percentile(int percent) const {
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    return sorted.at((sorted.size() - 1) * percent / 100);
  }

 private:
  std::vector<double> _values;
};

}  // namespace tessaly::bench
