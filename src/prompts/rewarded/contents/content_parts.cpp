/*
 * Fills the two parts that the composite content can stack, a picture with an optional counter and
 * a description, and reports their measures. The base's Setup runs ConfigureUi and then asks for
 * GetHeight, so the heights may rely on the sprite and the text that were just set. Both parts
 * keep separate offsets for the bottom popup.
 */
#include "prompts/rewarded/contents/content_parts.h"

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "prompts/rewarded/popup_text.h"
#include "prompts/rewarded/rewarded_manager.h"

namespace tessaly::prompts {

void RewardedPopupContentPartSprite::Describe(base::Fields& fields) {
  fields.Required("icon", _icon);
  fields.Optional("iconPositionYBottomContent", _iconPositionYBottomContent);
  fields.Optional("offset", _offset);
  fields.Optional("offsetsBottomContent", _offsetsBottomContent);
  fields.Required("counterRoot", _counterRoot);
  fields.Required("counterRootBottomContent", _counterRootBottomContent);
  fields.Required("countedBackground", _countedBackground);
  fields.Required("counterText", _counterText);
  fields.Required("counterTextBottomContent", _counterTextBottomContent);
  fields.Optional("counterMinWidth", _counterMinWidth);
  fields.Optional("counterOffsets", _counterOffsets);
  fields.Optional("countedHeight", _countedHeight);
}

void RewardedPopupContentPartSprite::ConfigureUi() {
  const RewardedItem& item = Item();
  // A counter brings the backdrop along only in the centred popup, while ShowGraphicBackground
  // turns it on in both.
  _countedBackground->SetEnabled(item.ShowGraphicBackground || (item.WithCounter && !item.IsBottomPopup));
  ConfigureCounter();
  ShowItemSprite(*_icon);
  // The centred popup leaves the icon where the template put it.
  if (item.IsBottomPopup) _icon->GetNode().SetAnchoredPosition({0, _iconPositionYBottomContent});
}

void RewardedPopupContentPartSprite::ConfigureCounter() {
  const RewardedItem& item = Item();
  // At most one of the two counters is active, and neither if the row wants no counter.
  _counterRoot->SetActive(item.WithCounter && !item.IsBottomPopup);
  _counterRootBottomContent->SetActive(item.WithCounter && item.IsBottomPopup);
  if (!item.WithCounter) return;

  SetPopupText(item.IsBottomPopup ? *_counterTextBottomContent : *_counterText, CounterText());
  // The fitting measures the label, so it has to follow the text. The bottom counter keeps its
  // template's width.
  if (!item.IsBottomPopup) FitCounter(*_counterRoot, *_counterText, _counterMinWidth, _counterOffsets);
}

std::string RewardedPopupContentPartSprite::CounterText() const {
  const RewardedManager& manager = *_rewardedManager;
  if (manager.UseCountRewardsFormatted()) return manager.CountRewardsFormatted();
  return manager.GetTextLocalized(RewardedLocalizationKeys::rewarded_rewards_count_mask, manager.CountRewards());
}

float RewardedPopupContentPartSprite::GetHeight() const {
  const RewardedItem& item = Item();
  // With the default fields a centred picture with a counter is 125 high, whatever the sprite's
  // size. A bottom popup takes the icon's height, which is the sprite's native one since
  // ShowItemSprite.
  const bool isFramed = !item.IsBottomPopup && (item.ShowGraphicBackground || item.WithCounter);
  return isFramed ? _countedHeight : _icon->GetNode().Size().y;
}

float RewardedPopupContentPartSprite::GetOffsetTop() const {
  return Item().IsBottomPopup ? _offsetsBottomContent : _offset;
}

void RewardedPopupContentPartText::Describe(base::Fields& fields) {
  fields.Required("text", _text);
  fields.Optional("offsetTop", _offsetTop);
  fields.Optional("offsetBottom", _offsetBottom);
  fields.Optional("offsetsBottomContent", _offsetsBottomContent);
}

float RewardedPopupContentPartText::GetHeight() const {
  return _text->PreferredHeight();
}

float RewardedPopupContentPartText::GetOffsetTop() const {
  return Item().IsBottomPopup ? _offsetsBottomContent : _offsetTop;
}

float RewardedPopupContentPartText::GetOffsetBottom() const {
  return Item().IsBottomPopup ? _offsetsBottomContent : _offsetBottom;
}

}  // namespace tessaly::prompts
