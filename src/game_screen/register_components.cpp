/*
 * Gathers the game screen's component registrations behind one call, which hands the caller's
 * registry to three registrars in turn.
 */
#include "game_screen/register_components.h"

#include "game_screen/register_field.h"
#include "game_screen/register_hud.h"
#include "game_screen/tutorial/register_tutorials.h"

namespace tessaly::game_screen {

void RegisterComponents(engine::TypeRegistry& types) {
  RegisterField(types);
  RegisterHud(types);
  RegisterTutorials(types);
}

}  // namespace tessaly::game_screen
