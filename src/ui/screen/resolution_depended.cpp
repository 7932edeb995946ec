/*
 * Divides authored heights by the canvas scale, once, in Start; a second pass would shrink them
 * again.
 */
#include "ui/screen/resolution_depended.h"

#include "core/screen/screen_utils.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/node.h"

namespace tessaly::ui {
namespace {

float CanvasScaleAt(const engine::Node& node) {
  const auto scaler = node.GetComponentInParent<engine::CanvasScaler>();
  // With no scaler above the node, heights stay as authored.
  return scaler ? core::ScreenUtils::GetScaleForExpandMode(*scaler) : 1;
}

}  // namespace

void UiElementsResolutionDependedLayoutElement::Start() {
  engine::LayoutElement& element = *GetNode().GetComponent<engine::LayoutElement>();
  const float scale = CanvasScaleAt(GetNode());
  // At a scale of 2, a height of 1 pixel becomes 0.5 units, which the canvas scales back to 1
  // pixel.
  element.SetMinHeight(element.MinHeight() / scale);
  element.SetPreferredHeight(element.PreferredHeight() / scale);
}

void UiElementsResolutionDependedObject::Start() {
  GetNode().SetSize(engine::Axis::Vertical, GetNode().Size().y / CanvasScaleAt(GetNode()));
}

}  // namespace tessaly::ui
