/*
 * Fits canvases to the device: one component derives the scaler's reference resolution from the
 * native scale, the other refits its canvas at creation and after each scene load.
 */
#include "ui/screen/canvas_helpers.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/device/device.h"
#include "engine/native/native_classes.h"
#include "engine/native/native_object.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"

namespace tessaly::ui {

void CanvasScalerUtil::ApplyReferenceResolution() {
  const auto scale = engine::NativeClass("com.zorvane.DeviceHelper")->Call<float>("getNativeScale");
  if (scale == 0) return;
  // A screen of 1200 by 2400 pixels at scale 3 gives 400 by 800.
  GetNode().GetComponent<engine::CanvasScaler>()->SetReferenceResolution(engine::Device::ScreenSize() / scale);
}

void SetupCameraToCanvas::OnCreate() {
  engine::System<engine::Scenes>().Loaded.Subscribe(this, [this](const std::string&) { Bind(); });
  Bind();
}

void SetupCameraToCanvas::Bind() {
  GetNode().GetComponent<engine::Canvas>()->FitToScreen();
}

}  // namespace tessaly::ui
