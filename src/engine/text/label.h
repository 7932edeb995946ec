#pragma once

#include "engine/text/text_graphic.h"

namespace tessaly::engine {

/// Kerned rich text: the component for nearly all text on screen.
class Label : public TextGraphic {
 public:
  Label() : TextGraphic(/*hasWholeAdvances=*/false) {}
};

}  // namespace tessaly::engine
