#pragma once

#include <cstdint>

#include "base/random.h"

namespace tessaly::engine {

/// The generator of the whole game, for the main thread; work elsewhere seeds its own from it. Unless it is seeded,
/// every run differs.
base::Random& SharedRandom();
void SeedSharedRandom(std::uint64_t seed);

}  // namespace tessaly::engine
