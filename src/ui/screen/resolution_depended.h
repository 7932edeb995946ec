#pragma once

#include "engine/scene/component.h"

namespace tessaly::ui {

// These two turn a height authored in screen pixels, such as a hairline's, into canvas units at their start.

/// For the minimum and preferred heights of the layout element on its node.
class UiElementsResolutionDependedLayoutElement final : public engine::Component {
 private:
  void Start() override;
};

/// For its node's own height.
class UiElementsResolutionDependedObject final : public engine::Component {
 private:
  void Start() override;
};

}  // namespace tessaly::ui
