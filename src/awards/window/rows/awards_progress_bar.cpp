/*
 * Draws progress as the width of a line inside its parent. The colours come from the palette
 * through a separate call, so either can be refreshed without the other.
 */
#include "awards/window/rows/awards_progress_bar.h"

#include <algorithm>

#include "awards/window/palette.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"

namespace tessaly::awards {

void AwardsProgressBar::Describe(base::Fields& fields) {
  fields.Required("parent", _parent);
  fields.Required("background", _background);
  fields.Required("progressLine", _progressLine);
  fields.Optional("minimalSize", _minimalSize);
}

void AwardsProgressBar::SetProgress(float progress, bool showZero) {
  _progressLine->SetEnabled(progress != 0 || showZero);
  // Progress above 1 is cut to the parent's full width, and a small one is raised to
  // `_minimalSize`. With a parent 200 wide and a minimum of 8, 0.01 gives 8 and 1.5 gives 200.
  _progressLine->GetNode().SetSizeDelta({std::max(std::min(progress, 1.0f) * _parent->Size().x, _minimalSize), 0});
}

void AwardsProgressBar::UpdateColors() {
  _background->SetColor(Palette::Of(PaletteKeys::awards_dc_progress_background));
  _progressLine->SetColor(Palette::Of(PaletteKeys::awards_dc_progress_bar));
}

}  // namespace tessaly::awards
