#include "events/register_components.h"

#include "events/ui/register_ui.h"

namespace tessaly::events {

void RegisterComponents(engine::TypeRegistry& types) {
  RegisterUi(types);
}

}  // namespace tessaly::events
