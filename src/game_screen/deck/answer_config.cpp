/*
 * Binds the deck's measures to field names as optional values; the initialisers in the class hold
 * until something is read.
 */
#include "game_screen/deck/answer_config.h"

#include "base/fields.h"

namespace tessaly::game_screen {

void AnswerConfig::Describe(base::Fields& fields) {
  fields.Optional("pointsHeight", PointsHeight);
  fields.Optional("maxSpacing", MaxSpacing);
  fields.Optional("minSpacing", MinSpacing);
  fields.Optional("tilesCountToActivateMinSpacing", TilesCountToActivateMinSpacing);
  fields.Optional("yInsideDeck", YInsideDeck);
}

}  // namespace tessaly::game_screen
