#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "net/packages/package_contents.h"

namespace tessaly::liveops {

/// Where an event's screens read its packs: on which device, whether the event shows its levels' previews, and of its
/// texts' pack, the event's other stored packs, whose templates name the texts that it gives.
struct PackReadsOn {
  bool isTablet = false;
  bool withPreviews = false;
  std::vector<std::filesystem::path> textsNamedBy;
};

/// What an event's screens read of its pack stored as `name` ("Banner/31", "LevelsPack/7.zvr") in `file`: the one
/// statement that the pack's check asks and through which the screens read it. Of the level pack, `LevelPackNeeds`.
/// Of a bundle, each data asset that a screen takes as the first of its type (the banner's data and texts, the event's
/// data, texts and popups' pages), those that the pack's kind cannot do without even where the file lacks them, and
/// what their contents name by name: the banner view of this device and every theme's settings; of the texts, the
/// module's own keys that the screens read of them and every key that the templates name, the banner pack's own and,
/// of the localization pack, those of the packs `on.textsNamedBy`.
net::PackageNeeds LiveOpsPackNeeds(const std::filesystem::path& file, std::string_view name, const PackReadsOn& on);

/// The name by which the statement states the first data asset of `type`: the asset's own, or where the bundle has
/// none, a name that no asset has, so that the check refuses it.
std::string FirstOfTypeName(std::string_view type);

}  // namespace tessaly::liveops
