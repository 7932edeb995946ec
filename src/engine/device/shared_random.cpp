/*
 * Keeps the shared generator in `System`, starting from a fresh seed. Seeding assigns over it, so
 * references handed out earlier follow the new sequence.
 */
#include "engine/device/shared_random.h"

#include "engine/scene/application.h"

namespace tessaly::engine {
namespace {

struct SharedGenerator {
  base::Random random{base::Random::FreshSeed()};
};

}  // namespace

base::Random& SharedRandom() {
  return System<SharedGenerator>().random;
}

void SeedSharedRandom(std::uint64_t seed) {
  SharedRandom() = base::Random(seed);
}

}  // namespace tessaly::engine
