/*
 * Stores a node's placement once and derives both the mirrored and the restored state from those
 * stored values, so repeated switching adds up no error.
 */
#include "presentation/arabic/mirrored_layout.h"

#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"
#include "presentation/arabic/arabic_text_helper.h"

namespace tessaly::presentation {

void MirroredLayout::Remember(engine::Node& node, const base::Ref<engine::TextGraphic>& text) {
  _node = &node;
  _text = text;
  _scale = node.Scale();
  _pivot = node.Pivot();
  _position = node.AnchoredPosition();
  if (text) _alignment = text->Alignment();
}

void MirroredLayout::SetMirrored(bool isMirrored, Extent extent) {
  // Without a node the state is not recorded, so a call before remembering has no effect on later
  // ones.
  if (!_node || std::exchange(_isInverted, isMirrored) == isMirrored) return;
  const engine::Vec2 flip{isMirrored ? -1.0f : 1.0f, 1};
  if (_text) _text->SetAlignment(isMirrored ? ArabicTextHelper::InvertHorizontalTextAlignment(_alignment) : _alignment);
  _node->SetScale(_scale * flip);
  if (extent == Extent::ScaleOnly) return;
  // A negative scale flips around the pivot, so the pivot moves to the other side to keep the
  // rectangle where it was: 0.25 becomes 0.75.
  _node->SetPivot({isMirrored ? 1 - _pivot.x : _pivot.x, _pivot.y});
  _node->SetAnchoredPosition(extent == Extent::PivotAndPosition ? _position * flip : _position);
  // A layout group may have placed the node since it was remembered.
  engine::MarkLayoutDirty(*_node);
}

base::Ref<engine::TextGraphic> FindLabel(const engine::Node& node) {
  return node.IsActiveInHierarchy() ? node.GetComponent<engine::TextGraphic>()
                                    : node.GetComponentInChildren<engine::TextGraphic>();
}

}  // namespace tessaly::presentation
