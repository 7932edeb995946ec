/*
 * Lays out the offer popup from top to bottom with plain arithmetic on the configured sizes.
 * ConfigureWidth must run first, because the heights of the title and content passed to
 * ConfigureHeight depend on the width their texts wrap to. ConfigureHeight then adds up title,
 * content and button rows, and places each by its distance from the top edge.
 */
#include "prompts/rewarded/popup/rewarded_ui_configurator.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "prompts/rewarded/contents/popup_contents.h"

namespace tessaly::prompts {

using engine::Axis;
using engine::Edge;

void RewardedUiConfigurator::Describe(base::Fields& fields) {
  fields.Required("rootRectTransform", _rootRectTransform);
  fields.Required("contentRectTransform", _contentRectTransform);
  fields.Required("innerContentRectTransform", _innerContentRectTransform);
  fields.Required("titleRectTransform", _titleRectTransform);
  fields.Required("buttonsRectTransforms", _buttonsRectTransforms);
  fields.Optional("minBounds", _minBounds);
  fields.Optional("minBoundsBottom", _minBoundsBottom);
  fields.Optional("maxWidth", _maxWidth);
  fields.Optional("maxWidthBottomContent", _maxWidthBottomContent);
  fields.Optional("defaultInnerContentOffset", _defaultInnerContentOffset);
  fields.Optional("bottomInnerContentOffset", _bottomInnerContentOffset);
  fields.Optional("spaceBeforeTitle", _spaceBeforeTitle);
  fields.Optional("minTitleHeight", _minTitleHeight);
  fields.Optional("spaceBetweenButtons", _spaceBetweenButtons);
  fields.Optional("buttonSize", _buttonSize);
  fields.Optional("spaceAfterAll", _spaceAfterAll);
  fields.Optional("spaceAfterAllBottomContent", _spaceAfterAllBottomContent);
}

void RewardedUiConfigurator::ConfigureWidth(bool isBottomPopup) {
  const float maxWidth = isBottomPopup ? _maxWidthBottomContent : _maxWidth;
  const float margin = isBottomPopup ? _minBoundsBottom : _minBounds;
  const engine::Vec2 room = _rootRectTransform->Size();
  // With the default sizes, a root 340 wide gives min(327, 340 - 32) = 308, and one 400 wide gives
  // 327. The height is provisional, as ConfigureHeight sets the final one.
  _contentRectTransform->SetSize({std::min(maxWidth, room.x - 2 * margin), room.y});

  const float inset = isBottomPopup ? _bottomInnerContentOffset : _defaultInnerContentOffset;
  engine::Node& inner = *_innerContentRectTransform;
  // Insets both sides equally and keeps the vertical offsets as they are.
  inner.SetOffsets({inset, inner.OffsetMin().y}, {-inset, inner.OffsetMax().y});
}

void RewardedUiConfigurator::ConfigureHeight(const RewardedPopupContentBase& content, bool hasSpecial,
                                             float preferredTitleHeight, bool isTitleEnabled, bool isBottomPopup) {
  const float titleHeight = isTitleEnabled ? std::max(_minTitleHeight, preferredTitleHeight) : 0;
  // Without a title the space before it goes too, and the content starts at the very top.
  const float contentTop = isTitleEnabled ? _spaceBeforeTitle + titleHeight : 0;
  const float buttonsTop = contentTop + content.GetHeight();
  const float rowPitch = _buttonSize + _spaceBetweenButtons;
  const int slotCount = static_cast<int>(_buttonsRectTransforms.size());
  // Without a special button its slot is left untouched and the others move up by one row.
  const int firstSlot = hasSpecial ? 0 : 1;
  // The bottom popup has a cross in place of the last row.
  const int rows = slotCount - firstSlot - (isBottomPopup ? 1 : 0);
  const float spaceAfter = isBottomPopup ? _spaceAfterAllBottomContent : _spaceAfterAll;

  // The last row has no gap below it, so one is taken off. With default sizes, a title of 40,
  // content of 100, three slots and no special button, the ordinary popup is 172 + 2 * 60 - 10 +
  // 16 = 298 high.
  _contentRectTransform->SetSize(Axis::Vertical, buttonsTop + rows * rowPitch - _spaceBetweenButtons + spaceAfter);
  _titleRectTransform->SetSize(Axis::Vertical, titleHeight);
  content.GetNode().SetInsetFromEdge(Edge::Top, contentTop, content.GetHeight());
  for (int slot = firstSlot; slot < slotCount; ++slot) {
    _buttonsRectTransforms[slot]->SetInsetFromEdge(Edge::Top, buttonsTop + (slot - firstSlot) * rowPitch, _buttonSize);
  }
}

}  // namespace tessaly::prompts
