#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "net/packages/package_opens.h"

namespace tessaly::net {

/// One thing that a feature's screens read from a package, by the name that they read it by: a resource of a ZVR
/// package, or an asset of a bundle, whose contents are then those of its entry (a described asset's JSON).
struct PackageNeed {
  std::string name;
  /// Whether the contents are what the screens take them for; none for any contents. One that throws says no.
  std::function<bool(std::string_view contents)> reads = {};
  /// The further needs that the contents name, such as the levels that a sequence lists.
  std::function<std::vector<PackageNeed>(std::string_view contents)> names = {};
};

/// What a feature's screens read of one package, stated as data.
using PackageNeeds = std::vector<PackageNeed>;

/// Whether the file reads whole as `form` (`PackageOpens`) and holds every need, and every need that their contents
/// name, each reading as it says. A bundle holds, besides, everything that its own assets name: each asset loads with
/// every sprite, template, texture and font that it refers to, and each lazy reference, as a text file of its texts,
/// names an asset that it or the game's built-in resources have. Never throws. A ZVR package may be checked on any
/// thread; a bundle only on the main one, since its assets are made to see whether they load.
bool PackageHolds(const std::filesystem::path& path, PackageForm form, const PackageNeeds& needs = {});

}  // namespace tessaly::net
