/*
 * Binds both references once; the controller must have its data ready and outlive the
 * sub-controller.
 */
#include "tournaments/tournaments_sub_controller_base.h"

#include "tournaments/tournaments_controller.h"

namespace tessaly::tournaments {

TournamentsSubControllerBase::TournamentsSubControllerBase(TournamentsController& controller)
    : Controller(controller), Data(controller.Data()) {}

}  // namespace tessaly::tournaments
