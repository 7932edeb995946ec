#pragma once

/// Between pixels and points, which are 1/160 of an inch.
namespace tessaly::shell::ScreenConversions {

/// 72 for a screen that does not tell.
float Dpi();

float PointsToPixels(float points);
float PixelsToPoints(float pixels);
float PixelsToMillimeters(float pixels);

// As fractions of the screen.
float PointsToScreenViewportHeight(int points);
float PointsToScreenViewportWidth(int points);

}  // namespace tessaly::shell::ScreenConversions
