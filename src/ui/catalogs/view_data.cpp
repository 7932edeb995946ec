/*
 * Decides whether a catalog entry answers a request, going by what was recorded about its
 * template.
 */
#include "ui/catalogs/view_data.h"

#include "engine/scene/type_registry.h"

namespace tessaly::ui {

bool NamesBaseOf(const std::string& typeName, const WindowType& type) {
  const engine::TypeRegistry::Entry* recorded = engine::TypeRegistry::Instance().Find(typeName);
  // The direction matters: an entry recorded as a base class answers a request for a derived one,
  // but not the reverse. An unregistered name matches nothing.
  return recorded && type.Is(WindowType(*recorded->type));
}

void ViewDataWindow::Describe(base::Fields& fields) {
  ViewData::Describe(fields);
  fields.Optional("orientation", Orientation);
}

void ViewDataWindow::SetObject(AbstractWindowView& view) {
  ViewData::SetObject(view);
  Orientation = view.Orientation();
}

bool ViewDataWindow::IsSuitable(const WindowType& type, ZorScreenOrientation orientation) const {
  // No requested flag may be left over: 3 asked of a view that supports 1 leaves 3 & ~1 = 2, so
  // the entry is refused.
  return (static_cast<int>(orientation) & ~static_cast<int>(Orientation)) == 0 && IsSuitable(type);
}

}  // namespace tessaly::ui
