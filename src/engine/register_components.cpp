#include "engine/register_components.h"

#include "engine/drawing/image.h"
#include "engine/drawing/input_blocker.h"
#include "engine/drawing/material.h"
#include "engine/drawing/raw_image.h"
#include "engine/drawing/sprite_mask.h"
#include "engine/scene/type_registry.h"

namespace tessaly::engine {

void RegisterComponents(TypeRegistry& types) {
  types.Add<Image, RawImage, InputBlocker, SpriteMask, Material>();
}

}  // namespace tessaly::engine
