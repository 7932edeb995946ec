#pragma once

#include <cstddef>
#include <functional>

namespace tessaly::content {

/// Runs `work` for each index below `count`, on as many threads as the machine has cores, and returns when all ended.
/// `work` must be usable from several threads at once.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace tessaly::content
