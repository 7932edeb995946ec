/*
 * Holds a component's colour, tint, material and mesh, and requests a redraw when what is shown
 * may have changed. A change to the vertices only marks the mesh dirty; `GetMesh` rebuilds it when
 * next asked, first through `BuildMesh` and then through the node's mesh modifiers. The tint stays
 * out of the mesh, so a fade costs redraws but no rebuilding.
 */
#include "engine/drawing/graphic.h"

#include "engine/drawing/material.h"
#include "engine/layout/layout_element.h"
#include "engine/math/scalar.h"
#include "engine/scene/node.h"
#include "engine/scene/redraw.h"
#include "engine/scene/time.h"

namespace tessaly::engine {

void Graphic::Describe(base::Fields& fields) {
  fields.Optional("color", _color);
  fields.Optional("material", _material);
  fields.Optional("raycastTarget", _isRaycastTarget);
  fields.Optional("raycastPadding", _raycastPadding);
}

void Graphic::SetColor(Color color) {
  Change(_color, color);
}

void Graphic::SetTint(Color tint) {
  if (std::exchange(_tint, tint) != tint && IsActiveAndEnabled()) RequestRedraw();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
  // An older fade still running would overwrite the new one's tint.
  _crossFade.Stop();
  if (!useAlpha) target.a = _tint.a;
  // A duration of zero must not reach `FadeTint`, whose loop would end at once and leave the tint
  // as it was.
  if (duration > 0 && target != _tint && GetNode().IsActiveInHierarchy()) {
    _crossFade = StartRoutine(FadeTint(target, duration, ignoreTimeScale));
  } else {
    SetTint(target);
  }
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  // The qualified call bypasses virtual dispatch, so an override of `CrossFadeColor` is not run
  // for alpha fades.
  Graphic::CrossFadeColor(_tint.WithAlpha(alpha), duration, ignoreTimeScale, true);
}

Routine Graphic::FadeTint(Color target, float duration, bool ignoreTimeScale) {
  const Color start = _tint;
  for (float elapsed = 0; elapsed < duration;) {
    co_await NextFrame();
    elapsed += ignoreTimeScale ? Time::RealDelta() : Time::Delta();
    // The last step sets the target itself, so a long frame cannot overshoot: with a duration of
    // 0.2, frames of 0.15 give 75% and then the target.
    SetTint(elapsed < duration ? Lerp(start, target, elapsed / duration) : target);
  }
}

void Graphic::SetMaterial(const base::Ref<Material>& material) {
  _material = material;
  RequestRedraw();
}

Material& Graphic::OwnMaterial() {
  // The two differ once `SetMaterial` has put another material in place; the old copy is then
  // destroyed and a new one made from the current material.
  if (!_ownMaterial || _ownMaterial != _material) {
    engine::Destroy(_ownMaterial);
    _material = _ownMaterial = _material ? _material->Copy() : CreateAsset<Material>();
  }
  return *_ownMaterial;
}

void Graphic::SetVerticesDirty() {
  _isMeshDirty = true;
  if (IsActiveAndEnabled()) RequestRedraw();
}

const Mesh& Graphic::GetMesh(float pixelsPerUnit) {
  // The rectangle is compared because a moved pivot, or a resize while inactive, reaches no hook.
  const Rect rect = GetNode().LocalRect();
  if (!_isMeshDirty && rect == _builtRect && !IsMeshStale(_builtPixelsPerUnit, pixelsPerUnit)) return _mesh;

  _builtRect = rect;
  _builtPixelsPerUnit = pixelsPerUnit;
  // Cleared before building, so that a `SetVerticesDirty` call made during the build still counts
  // for the next request.
  _isMeshDirty = false;
  _mesh.Clear();
  BuildMesh(_mesh, pixelsPerUnit);
  for (const auto& component : GetNode().Components()) {
    auto* modifier = dynamic_cast<IMeshModifier*>(component.get());
    // Modifiers run in component order, each on the result of the one before.
    if (modifier && component->IsAlive() && component->IsEnabled()) modifier->ModifyMesh(_mesh);
  }
  return _mesh;
}

void Graphic::OnEnable() {
  SetVerticesDirty();
  MarkLayoutDirty(GetNode());
}

void Graphic::OnDisable() {
  RequestRedraw();
  MarkLayoutDirty(GetNode());
}

void Graphic::OnDestroy() {
  // Only the private copy goes; a material passed to `SetMaterial` may be shared.
  engine::Destroy(_ownMaterial);
}

void Graphic::OnRectSizeChanged() {
  SetVerticesDirty();
}

}  // namespace tessaly::engine
