#pragma once

#include "engine/widgets/selectable.h"

namespace tessaly::engine {

/// A control that reports clicks. It needs a raycast target on its node or below.
class Button : public Selectable, public IPointerClickHandler {
 public:
  base::Event<> Clicked;

  void OnPointerClick(const PointerEvent& /*event*/) override {
    if (IsActiveAndEnabled() && AcceptsInput()) Clicked.Raise();
  }
};

}  // namespace tessaly::engine
