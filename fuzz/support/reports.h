#pragma once

namespace tessaly::fuzz {

/// From now on, a report that a reader sends is built and handed to the analytics plug-in as in the game, and the
/// plug-in keeps nothing. The desktop's own plug-in parses each report again and appends it to a file: most of a short
/// run, and branches of a JSON parser that no input chose.
void DropReports();

}  // namespace tessaly::fuzz
