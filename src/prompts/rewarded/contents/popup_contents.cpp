/*
 * Fills the block between the popup's title and its buttons and works out how high it is. Setup
 * stores the manager, runs the subclass's ConfigureUi and only then reads GetHeight, so a subclass
 * may measure what it has just filled in. The composite does the same for each of its parts in
 * turn and adds up their heights and gaps.
 */
#include "prompts/rewarded/contents/popup_contents.h"

#include <algorithm>

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "prompts/rewarded/contents/content_parts.h"
#include "prompts/rewarded/popup_text.h"
#include "prompts/rewarded/rewarded_manager.h"

namespace tessaly::prompts {

using engine::Axis;

void RewardedPopupBlock::Setup(RewardedManager& manager) {
  _rewardedManager = &manager;
  ConfigureUi();
  SetRtHeight(GetHeight());
}

void RewardedPopupBlock::SetRtHeight(float height) {
  // A width of 0 is relative to the anchors: with anchors stretched from side to side it means the
  // parent's full width.
  GetNode().SetSizeDelta({0, height});
}

const RewardedItem& RewardedPopupBlock::Item() const {
  return _rewardedManager->RewardedItem();
}

void RewardedPopupBlock::ShowItemSprite(engine::Image& icon) const {
  icon.SetSprite(Item().Sprite);
  // GetHeight of the sprite part reads the icon's size, so the size has to follow the new sprite.
  icon.SetNativeSize();
}

void RewardedPopupBlock::ShowDescription(engine::Label& text) const {
  SetPopupText(text, _rewardedManager->GetTextLocalized(Item().DescriptionLocalizationKey));
}

void RewardedPopupBlock::FitCounter(engine::Node& root, const engine::Label& text, float minWidth, float offsets) {
  // With a minimum of 38 and offsets of 16, a text 30 wide gives 46, and one 10 wide gives 38
  // instead of 26.
  root.SetSize(Axis::Horizontal, std::max(minWidth, text.PreferredWidth() + offsets));
}

void RewardedPopupContentNoAds::Describe(base::Fields& fields) {
  fields.Required("text", _text);
  fields.Required("iconContainer", _iconContainer);
  fields.Optional("iconHeight", _iconHeight);
  fields.Optional("minTextHeight", _minTextHeight);
  fields.Optional("defaultIconOffsets", _defaultIconOffsets);
  fields.Optional("bottomContentIconTopOffset", _bottomContentIconTopOffset);
  fields.Optional("bottomContentTextOffsets", _bottomContentTextOffsets);
}

void RewardedPopupContentNoAds::ConfigureUi() {
  const bool isBottomPopup = Item().IsBottomPopup;
  engine::Node& text = _text->GetNode();
  text.SetActive(isBottomPopup);
  _iconContainer->SetAnchoredPosition({0, isBottomPopup ? -_bottomContentIconTopOffset : -_defaultIconOffsets});
  if (!isBottomPopup) return;

  SetPopupText(*_text, _rewardedManager->GetTextLocalized(RewardedLocalizationKeys::noads_title));
  text.SetAnchoredPosition({0, _bottomContentTextOffsets});
  // GetHeight reads this size back, so the text must be set and measured here first.
  text.SetSize(Axis::Vertical, std::max(_minTextHeight, _text->PreferredHeight()));
}

float RewardedPopupContentNoAds::GetHeight() const {
  if (!Item().IsBottomPopup) return _iconHeight + 2 * _defaultIconOffsets;
  // With the default fields and a text no higher than the minimum this is 70 + 38 + 20 + 48 = 176;
  // the centred popup gets 70 + 64 = 134.
  return _iconHeight + _bottomContentIconTopOffset + _text->GetNode().Size().y + 2 * _bottomContentTextOffsets;
}

void RewardedPopupContentSprite::Describe(base::Fields& fields) {
  fields.Required("icon", _icon);
  fields.Optional("height", _height);
}

void RewardedPopupContentSpriteCounted::Describe(base::Fields& fields) {
  RewardedPopupContentSprite::Describe(fields);
  fields.Required("counterRoot", _counterRoot);
  fields.Required("counterText", _counterText);
  fields.Optional("minWidth", _minWidth);
  fields.Optional("offsets", _offsets);
}

void RewardedPopupContentSpriteCounted::ConfigureUi() {
  SetPopupText(*_counterText, _rewardedManager->GetTextLocalized(RewardedLocalizationKeys::rewarded_rewards_count_mask,
                                                                 _rewardedManager->CountRewards()));
  FitCounter(*_counterRoot, *_counterText, _minWidth, _offsets);
  // The base fills the picture. The height stays the base's fixed field, so the counter does not
  // change it.
  RewardedPopupContentSprite::ConfigureUi();
}

void RewardedPopupContentText::Describe(base::Fields& fields) {
  fields.Required("text", _text);
  fields.Optional("offsetTop", _offsetTop);
  fields.Optional("offsetBottom", _offsetBottom);
}

float RewardedPopupContentText::GetHeight() const {
  return _text->PreferredHeight() + _offsetTop + _offsetBottom;
}

void RewardedPopupContentComposite::Describe(base::Fields& fields) {
  fields.Optional("innerOffset", _innerOffset);
  fields.Optional("innerOffsetBottomContent", _innerOffsetBottomContent);
  fields.Optional("parts", _parts);
}

void RewardedPopupContentComposite::Setup(RewardedManager& manager, Parts parts) {
  // The parts must be in place before the other Setup, which lays them out through ConfigureUi and
  // then takes the resulting height.
  _parts = std::move(parts);
  Setup(manager);
}

void RewardedPopupContentComposite::ConfigureUi() {
  const float gap = Item().IsBottomPopup ? _innerOffsetBottomContent : _innerOffset;
  float y = 0;
  for (const auto& part : _parts) {
    engine::Node& node = part->GetNode();
    // Anchored along the parent's top edge with its own pivot at the top, a part's position is its
    // distance from the top, negated.
    node.SetAnchors({0, 1}, {1, 1});
    node.SetPivot({0.5f, 1});
    // This fills the part, so it must precede the calls to GetHeight below.
    part->Setup(*_rewardedManager);

    // A centred counted picture above a text 40 high, with default fields: y starts at 32, the
    // picture takes 125 and the gap 24, the text stands at -181, and 40 + 32 bring the total to
    // 253. A single part is both first and last and gets both offsets.
    if (part == _parts.front()) y += part->GetOffsetTop();
    node.SetAnchoredPosition({0, -y});
    y += part->GetHeight() + (part == _parts.back() ? part->GetOffsetBottom() : gap);
  }
  // Without parts the loop does nothing and the height is 0.
  _height = y;
}

}  // namespace tessaly::prompts
