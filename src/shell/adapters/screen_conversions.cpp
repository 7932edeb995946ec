/*
 * Converts lengths between points, pixels, millimetres and fractions of the screen, all based on
 * one dpi value and without rounding.
 */
#include "shell/adapters/screen_conversions.h"

#include "engine/device/device.h"

namespace tessaly::shell::ScreenConversions {
namespace {

constexpr float kDefaultDpi = 72;
constexpr float kOnePointInInch = 1.0f / 160;
constexpr float kMmInOneInch = 25.4f;

}  // namespace

// A device that reports no dpi counts as 72.
float Dpi() {
  return engine::Device::Dpi() > 0 ? engine::Device::Dpi() : kDefaultDpi;
}

// At 320 dpi, 10 points are 20 pixels.
float PointsToPixels(float points) {
  return Dpi() * points * kOnePointInInch;
}

float PixelsToPoints(float pixels) {
  return pixels / PointsToPixels(1);
}

float PixelsToMillimeters(float pixels) {
  return pixels * kMmInOneInch / Dpi();
}

// At 320 dpi, 100 points are 200 pixels, or 0.1 of a screen 2000 high.
float PointsToScreenViewportHeight(int points) {
  return PointsToPixels(static_cast<float>(points)) / engine::Device::ScreenSize().y;
}

float PointsToScreenViewportWidth(int points) {
  return PointsToPixels(static_cast<float>(points)) / engine::Device::ScreenSize().x;
}

}  // namespace tessaly::shell::ScreenConversions
