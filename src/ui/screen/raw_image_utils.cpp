/*
 * Renders a camera into a texture that a raw image shows. Starting sizes the texture from the
 * image, switches both nodes on and renders at once; stopping switches them off but leaves the
 * texture assigned, so the next start can reuse it if the size still matches.
 */
#include "ui/screen/raw_image_utils.h"

#include "core/extensions/delays.h"
#include "engine/drawing/raw_image.h"
#include "engine/drawing/texture.h"
#include "engine/drawing/texture_camera.h"
#include "engine/scene/node.h"

namespace tessaly::ui {

void RawImageUtils::Describe(base::Fields& fields) {
  fields.Required("rawImage", _rawImage);
  fields.Required("targetCamera", _targetCamera);
  fields.Required("targetCameraRoot", _targetCameraRoot);
  fields.Optional("textureScaleFactor", _textureScaleFactor);
}

bool RawImageUtils::Initialize() {
  if (_textureScaleFactor <= 0) return false;
  const engine::Vec2 size = _rawImage->GetNode().Size() * _textureScaleFactor;
  // The cast drops fractions: an image of 151 by 90 at a factor of 0.5 gives 75 by 45.
  return PrepareTexture(static_cast<int>(size.x), static_cast<int>(size.y));
}

bool RawImageUtils::PrepareTexture(int width, int height) {
  constexpr int kLeastSide = 4;
  if (width < kLeastSide || height < kLeastSide) return false;

  const base::Ref<engine::Texture> old = _targetCamera->TargetTexture();
  if (!old || old->Width() != width || old->Height() != height) {
    // A texture of another size is destroyed, whoever gave it to the camera, so it must not be
    // shared.
    engine::Destroy(old);
    const auto texture = engine::CreateAsset<engine::Texture>(width, height);
    _targetCamera->SetTargetTexture(texture);
  }
  // The image may be new to a texture kept from before.
  _rawImage->SetTexture(_targetCamera->TargetTexture());
  _targetCamera->SetBackgroundColor(_targetCamera->BackgroundColor().WithAlpha(0));
  return true;
}

void RawImageUtils::StartRender() {
  // On failure both nodes keep the state they had.
  if (!Initialize()) return;
  _rawImage->GetNode().SetActive(true);
  _targetCameraRoot->SetActive(true);
  _targetCamera->Render();
}

void RawImageUtils::StopRender() {
  _rawImage->GetNode().SetActive(false);
  _targetCameraRoot->SetActive(false);
}

void RawImageUtils::RenderOneFrame() {
  StartRender();
  StopRender();
}

void RawImageUtils::RenderForSeconds(float seconds, bool isRealtime) {
  StartRender();
  // A stop still pending from an earlier call would cut this run short, so running routines end
  // before the new delay is queued.
  StopAllRoutines();
  core::InvokeAction(
      *this, [this] { StopRender(); }, seconds, isRealtime);
}

}  // namespace tessaly::ui
