#pragma once

#include "net/packages/package_contents.h"

namespace tessaly::liveops {

/// What an event's screens read of its level pack: the level sequence, one that can be played, and the record of every
/// level that it lists, each one that plays as it says; of an event that shows its levels' previews, the picture of
/// every level, "preview/" and the level's id.
net::PackageNeeds LevelPackNeeds(bool withPreviews = false);

/// The folder of the levels' preview pictures in a level pack.
inline constexpr std::string_view kPreviewFolder = "preview";

/// The name of a level's preview picture in its level pack.
std::string LevelPreviewName(std::string_view levelId);

}  // namespace tessaly::liveops
