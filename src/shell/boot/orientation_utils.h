#pragma once

namespace tessaly::shell::OrientationUtils {

/// A phone stays upright. A tablet follows the hand with `autorotate`, and otherwise stays as it is now.
void CalculateOrientation(bool autorotate);

}  // namespace tessaly::shell::OrientationUtils
