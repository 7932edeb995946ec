/*
 * Answers questions about the screen from one shared ScreenState. The first query for type or
 * aspect measures the screen, asks the detector, and keeps both results until a different detector
 * is set; size and orientation are read from the device at each call. Detectors that were not set
 * are created on first use. Both change events are raised only while classifying.
 */
#include "core/screen/screen_utils.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/logging/z_log.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "engine/scene/node.h"

namespace tessaly::core {

namespace {

const ZLogAttribute kLogTag{"[screen]"};

constexpr float kAspectTolerance = 1e-6f;
constexpr int kDefaultBottomPoints = 16;
constexpr int kFrameUpdateInterval = 60;

struct ScreenState {
  base::Event<TypeOfMobileDevice> deviceTypeChanged;
  base::Event<float> aspectChanged;
  bool isClassified = false;
  float aspect = -1;
  TypeOfMobileDevice deviceType{};
  std::shared_ptr<ISafeAreaDetector> safeAreaDetector;
  std::shared_ptr<IDeviceTypeDetector> deviceTypeDetector;
};

ScreenState& State() {
  return engine::System<ScreenState>();
}

// Inverting a ratio below 1 makes the result independent of orientation: 1080 x 1920 gives 1.78,
// and 1920 x 1080 gives 0.5625, which inverts to 1.78.
float LongOverShort(engine::Vec2 size) {
  const float aspect = size.y / size.x;
  return aspect < 1 ? 1 / aspect : aspect;
}

const ScreenState& Classified() {
  ScreenState& state = State();
  if (state.isClassified) return state;
  const float oldAspect = std::exchange(state.aspect, LongOverShort(engine::Device::ScreenSize()));
  // The new aspect must already be stored, because the detector decides from it.
  const auto oldType = std::exchange(state.deviceType, ScreenUtils::DeviceTypeDetector().GetDeviceType(state.aspect));
  // Set before the events are raised, so that a handler asking for the type or aspect gets the
  // stored values instead of classifying again.
  state.isClassified = true;
  if (state.deviceType != oldType) state.deviceTypeChanged.Raise(state.deviceType);
  // The aspect starts at -1, which no real screen yields, so the first classification also counts
  // as a change.
  if (std::abs(state.aspect - oldAspect) > kAspectTolerance) state.aspectChanged.Raise(state.aspect);
  return state;
}

}  // namespace

base::Event<TypeOfMobileDevice>& ScreenUtils::DeviceTypeChanged() {
  return State().deviceTypeChanged;
}

base::Event<float>& ScreenUtils::AspectChanged() {
  return State().aspectChanged;
}

TypeOfMobileDevice ScreenUtils::DeviceType() {
  return Classified().deviceType;
}

float ScreenUtils::ScreenAspect() {
  return Classified().aspect;
}

int ScreenUtils::MinDimension() {
  return std::min(engine::Device::ScreenWidth(), engine::Device::ScreenHeight());
}

bool ScreenUtils::IsLandscape() {
  return engine::Device::ScreenWidth() > engine::Device::ScreenHeight();
}

engine::Rect ScreenUtils::ScaledSafeArea(const engine::Rect& fullScreen) {
  const engine::Vec2 scale = fullScreen.Size() / engine::Device::ScreenSize();
  const engine::Rect area = SafeArea();
  return {area.x * scale.x, area.y * scale.y, area.width * scale.x, area.height * scale.y};
}

engine::Rect ScreenUtils::ScaledSafeArea(const engine::Node& fullScreen) {
  return ScaledSafeArea(fullScreen.LocalRect());
}

float ScreenUtils::GetScaleForExpandMode(const engine::CanvasScaler& scaler) {
  const engine::Vec2 reference = scaler.ReferenceResolution();
  const engine::Vec2 scale = engine::Device::ScreenSize() / reference;
  // Picks the axis that limits the canvas. With a portrait reference of 375 x 667 on a 1080 x 2400
  // screen, 1.78 is not above 2.22, so the width decides: 1080 / 375 = 2.88.
  return LongOverShort(reference) > ScreenAspect() ? scale.y : scale.x;
}

ISafeAreaDetector& ScreenUtils::SafeAreaDetector() {
  // Also restores the default after a null detector has been set.
  if (!State().safeAreaDetector) SetAndroidBottomSafeArea(kDefaultBottomPoints);
  return *State().safeAreaDetector;
}

void ScreenUtils::SetSafeAreaDetector(std::shared_ptr<ISafeAreaDetector> detector) {
  State().safeAreaDetector = std::move(detector);
}

void ScreenUtils::SetAndroidBottomSafeArea(int points) {
  SetSafeAreaDetector(std::make_shared<SafeAreaDetectorAndroid>(points, kFrameUpdateInterval));
}

IDeviceTypeDetector& ScreenUtils::DeviceTypeDetector() {
  auto& detector = State().deviceTypeDetector;
  if (!detector) detector = std::make_shared<DeviceTypeDetectorCommon>();
  return *detector;
}

void ScreenUtils::SetDeviceTypeDetector(std::shared_ptr<IDeviceTypeDetector> detector) {
  // Setting the present detector again keeps the classification and raises nothing.
  if (detector == State().deviceTypeDetector) return;
  State().deviceTypeDetector = std::move(detector);
  State().isClassified = false;
  // Classifying here raises the change events within this call, against the old values still in
  // the state. A null detector is replaced by the common one on the way.
  Classified();
}

}  // namespace tessaly::core
