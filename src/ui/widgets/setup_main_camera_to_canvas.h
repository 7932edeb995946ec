#pragma once

#include "ui/screen/canvas_helpers.h"

namespace tessaly::ui {

/// There is one camera, so binding to the main one is the same thing.
class SetupMainCameraToCanvas final : public SetupCameraToCanvas {};

}  // namespace tessaly::ui
