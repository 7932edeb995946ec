#pragma once

#include <cstddef>

namespace tessaly::base {

// Every program that links this shares one heap between all its threads. Left alone, the allocator gives each of the
// many threads that the game and the graphics driver start a heap of its own, and each keeps what its thread freed.

/// Gives the pages that the heaps hold free back to the system, as is worth doing after much was freed at once, such
/// as when a screen closes.
void GiveBackFreedMemory();

}  // namespace tessaly::base
