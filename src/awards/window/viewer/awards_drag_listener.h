#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace tessaly::awards {

/// Whether the pointer has gone further sideways than up or down since the press.
bool IsSideways(const engine::PointerEvent& event);

/// Reports how far the pointer has gone when a drag starts and ends, in screen pixels. In Arabic the window is
/// mirrored, and so is that distance.
class AwardsDragListener final : public engine::Component,
                                 public engine::IBeginDragHandler,
                                 public engine::IDragHandler,
                                 public engine::IEndDragHandler {
 public:
  base::Event<engine::Vec2> DragStarted;
  base::Event<engine::Vec2> DragEnded;

  /// Of the start of the last drag.
  bool IsHorizontal() const { return _isHorizontal; }

  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& /*event*/) override {}
  void OnEndDrag(const engine::PointerEvent& event) override;

 private:
  bool _isHorizontal = false;
};

}  // namespace tessaly::awards
