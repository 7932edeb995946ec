#pragma once

namespace tessaly::liveops {
class LiveOpsController;
}

namespace tessaly::test {

/// The live-ops controller of the running application; null before it is bound, or with the feature off.
liveops::LiveOpsController* TryLiveOps();

}  // namespace tessaly::test
