#include "base/memory.h"

#include <malloc.h>

namespace tessaly::base {
namespace {

/// The main thread's and one for all the others: workers allocate seldom enough that they rarely wait for each other.
constexpr int kHeaps = 2;

/// Before `main`, so that no thread has a heap of its own yet.
[[maybe_unused]] const bool areHeapsShared = mallopt(M_ARENA_MAX, kHeaps) == 1;

}  // namespace

void GiveBackFreedMemory() {
  malloc_trim(0);
}

}  // namespace tessaly::base
