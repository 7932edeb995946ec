/*
 * Both overloads meet in the first: services are reduced to their root, and a null root or missing
 * adapter requests no sound.
 */
#include "tournaments/ui/click_sound.h"

#include "tournaments/tournaments_controller.h"

namespace tessaly::tournaments {

void RequestClickSound(const TournamentsController* root) {
  if (root && root->Data().SoundsAdapter) root->Data().SoundsAdapter->SoundRequested(TournamnetsSoundPlacement::click);
}

void RequestClickSound(const TournamentsServicesPtr& services) {
  RequestClickSound(services ? services->Root() : nullptr);
}

}  // namespace tessaly::tournaments
