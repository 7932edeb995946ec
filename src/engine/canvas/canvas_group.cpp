/*
 * Holds the fading and input settings of a subtree. Alpha and the pointer setting are read when a
 * draw list is collected, so a change of alpha just asks for a redraw. Interactability is looked
 * up on demand by `AllowsInteraction`, so listeners below are told when its answer may have
 * changed.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/math/scalar.h"
#include "engine/scene/node.h"
#include "engine/scene/redraw.h"

namespace tessaly::engine {

void CanvasGroup::Describe(base::Fields& fields) {
  fields.Optional("alpha", _alpha);
  fields.Optional("interactable", _isInteractable);
  fields.Optional("blocksRaycasts", _blocksRaycasts);
  fields.Optional("ignoreParentGroups", _ignoresParentGroups);
}

void CanvasGroup::SetAlpha(float alpha) {
  // Clamped before the comparison, so setting 1.5 on an opaque group changes nothing.
  alpha = Clamp01(alpha);
  if (std::exchange(_alpha, alpha) != alpha) RequestRedraw();
}

void CanvasGroup::SetInteractable(bool isInteractable) {
  if (std::exchange(_isInteractable, isInteractable) != isInteractable) NotifyListeners();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignores) {
  if (std::exchange(_ignoresParentGroups, ignores) == ignores) return;
  RequestRedraw();
  NotifyListeners();
}

// Goes outward from the node. A disabled group is skipped along with its wish to ignore parents,
// while an enabled one has its own say before it ends the search.
bool CanvasGroup::AllowsInteraction(const Node& node) {
  for (const auto& group : node.GetComponentsInParent<CanvasGroup>()) {
    if (!group->IsEnabled()) continue;
    if (!group->_isInteractable) return false;
    if (group->_ignoresParentGroups) break;
  }
  return true;
}

void CanvasGroup::OnEnable() {
  RequestRedraw();
  // An interactable group that heeds its parents cannot change the answer by coming or going.
  if (!_isInteractable || _ignoresParentGroups) NotifyListeners();
}

void CanvasGroup::OnDisable() {
  RequestRedraw();
  if (!_isInteractable || _ignoresParentGroups) NotifyListeners();
}

void CanvasGroup::NotifyListeners() {
  for (const auto& listener : GetNode().GetComponentsInChildren<IInteractionListener>()) {
    if (listener) listener->OnGroupInteractionChanged();
  }
}

}  // namespace tessaly::engine
