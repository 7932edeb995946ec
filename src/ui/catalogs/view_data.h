#pragma once

#include <string>

#include "engine/assets/lazy.h"
#include "ui/windows/abstract_window_view.h"
#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::ui {

/// Whether `typeName` names a registered class that is `type` or one of its bases.
bool NamesBaseOf(const std::string& typeName, const WindowType& type);

/// A template that is not loaded yet, with the name of its class, by which it is found.
template <class T>
struct ViewData {
  engine::Lazy<T> Object;
  std::string TypeStr;

  void Describe(base::Fields& fields) {
    fields.Optional("object", Object);
    fields.Optional("typeStr", TypeStr);
  }

  /// Loads it.
  base::Ref<T> View() const { return Object.Get(); }
  /// Keeps the recorded name.
  void SetView(const base::Ref<T>& view) { Object = view; }
  void SetObject(T& object) {
    SetView(&object);
    TypeStr = base::TypeName(typeid(object));
  }
  bool IsSuitable(const WindowType& type) const { return Object.IsSet() && NamesBaseOf(TypeStr, type); }
};

using ViewDataWindowController = ViewData<AbstractWindowViewController>;
using ViewDataObject = ViewData<engine::Entity>;

/// Also records the orientations that the view supports.
struct ViewDataWindow : ViewData<AbstractWindowView> {
  ZorScreenOrientation Orientation = ZorScreenOrientation::Everything;

  void Describe(base::Fields& fields);
  void SetObject(AbstractWindowView& view);
  using ViewData::IsSuitable;
  /// It must support every flag of `orientation`.
  bool IsSuitable(const WindowType& type, ZorScreenOrientation orientation) const;
};

}  // namespace tessaly::ui
