/*
 * Turns measured text heights and the canvas or screen size into sizes and positions for the
 * live-ops popups and the postcard screen. For a popup, the width is set first, then the heights
 * are worked out and the popup is resized to hold them. The finish popup keeps its partial results
 * in members, so each of its steps builds on the ones before. The postcard screen takes fixed
 * parts off the height and shares the rest by weight. Positions down from the top are negative,
 * those up from the bottom positive.
 */
#include "liveops/ui/widgets/live_ops_dynamic_configurators.h"

#include <algorithm>

#include "base/fields.h"
#include "core/screen/screen_utils.h"
#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"
#include "ui/design/popup_width.h"

namespace tessaly::liveops {
namespace {

using engine::Axis;

// Also sets x to 0, so it suits only elements centred on their anchor; `PlaceY` keeps x as it was.
void PlaceAt(engine::Node& node, float y) {
  node.SetAnchoredPosition({0, y});
}

// Skips a null node, which lets the postcard screen do without its optional parts.
void PlaceY(const base::Ref<engine::Node>& node, float y) {
  if (node) node->SetAnchoredPosition({node->AnchoredPosition().x, y});
}

/// Free room shared by parts; nothing to share, or no parts, gives each part nothing.
float Unit(float free, float parts) {
  // For example, 102 of free room over 2.5 parts gives 40.8 a part. Testing `parts` also avoids a
  // division by zero when all weights are set to 0.
  return free > 0 && parts > 0 ? free / parts : 0;
}

}  // namespace

void LiveOpsPopupWidthConfigurator::Describe(base::Fields& fields) {
  // Required, because the width and height methods dereference it without a check.
  fields.Required("popupRt", _popupRt);
  fields.Optional("minIndent", _minIndent);
  fields.Optional("maxWidth", _maxWidth);
}

void LiveOpsPopupWidthConfigurator::ConfigureWidth(const engine::Node* canvas) {
  // With the default numbers a canvas 375 wide gives min(327, 375 - 32) = 327, and one 320 wide
  // gives 288. Call this before measuring texts whose width follows the popup's, as their wrapping
  // decides their height.
  _width = ui::ConfigurePopupWidth(*_popupRt, canvas, _maxWidth, _minIndent);
}

void LiveOpsPopupDynamicConfigurator::Describe(base::Fields& fields) {
  LiveOpsPopupWidthConfigurator::Describe(fields);
  fields.Optional("staticHeight", _staticHeight);
}

void LiveOpsPopupDynamicConfigurator::ConfigureHeight(float dynamicHeight) {
  _height = _staticHeight + dynamicHeight;
  _popupRt->SetSize(Axis::Vertical, _height);
}

void LiveOpsFinishPopupDynamicConfigurator::Describe(base::Fields& fields) {
  LiveOpsPopupWidthConfigurator::Describe(fields);
  fields.Optional("titleSingleLineHeight", _titleSingleLineHeight);
  fields.Optional("heightBeforeMainAsset", _heightBeforeMainAsset);
  fields.Optional("timerHeight", _timerHeight);
  fields.Optional("afterMainOffset", _afterMainOffset);
  fields.Optional("constHeight", _constHeight);
}

bool LiveOpsFinishPopupDynamicConfigurator::ConfigureTitle(engine::TextGraphic& title) {
  const float height = title.PreferredHeight();
  // Shorter than the single-line height means nothing moves. Otherwise the excess is kept for the
  // later steps: with the default of 32, a title 58 high gives an offset of 26, which pushes
  // everything below it down.
  if (height < _titleSingleLineHeight) {
    _titleOffset = 0;
    return false;
  }
  title.GetNode().SetSize(Axis::Vertical, height);
  _titleOffset = height - _titleSingleLineHeight;
  return true;
}

void LiveOpsFinishPopupDynamicConfigurator::ConfigureMainElement(engine::Node& element, float offset) {
  // With the defaults, a title offset of 26 and no extra offset, this is -(72 + 26) = -98.
  // `offset` moves this element alone; the timer and the message don't take it into account.
  PlaceAt(element, -(_heightBeforeMainAsset + _titleOffset + offset));
}

void LiveOpsFinishPopupDynamicConfigurator::ConfigureTimer(engine::Node* element) {
  if (!element) {
    // Zeroed and not just skipped, so that the message moves up into the timer's place and the
    // total height shrinks, even if an earlier call had a timer.
    _timerRealHeight = 0;
    return;
  }
  _timerRealHeight = _timerHeight;
  PlaceAt(*element, -(_heightBeforeMainAsset + _titleOffset + _afterMainOffset));
}

void LiveOpsFinishPopupDynamicConfigurator::ConfigureMessage(engine::TextGraphic& message) {
  _messageHeight = message.PreferredHeight();
  engine::Node& node = message.GetNode();
  node.SetSize(Axis::Vertical, _messageHeight);
  // Reads the timer height left by `ConfigureTimer`, so it has to run after it. With the defaults
  // and a title offset of 26, the message is at -338 with a timer and at -298 without.
  PlaceAt(node, -(_heightBeforeMainAsset + _titleOffset + _afterMainOffset + _timerRealHeight));
}

void LiveOpsFinishPopupDynamicConfigurator::ConfigureTotalHeight() {
  // Only the varying parts are added. The room above and around the main element and the single
  // title line are not, so `_constHeight` must already include them: 400 with a title offset of
  // 26, a timer of 40 and a message of 50 gives 516.
  _height = _constHeight + _titleOffset + _timerRealHeight + _messageHeight;
  _popupRt->SetSize(Axis::Vertical, _height);
}

void LiveOpsRewardedPopupDynamicConfigurator::Describe(base::Fields& fields) {
  LiveOpsPopupWidthConfigurator::Describe(fields);
  fields.Required("titleRt", _titleRt);
  fields.Required("viewerRt", _viewerRt);
  fields.Optional("constHeightWithPaginator", _constHeightWithPaginator);
  fields.Optional("constHeightWithoutPaginator", _constHeightWithoutPaginator);
  fields.Optional("offsetWithPaginator", _offsetWithPaginator);
  fields.Optional("offsetWithoutPaginator", _offsetWithoutPaginator);
  fields.Optional("heightBeforeTitle", _heightBeforeTitle);
}

namespace {

/// The viewer stretched across its popup between a top edge `top` below the popup's top and `bottom` above its
/// bottom.
void PlaceViewer(engine::Node& viewer, float top, float bottom) {
  // Offsets are measured from the popup's edges, upwards positive, hence the minus for the top
  // one.
  viewer.SetOffsetMin({viewer.OffsetMin().x, bottom});
  viewer.SetOffsetMax({viewer.OffsetMax().x, -top});
}

}  // namespace

// The viewer's height isn't set but follows from the popup's, as both its edges are pinned. It
// comes out as `viewerHeight` when the constant height equals `_heightBeforeTitle` plus the
// matching bottom offset: 60 and 90 call for 150. Change these numbers together, for each
// paginator case.
void LiveOpsRewardedPopupDynamicConfigurator::ConfigureHeight(float titleHeight, float viewerHeight,
                                                              bool withPaginator) {
  _titleRt->SetSize(Axis::Vertical, titleHeight);
  PlaceViewer(*_viewerRt, _heightBeforeTitle + titleHeight,
              withPaginator ? _offsetWithPaginator : _offsetWithoutPaginator);
  const float fixed = withPaginator ? _constHeightWithPaginator : _constHeightWithoutPaginator;
  _popupRt->SetSize(Axis::Vertical, fixed + titleHeight + viewerHeight);
}

void LiveOpsTutorialPopupDynamicConfigurator::Describe(base::Fields& fields) {
  LiveOpsPopupWidthConfigurator::Describe(fields);
  fields.Required("titleRt", _titleRt);
  fields.Required("viewerRt", _viewerRt);
  fields.Optional("constHeight", _constHeight);
  fields.Optional("heightBeforeTitle", _heightBeforeTitle);
}

void LiveOpsTutorialPopupDynamicConfigurator::ConfigureHeight(float titleHeight, float viewerHeight) {
  _titleRt->SetSize(Axis::Vertical, titleHeight);
  // Moves only the top edge; the bottom one stays as laid out in the scene, and `_constHeight` has
  // to allow for it.
  _viewerRt->SetOffsetMax({_viewerRt->OffsetMax().x, -(_heightBeforeTitle + titleHeight)});
  _popupRt->SetSize(Axis::Vertical, _constHeight + titleHeight + viewerHeight);
}

void LiveOpsPostcardScreenDynamicConfigurator::Describe(base::Fields& fields) {
  // The root and the cards are dereferenced directly and so required; the other three nodes go
  // through `PlaceY`, which accepts null.
  fields.Required("root", _root);
  fields.Optional("timerRoot", _timerRoot);
  fields.Required("cardsRoot", _cardsRoot);
  fields.Optional("paginatorRoot", _paginatorRoot);
  fields.Optional("buttonRoot", _buttonRoot);
  fields.Optional("phoneConstTopOffset", _phoneConstTopOffset);
  fields.Optional("phoneConstCardHeader", _phoneConstCardHeader);
  fields.Optional("phoneConstPaginator", _phoneConstPaginator);
  fields.Optional("phoneConstButton", _phoneConstButton);
  fields.Optional("phoneDynamicTopSpacePercent", _phoneDynamicTopSpacePercent);
  fields.Optional("phoneDynamicMiddleSpaceMax", _phoneDynamicMiddleSpaceMax);
  fields.Optional("phoneDynamicBottomSpacePercent", _phoneDynamicBottomSpacePercent);
  fields.Optional("phoneConstCardXOffset", _phoneConstCardXOffset);
  fields.Optional("tabletConstTopOffset", _tabletConstTopOffset);
  fields.Optional("tabletConstTimer", _tabletConstTimer);
  fields.Optional("tabletConstCardHeader", _tabletConstCardHeader);
  fields.Optional("tabletConstPaginator", _tabletConstPaginator);
  fields.Optional("tabletConstButton", _tabletConstButton);
  fields.Optional("tabletConstTimerOffset", _tabletConstTimerOffset);
  fields.Optional("tabletConstPaginatorSpace", _tabletConstPaginatorSpace);
  fields.Optional("tabletDynamicTopSpacePercent", _tabletDynamicTopSpacePercent);
  fields.Optional("tabletDynamicMiddleSpacePercent", _tabletDynamicMiddleSpacePercent);
  fields.Optional("tabletDynamicBottomSpacePercent", _tabletDynamicBottomSpacePercent);
  fields.Optional("tabletCardPercent", _tabletCardPercent);
  fields.Optional("tabletLConstTimerOffset", _tabletLConstTimerOffset);
  fields.Optional("tabletLConstPaginatorSpace", _tabletLConstPaginatorSpace);
  fields.Optional("tabletLDynamicTopSpacePercent", _tabletLDynamicTopSpacePercent);
  fields.Optional("tabletLDynamicMiddleSpacePercent", _tabletLDynamicMiddleSpacePercent);
  fields.Optional("tabletLDynamicBottomSpacePercent", _tabletLDynamicBottomSpacePercent);
  fields.Optional("tabletLCardPercent", _tabletLCardPercent);
}

void LiveOpsPostcardScreenDynamicConfigurator::Configure() {
  // Overwrites whatever `SetIsLandscape` stored. To lay out for a chosen orientation, call that
  // and then `ConfigureTablet` directly.
  _isLandscape = core::ScreenUtils::IsLandscape();
  if (core::ScreenUtils::IsTablet()) {
    ConfigureTablet();
  } else {
    ConfigurePhone();
  }
}

void LiveOpsPostcardScreenDynamicConfigurator::ConfigurePhone() {
  const engine::Vec2 size = _root->Size();
  // A screen 375 wide gives a card of 375 - 2 * 20 = 335; one narrower than the margins gives 0,
  // never a negative size.
  _cardSize = std::max(0.0f, size.x - 2 * _phoneConstCardXOffset);
  _cardsRoot->SetSizeDelta({0, _cardSize});
  float free =
      size.y - (_phoneConstTopOffset + _phoneConstCardHeader + _phoneConstPaginator + _phoneConstButton + _cardSize);
  // The middle gap takes up to its most; the rest is shared above the card and below the dots.
  free -= std::min(free, _phoneDynamicMiddleSpaceMax);
  // When the fixed parts don't fit, `free` was negative and the step above has brought it to 0, so
  // the unit is 0. On a screen of 375 by 667, 126 is free, the middle takes 24, and 102 / 2.5 =
  // 40.8; the cards go to -176.8 and the dots to 111.2.
  const float unit = Unit(free, _phoneDynamicTopSpacePercent + _phoneDynamicBottomSpacePercent);
  PlaceY(_cardsRoot, -(_phoneConstTopOffset + _phoneDynamicTopSpacePercent * unit + _phoneConstCardHeader));
  PlaceY(_paginatorRoot, _phoneDynamicBottomSpacePercent * unit + _phoneConstButton);
}

void LiveOpsPostcardScreenDynamicConfigurator::ConfigureTablet() {
  const bool landscape = _isLandscape;
  const float timerOffset = landscape ? _tabletLConstTimerOffset : _tabletConstTimerOffset;
  const float paginatorSpace = landscape ? _tabletLConstPaginatorSpace : _tabletConstPaginatorSpace;
  // These three are weights relative to each other, not fractions of the screen; only
  // `cardPercent` is multiplied by the height.
  const float topPercent = landscape ? _tabletLDynamicTopSpacePercent : _tabletDynamicTopSpacePercent;
  const float middlePercent = landscape ? _tabletLDynamicMiddleSpacePercent : _tabletDynamicMiddleSpacePercent;
  const float bottomPercent = landscape ? _tabletLDynamicBottomSpacePercent : _tabletDynamicBottomSpacePercent;
  const float cardPercent = landscape ? _tabletLCardPercent : _tabletCardPercent;

  const float height = _root->Size().y;
  _cardSize = std::max(0.0f, height * cardPercent);
  _cardsRoot->SetSizeDelta({0, _cardSize});
  const float top = timerOffset + _tabletConstTopOffset;
  PlaceY(_timerRoot, -top);
  // In portrait at a height of 1024 the card is 512, the top 68 and the free room 250, so the unit
  // is 250 / 4 = 62.5. The cards go to -214.5, the dots to 237.5 and the button to 125.
  const float free = height - (top + _tabletConstTimer + _tabletConstCardHeader + _cardSize + paginatorSpace +
                               _tabletConstPaginator + _tabletConstButton);
  const float unit = Unit(free, topPercent + middlePercent + bottomPercent);
  PlaceY(_cardsRoot, -(top + _tabletConstTimer + topPercent * unit + _tabletConstCardHeader));
  // `paginatorSpace` is in neither position; taken off the free room, it is what remains between
  // card and dots. The middle share lies between dots and button.
  PlaceY(_paginatorRoot, middlePercent * unit + bottomPercent * unit + _tabletConstButton);
  PlaceY(_buttonRoot, bottomPercent * unit);
}

}  // namespace tessaly::liveops
