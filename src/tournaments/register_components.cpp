#include "tournaments/register_components.h"

#include "engine/scene/type_registry.h"
#include "tournaments/backend/tournaments_bundle_data.h"

namespace tessaly::tournaments {

void RegisterComponents(engine::TypeRegistry& types) {
  types.Add<TournamentsBundleData>();
}

}  // namespace tessaly::tournaments
