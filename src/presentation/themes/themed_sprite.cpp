#include "presentation/themes/themed_sprite.h"

#include "engine/drawing/image.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"

namespace tessaly::presentation {

void ThemedSpriteBase::SelectItem() {
  if (!_entry.Image) _entry.Image = GetNode().GetComponentInChildren<engine::Image>();
}

void ThemedSpriteBase::OnApply() {
  if (!_entry.Image) return engine::Log::Error("[ThemeManager] ThemedSprite. Try Apply without image");
  _entry.Apply();
}

}  // namespace tessaly::presentation
