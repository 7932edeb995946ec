#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace tessaly::ui {

/// Tells when a drag begins and ends on its node. It moves nothing: a scroll view beside it does that.
class DragListener final : public engine::Component,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
 public:
  base::Event<> DragStarted;
  base::Event<> DragEnded;

  void OnBeginDrag(const engine::PointerEvent& /*event*/) override { DragStarted.Raise(); }
  void OnDrag(const engine::PointerEvent& /*event*/) override {}
  void OnEndDrag(const engine::PointerEvent& /*event*/) override { DragEnded.Raise(); }
};

}  // namespace tessaly::ui
