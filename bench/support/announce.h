#pragma once

#include <cstdio>

#include "support/timing.h"

namespace tessaly::bench {

/// Prints a line for `Program::Await`.
inline void Announce(const char* word) {
  std::printf("%s %lld\n", word, static_cast<long long>(WallNow()));
  std::fflush(stdout);
}

}  // namespace tessaly::bench
