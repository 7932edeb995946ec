#pragma once

#include <filesystem>

#include "engine/drawing/picture.h"

namespace tessaly::test {

/// Gives the running application a real renderer that needs no display, unless it has one. Frames still draw nothing;
/// cameras and screenshots do.
void UseOffscreenRenderer();

/// The screen as it is now, in the device's pixels times `scale`. Run a frame first, so that layout has settled.
engine::Picture TakeScreenshot(float scale = 1);

/// Writes a PNG, and the folders that lead to it.
void SaveScreenshot(const std::filesystem::path& file);

}  // namespace tessaly::test
