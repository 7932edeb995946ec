/*
 * Delays the switching off of an overlay's catcher, with the caller's `linger` tween as the record
 * that a close is under way.
 */
#include "ui/widgets/tap_catcher.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"

namespace tessaly::ui {
namespace {

void SetChildrenActive(const engine::Node& node, bool isActive) {
  for (const auto& child : node.Children()) child->SetActive(isActive);
}

}  // namespace

void CloseTapCatcher(engine::Component& owner, engine::Node& catcher, engine::Tween& linger) {
  // A second close neither restarts nor lengthens the linger.
  if (linger.IsActive()) return;
  // Already inactive, perhaps only through a parent, so its own flag is cleared without a linger.
  if (!catcher.IsActiveInHierarchy()) {
    catcher.SetActive(false);
    return;
  }
  SetChildrenActive(catcher, false);
  const base::Ref<engine::Node> target = &catcher;
  linger = engine::Tweens::After(&owner, kTapCatcherLingerSeconds, [target] {
             if (!target) return;
             target->SetActive(false);
             SetChildrenActive(*target, true);
           }).Unscaled();
}

void ShowTapCatcher(engine::Node& catcher, engine::Tween& linger) {
  // Left running, the tween would switch off the catcher just shown.
  linger.Kill();
  SetChildrenActive(catcher, true);
  catcher.SetActive(true);
}

}  // namespace tessaly::ui
