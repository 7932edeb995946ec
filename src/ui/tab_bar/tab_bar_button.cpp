/*
 * Holds one tab's colour, label, click and horizontal placement, while the bar decides when each
 * of them changes. SetState keeps the active flag and tints the listed graphics with a theme
 * colour; the OnApply hook calls it again with the kept flag, so repainting does not lose the
 * mark. For layout the bar sets the common anchors first, then the width and the position, which
 * count on them.
 */
#include "ui/tab_bar/tab_bar_button.h"

#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"
#include "engine/widgets/button.h"
#include "presentation/labels/localized_label_field.h"
#include "presentation/themes/theme_manager.h"

namespace tessaly::ui {

void TabBarButton::Describe(base::Fields& fields) {
  fields.Required("button", _button);
  fields.Optional("graphics", _graphics);
  fields.Optional("extraButtonSpaceTablet", _extraButtonSpaceTablet);
  fields.Required("type", Type);
  fields.Optional("text", Text);
  fields.Optional("enabledColorKey", _enabledColorKey);
  fields.Optional("disabledColorKey", _disabledColorKey);
}

void TabBarButton::SetState(bool state) {
  _state = state;
  const engine::Color color = presentation::ThemeManager::ColorOf(state ? _enabledColorKey : _disabledColorKey);
  for (const auto& graphic : _graphics) graphic->SetColor(color);
}

void TabBarButton::InitializeText() {
  if (!Text) return;
  // A label without this component keeps the text it has.
  if (const auto field = Text->GetNode().GetComponent<presentation::LocalizedLabelField>()) field->EnsureStarted();
}

void TabBarButton::OnSubscribe(std::function<void(TabBarButtonType)> onClick) {
  // Type is read when the click comes, not when the handler is added.
  _button->Clicked.Subscribe(this, [this, onClick = std::move(onClick)] { onClick(Type); });
}

void TabBarButton::OnUnsubscribe() {
  _button->Clicked.Clear();
}

float TabBarButton::GetPreferredWidth() const {
  // With the default extra of 70, a label 50 wide asks for 120 and a tab without a label for 70.
  return _extraButtonSpaceTablet + (Text ? Text->PreferredWidth() : 0);
}

void TabBarButton::SetWidth(float width) {
  GetNode().SetSize(engine::Axis::Horizontal, width);
}

void TabBarButton::SetCommonLayoutParameters() {
  engine::Node& node = GetNode();
  // Both horizontal anchors and the pivot's x are 0, so the width is a plain size and x runs from
  // the bar's left edge to the tab's own.
  node.SetAnchors({0, 0}, {0, 1});
  node.SetPivot({0, 0.5f});
  node.SetOffsets(node.OffsetMin().WithY(0), node.OffsetMax().WithY(0));
}

void TabBarButton::SetXPosition(float x) {
  GetNode().SetAnchoredPosition(GetNode().AnchoredPosition().WithX(x));
}

}  // namespace tessaly::ui
