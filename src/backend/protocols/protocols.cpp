#include "backend/protocols/protocols.h"

// A protocol is one file in this folder that defines its function, and one line here.
#define TESSALY_PROTOCOL(AddRoutes) \
  void AddRoutes(Backend&);         \
  AddRoutes(backend)

namespace tessaly::backend {

void AddProtocols(Backend& backend) {
  TESSALY_PROTOCOL(AddAssetServer);
  TESSALY_PROTOCOL(AddAwardsApi);
  TESSALY_PROTOCOL(AddEventsApi);
  TESSALY_PROTOCOL(AddUserAwards);
  TESSALY_PROTOCOL(AddDailyChallenge);
  TESSALY_PROTOCOL(AddTournaments);
  TESSALY_PROTOCOL(AddLiveOpsApi);
}

}  // namespace tessaly::backend
