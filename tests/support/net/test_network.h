#pragma once

#include "net/asset_server/resources_provider.h"
#include "net/asset_server/zgas_server_link.h"
#include "support/backend/test_backend.h"

namespace tessaly::test {

/// Makes `backend` the application's network and the address behind "{backend}". From then on each frame also waits for
/// all background tasks, since the manual clock would otherwise run out time-outs while a file is being written. Call
/// it before anything sends a request, and again after a restart.
void ConnectTo(TestBackend& backend);
/// Whether each frame waits for the background tasks, as it does from `ConnectTo` on. A measure of frames by the wall
/// clock turns it off while it times them, since the game never waits: a worker's picture then comes in a frame later.
void WaitForTasksEachFrame(bool waits);

/// The asset server's link with the shipped values, for tests that mount no content.
base::Ref<net::ZGASServerLink> MakeServerLink();

/// A client of the asset server that needs no other service. It sends the identifier "test-zaid" and the locale "en".
/// Without a `link` it makes its own, which lasts as long as the application.
std::shared_ptr<net::ResourcesProvider> MakeResourcesProvider(std::shared_ptr<platform::IConfigController> config = {},
                                                              base::Ref<net::ZGASServerLink> link = {});

}  // namespace tessaly::test
