/*
 * Turns an element's key into a colour, a sprite or an active flag from one event's theme and
 * writes it to the element's target. A missing target, theme store or theme entry leaves the
 * element as it was.
 */
#include "events/ui/common_events_themed_lists.h"

#include "engine/drawing/graphic.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "events/processing/sub_controllers/sub_controller_themes.h"

namespace tessaly::events {

void EventThemeLookup::Apply(const presentation::ThemedColorData& element) const {
  if (!element.Graphic || !themes) return;
  const auto color = themes->GetColor(eventType, eventId, element.Key, true, true);
  if (!color) return;
  // The kept alpha is the one the graphic has now: at 0.5, a theme colour with alpha 1 arrives
  // with 0.5.
  element.Graphic->SetColor(element.UseAlpha ? *color : color->WithAlpha(element.Graphic->GetColor().a));
}

void EventThemeLookup::Apply(const presentation::ThemedSpriteData& element) const {
  if (!element.Image || !themes) return;
  const auto found = themes->GetSpriteExtended(eventType, eventId, element.Key, true, true);
  if (!found) return;
  element.Image->SetSprite(found->sprite);
  if (element.UsePPU) element.Image->SetPixelsPerUnitMultiplier(found->ppuMultiplier == 0 ? 1 : found->ppuMultiplier);
  // Runs last, so that the new sprite and multiplier are in place before the native size is set.
  if (element.IsSetNativeSize) element.Image->SetNativeSize();
}

void EventThemeLookup::Apply(const presentation::ThemedStateData& element) const {
  if (!element.Object || !themes) return;
  const auto state = themes->GetState(eventType, eventId, element.Key, true, true);
  if (state) element.Object->SetActive(*state);
}

}  // namespace tessaly::events
