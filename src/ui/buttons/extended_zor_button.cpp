/*
 * Changes a button's image, label and width from code, and skips an image or label that is not
 * set. The width methods measure the label with GetTextBounds, add the padding and leave the
 * result to ApplyWidth.
 */
#include "ui/buttons/extended_zor_button.h"

#include "engine/drawing/image.h"
#include "engine/layout/layout_element_component.h"
#include "engine/text/text_graphic.h"

namespace tessaly::ui {

void ExtendedZorButton::Describe(base::Fields& fields) {
  fields.Optional("bg", _bg);
  fields.Optional("labelText", _labelText);
}

void ExtendedZorButton::SetVisible(bool isVisible) {
  // SetInteractable follows the button without a check, so without one nothing changes, the image
  // and label included.
  if (!FindButton()) return;
  SetInteractable(isVisible);
  if (_bg) _bg->GetNode().SetActive(isVisible);
  if (_labelText) _labelText->GetNode().SetActive(isVisible);
}

void ExtendedZorButton::SetSprite(const base::Ref<engine::Sprite>& sprite) {
  if (_bg) _bg->SetSprite(sprite);
}

void ExtendedZorButton::SetBgColor(engine::Color color) {
  if (_bg) _bg->SetColor(color);
}

void ExtendedZorButton::SetTitle(std::string title) {
  if (_labelText) _labelText->SetText(std::move(title));
}

void ExtendedZorButton::SetTextColor(engine::Color color) {
  if (_labelText) _labelText->SetColor(color);
}

engine::Rect ExtendedZorButton::GetTextBounds() const {
  if (!_labelText) return {};
  const engine::Vec2 half = _labelText->PreferredSize(_labelText->Text()) / 2;
  return engine::Rect::FromCorners(-half, half);
}

void ExtendedZorButton::SetWidthByText(float borderTextPadding) {
  ApplyWidth(GetTextBounds().width + borderTextPadding);
}

// With a text 200 wide, padding 40 and a maximum of 180, the button would be 240, so it gets 180
// and the label 140. The padding covers both sides together.
void ExtendedZorButton::SetWidthByTextConstrain(float borderTextPadding, float maxWidth) {
  const float width = GetTextBounds().width + borderTextPadding;
  const bool isTooWide = width > maxWidth;
  // The label is sized last, since one that is stretched over the button follows the button's width.
  ApplyWidth(isTooWide ? maxWidth : width);
  if (!_labelText) return;
  _labelText->SetAutoSized(isTooWide);
  if (isTooWide) _labelText->GetNode().SetSize(engine::Axis::Horizontal, maxWidth - borderTextPadding);
}

// With a layout element the width goes in as both minimum and preferred, and the node's own size
// is left alone.
void ExtendedZorButton::ApplyWidth(float width) {
  const auto layoutElement = GetNode().GetComponent<engine::LayoutElement>();
  if (!layoutElement) return SetWidth(width);
  layoutElement->SetMinWidth(width);
  layoutElement->SetPreferredWidth(width);
}

}  // namespace tessaly::ui
