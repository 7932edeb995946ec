/*
 * Shows a title and, once a value calls for it, a badge copied from a template. The same item can
 * serve again after `Deactivate`, so `Init` sets every part afresh: node, title, colours,
 * selection, badge and click. Once made, the badge is kept and only shown or hidden.
 */
#include "ui/segmented/segmented_controls_v2_item.h"

#include "engine/drawing/image.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"

namespace tessaly::ui {

void SegmentedControlsV2Badge::Describe(base::Fields& fields) {
  fields.Required("text", _text);
  fields.Required("background", _background);
}

void SegmentedControlsV2Badge::Configure(const SegmentedControlsColorSetup& colors) {
  _text->SetColor(colors.BadgeTextColor);
  _background->SetColor(colors.BadgeColor);
}

void SegmentedControlsV2Badge::Configure(const std::optional<std::string>& text,
                                         const SegmentedControlsColorSetup& colors) {
  Configure(colors);
  Setup(text, false);
}

void SegmentedControlsV2Badge::Setup(const std::optional<std::string>& text, bool /*animated*/) {
  // Without a text the label keeps its old one, out of sight with the node.
  if (text) _text->SetText(*text);
  GetNode().SetActive(text.has_value());
}

void SegmentedControlsV2Item::Describe(base::Fields& fields) {
  _titles.Describe(fields);
  fields.Required("button", _button);
  fields.Required("badgeTemplate", _badgeTemplate);
  fields.Required("badgeParent", _badgeParent);
}

void SegmentedControlsV2Item::Init(SegmentedControlsV2ItemSetup setup) {
  // Comes first, because the steps below, `SetBadge` among them, read `_settings`.
  _settings = std::move(setup);
  GetNode().SetActive(true);
  _titles.SetText(_settings.Text);
  _titles.SetColors(_settings.Colors.TextSelectedColor, _settings.Colors.TextDeselectedColor);
  _titles.Reset(_settings.IsOn);
  if (_badge) {
    // A badge from an earlier setup may have other colours, so it takes both text and colours;
    // `SetBadge` gives colours only to a badge it has just made.
    _badge->Configure(_settings.BadgeValue, _settings.Colors);
  } else {
    SetBadge(_settings.BadgeValue, false);
  }
  // A reused item still has the subscription of its last setup; without this a click would report
  // through that one too.
  _button->Clicked.Clear();
  _button->Clicked.Subscribe(this, [onClick = _settings.OnClick] { base::Invoke(onClick); });
}

void SegmentedControlsV2Item::SetBadge(const std::optional<std::string>& value, bool animated) {
  if (!_badge) {
    // With no badge and no value there is nothing to hide, so none is made.
    if (!value) return;
    _badge = &engine::Instantiate(*_badgeTemplate, _badgeParent);
    _badge->Configure(_settings.Colors);
  }
  _badge->Setup(value, animated);
}

void SegmentedControlsV2Item::SetSelection(bool isSelected, bool animated) {
  if (isSelected == _titles.IsSelected()) return;
  if (!animated) return _titles.Show(isSelected);
  _titles.Fade(isSelected, _settings.SelectionDuration, _settings.SelectionEase);
}

void SegmentedControlsV2Item::Deactivate() {
  GetNode().SetActive(false);
  _titles.Hide();
}

}  // namespace tessaly::ui
