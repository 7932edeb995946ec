#pragma once

#include <cstdint>

#include "net/packages/package_contents.h"

namespace tessaly::preparation_event {

/// What the event's screens read of a package of that `EventPackageType`: of the banner package its settings, of the
/// resources package the screen's settings and the two widgets, and of the levels package its balance with the record
/// of every level that a segment lists, each one whose board reads. The optional assets (the tablet's field, the VIP
/// sets) and the localization package, which is not read, need nothing.
net::PackageNeeds PreparationPackageNeeds(std::uint32_t packageType);

}  // namespace tessaly::preparation_event
