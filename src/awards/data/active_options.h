#pragma once

namespace tessaly::awards {

/// The kinds of award that are switched on; flags.
enum class ActiveOptions { None = 0, Challenges = 1, Events = 2 };

}  // namespace tessaly::awards
