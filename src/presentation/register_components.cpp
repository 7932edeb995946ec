#include "presentation/register_components.h"

#include "engine/scene/type_registry.h"

namespace tessaly::presentation {

void RegisterComponents(engine::TypeRegistry& /*types*/) {}

}  // namespace tessaly::presentation
