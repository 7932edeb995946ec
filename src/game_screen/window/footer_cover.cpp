/*
 * Moves its node's lower edge down when the safe area reports a bottom inset at least one unit
 * different.
 */
#include "game_screen/window/footer_cover.h"

#include "engine/scene/node.h"
#include "ui/screen/safe_area.h"

namespace tessaly::game_screen {

void FooterCover::Describe(base::Fields& fields) {
  fields.Required("safeArea", _safeArea);
}

void FooterCover::Start() {
  // An event raised before the subscription would be missed.
  if (_safeArea->IsApplied()) Apply();
  _safeArea->Applied.Subscribe(this, &FooterCover::Apply);
}

void FooterCover::Apply() {
  const float bottom = _safeArea->BottomSafeAreaSize();
  if (std::abs(bottom - _safeAreaBottom) < 1) return;
  _safeAreaBottom = bottom;
  GetNode().SetOffsetMin(GetNode().OffsetMin().WithY(-bottom));
}

}  // namespace tessaly::game_screen
