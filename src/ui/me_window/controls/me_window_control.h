#pragma once

#include "engine/scene/node.h"
#include "ui/me_window/me_window_element.h"
#include "ui/theme/ui_elements_theme.h"

namespace tessaly::engine {
class Graphic;
}

namespace tessaly::ui {

/// The base of what stands in the Me window's list. It sets its own height; the view stacks it.
class MeWindowControl : public engine::Component {
 public:
  engine::Node& Rect() const { return GetNode(); }
  bool IsShown() const { return _isShown; }

  void Initialize(MeWindowElementModel& model);
  virtual void Subscribe() {}
  virtual void Unsubscribe() {}
  virtual void ShowLogic() { SetShown(true); }
  virtual void HideLogic() { SetShown(false); }
  virtual void Select() {}
  virtual void Deselect() {}
  /// Follows the element's availability.
  virtual void UpdateLayout();
  /// After every control of the list has had `UpdateLayout`.
  virtual void PostUpdateLayout() {}
  virtual void OnThemeChanged() {}

 protected:
  virtual void OnInitialize() = 0;
  virtual void ConfigureHeight() { SetHeight(Rect(), Element().Height); }

  const MeWindowElementSettingsBase& Element() const { return *Model->Settings; }
  /// Leaves the graphic as it is when the theme lacks the key.
  static void SetColor(engine::Graphic& graphic, UiElementsThemeColorKey key);
  static void SetHeight(engine::Node& node, float height) { node.SetSize(engine::Axis::Vertical, height); }

  base::Ref<MeWindowElementModel> Model;

 private:
  void SetShown(bool isShown);

  bool _isShown = false;
};

/// A spacer of the element's height. Inside a group it is the line between two buttons.
class MeWindowControlEmptySpace : public MeWindowControl {
 protected:
  void OnInitialize() override { ConfigureHeight(); }
};

}  // namespace tessaly::ui
