#include "presentation/themes/themed_color.h"

#include "engine/drawing/graphic.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"

namespace tessaly::presentation {

void ThemedColorBase::SelectItem() {
  if (!_entry.Graphic) _entry.Graphic = GetNode().GetComponentInChildren<engine::Graphic>();
}

void ThemedColorBase::OnApply() {
  if (!_entry.Graphic) return engine::Log::Error("[ThemeManager] ThemedColor. Try Apply without graphic object");
  _entry.Apply();
}

}  // namespace tessaly::presentation
