#include "base/memory.h"

#include <malloc.h>

namespace tessaly::base {
namespace {

/// One for every thread. Each thread keeps a small cache of freed blocks of its own, so threads seldom wait for the
/// heap; and only the first heap gives back its free top when asked, where a second one held up to 2 MiB unused for
/// dozens of matches at a time.
constexpr int kHeaps = 1;

/// Before `main`, so that no thread has a heap of its own yet.
[[maybe_unused]] const bool areHeapsShared = mallopt(M_ARENA_MAX, kHeaps) == 1;

}  // namespace

void GiveBackFreedMemory() {
  malloc_trim(0);
}

}  // namespace tessaly::base
