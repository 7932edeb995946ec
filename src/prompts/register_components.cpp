#include "prompts/register_components.h"

#include "engine/scene/type_registry.h"
#include "prompts/rate_us/register_rate_us.h"

namespace tessaly::prompts {

void RegisterComponents(engine::TypeRegistry& types) {
  RegisterRateUs(types);
}

}  // namespace tessaly::prompts
