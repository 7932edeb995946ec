/*
 * Draws a random index for the header's Random templates, which check for an empty list first, so
 * the count is at least 1.
 */
#include "core/extensions/collections.h"

#include "base/random.h"
#include "engine/device/shared_random.h"

namespace tessaly::core {

std::size_t detail::SharedRandomIndex(std::size_t count) {
  return engine::SharedRandom().Next(static_cast<int>(count));
}

std::size_t detail::PrivateRandomIndex(std::size_t count) {
  return base::Random(base::Random::FreshSeed()).Next(static_cast<int>(count));
}

}  // namespace tessaly::core
