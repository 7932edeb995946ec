#pragma once

#include <optional>

#include "engine/input/input_event.h"

union SDL_Event;

namespace tessaly::desktop {

class ScreenFit;

/// What a mouse or keyboard event means to the engine, if anything.
std::optional<engine::InputEvent> TranslateInput(const SDL_Event& event, const ScreenFit& fit);

}  // namespace tessaly::desktop
