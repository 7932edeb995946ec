/*
 * Adds the net module's component types to the registry that the caller passes in.
 */
#include "net/register_components.h"

#include "engine/scene/type_registry.h"
#include "net/asset_server/zgas_server_link.h"

namespace tessaly::net {

void RegisterComponents(engine::TypeRegistry& types) {
  types.Add<ServerSettingsScrObj, ZGASServerLink>();
}

}  // namespace tessaly::net
