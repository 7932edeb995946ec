#include "banners/register_components.h"

#include "engine/scene/type_registry.h"

namespace tessaly::banners {

void RegisterComponents(engine::TypeRegistry& /*types*/) {}

}  // namespace tessaly::banners
