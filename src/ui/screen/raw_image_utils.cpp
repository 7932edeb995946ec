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
  constexpr int kLeastSide = 4;
  const engine::Vec2 size = _rawImage->GetNode().Size() * _textureScaleFactor;
  const int width = static_cast<int>(size.x);
  const int height = static_cast<int>(size.y);
  if (_textureScaleFactor <= 0 || width < kLeastSide || height < kLeastSide) return false;

  const base::Ref<engine::Texture> old = _targetCamera->TargetTexture();
  if (!old || old->Width() != width || old->Height() != height) {
    engine::Destroy(old);
    const auto texture = engine::CreateAsset<engine::Texture>(width, height);
    _targetCamera->SetTargetTexture(texture);
    _rawImage->SetTexture(texture);
  }
  _targetCamera->SetBackgroundColor(_targetCamera->BackgroundColor().WithAlpha(0));
  return true;
}

void RawImageUtils::StartRender() {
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
  StopAllRoutines();
  core::InvokeAction(
      *this, [this] { StopRender(); }, seconds, isRealtime);
}

}  // namespace tessaly::ui
