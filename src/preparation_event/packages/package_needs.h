#pragma once

#include <cstdint>

#include "net/packages/package_contents.h"

namespace tessaly::preparation_event {

/// The device and the mode that the event's screens read its packages on.
struct PreparationReadsOn {
  bool isTablet = false;
  /// Whether the host offers the VIP mode, whose screens read more of the resources.
  bool withVip = false;
};

/// What the event's screens read of a package of that `EventPackageType` on that device and in that mode, and nothing
/// else: the check asks this, and every read goes through it.
/// - The banner package: its settings, with its texts, colours and sounds, and the texts that the banner's code shows.
/// - The resources package: the screen's settings, with its texts, colours and sounds, the two widgets, on a tablet the
///   tablet's field, with the VIP mode its items, icons and screens, the texts that the screens' code shows, and, where
///   the package has them, the sprites groups with every group that they name.
/// - The levels package: its balance, and in the mode of the event's own levels the record of every level that a
///   segment lists, each one whose board reads. A balance of any levels reads none of them.
/// - The localization package, which is not read, needs nothing.
net::PackageNeeds PreparationPackageNeeds(std::uint32_t packageType, PreparationReadsOn on);

}  // namespace tessaly::preparation_event
