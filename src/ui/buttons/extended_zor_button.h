#pragma once

#include <string>

#include "engine/math/rect.h"
#include "engine/scene/node.h"
#include "ui/buttons/zor_button.h"

namespace tessaly::engine {
class Image;
class Sprite;
class TextGraphic;
}  // namespace tessaly::engine

namespace tessaly::ui {

/// A button whose look and size are set from code. In data: `bg` and `labelText`, both optional.
class ExtendedZorButton : public ZorButton {
 public:
  void Describe(base::Fields& fields) override;

  engine::Vec2 AnchoredPosition() const { return GetNode().AnchoredPosition(); }
  void SetAnchoredPosition(engine::Vec2 position) { GetNode().SetAnchoredPosition(position); }
  bool Interactable() { return Button().Interactable(); }
  void SetInteractable(bool isInteractable) { Button().SetInteractable(isInteractable); }
  void SetActive(bool isActive) { GetNode().SetActive(isActive); }
  void SetSiblingIndex(int index) { GetNode().SetSiblingIndex(index); }
  /// A button that is not visible keeps its place in a layout.
  void SetVisible(bool isVisible);

  void SetSprite(const base::Ref<engine::Sprite>& sprite);
  void SetBgColor(engine::Color color);
  void SetTitle(std::string title);
  void SetTextColor(engine::Color color);
  /// The size of the text on one line, about the label's centre. All zero without a label.
  engine::Rect GetTextBounds() const;

  void SetSize(engine::Vec2 size) { GetNode().SetSize(size); }
  void SetWidth(float width) { GetNode().SetSize(engine::Axis::Horizontal, width); }
  void SetHeight(float height) { GetNode().SetSize(engine::Axis::Vertical, height); }
  void SetWidthByText(float borderTextPadding);
  /// A text that would make the button wider than `maxWidth` shrinks instead.
  void SetWidthByTextConstrain(float borderTextPadding, float maxWidth);

 private:
  void ApplyWidth(float width);

  base::Ref<engine::Image> _bg;
  base::Ref<engine::TextGraphic> _labelText;
};

}  // namespace tessaly::ui
