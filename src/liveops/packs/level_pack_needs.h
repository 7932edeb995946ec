#pragma once

#include "net/packages/package_contents.h"

namespace tessaly::liveops {

/// What an event's screens read of its level pack: the level sequence, one that can be played, and the record of every
/// level that it lists, each one that plays as it says.
net::PackageNeeds LevelPackNeeds();

}  // namespace tessaly::liveops
