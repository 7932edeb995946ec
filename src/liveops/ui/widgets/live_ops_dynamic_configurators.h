#pragma once

#include "engine/scene/component.h"

namespace tessaly::engine {
class Node;
class TextGraphic;
}  // namespace tessaly::engine

// The components that size a live-ops popup or screen from the canvas and the measured heights of its texts. Every
// position here is measured down from the top of the popup, or, where said, up from the bottom of the screen.

namespace tessaly::liveops {

/// What the popup configurators share: the popup's width to the canvas.
class LiveOpsPopupWidthConfigurator : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// The smaller of the largest width and the canvas width less the two indents, given to the popup with its height
  /// kept. Without a canvas the width is the largest and nothing is resized.
  void ConfigureWidth(const engine::Node* canvas);
  float Width() const { return _width; }

 protected:
  base::Ref<engine::Node> _popupRt;

 private:
  float _minIndent = 16;
  float _maxWidth = 327;
  float _width = 327;
};

/// A popup of a fixed part and one part that grows with its content.
class LiveOpsPopupDynamicConfigurator final : public LiveOpsPopupWidthConfigurator {
 public:
  void Describe(base::Fields& fields) override;

  void ConfigureHeight(float dynamicHeight);
  float Height() const { return _height; }

 private:
  float _staticHeight = 0;
  float _height = 0;
};

/// The finish popup, laid out from the top down: the title (taller when it wraps), the main element, the optional
/// time-over element, the message, and the popup's height round them. Call the steps in that order.
class LiveOpsFinishPopupDynamicConfigurator final : public LiveOpsPopupWidthConfigurator {
 public:
  void Describe(base::Fields& fields) override;

  /// True for a title of more than one line, which then takes its preferred height.
  bool ConfigureTitle(engine::TextGraphic& title);
  void ConfigureMainElement(engine::Node& element, float offset);
  /// Null for a popup without the time-over element.
  void ConfigureTimer(engine::Node* element);
  void ConfigureMessage(engine::TextGraphic& message);
  void ConfigureTotalHeight();
  float Height() const { return _height; }
  float TitleOffset() const { return _titleOffset; }

 private:
  float _titleSingleLineHeight = 32;
  float _heightBeforeMainAsset = 72;
  float _timerHeight = 40;
  float _afterMainOffset = 200;
  float _constHeight = 0;

  float _titleOffset = 0;
  float _timerRealHeight = 0;
  float _messageHeight = 0;
  float _height = 0;
};

/// The reward popup: the title's height, the pages' viewport below it, and less room at the bottom without dots.
class LiveOpsRewardedPopupDynamicConfigurator final : public LiveOpsPopupWidthConfigurator {
 public:
  void Describe(base::Fields& fields) override;

  void ConfigureHeight(float titleHeight, float viewerHeight, bool withPaginator);

 private:
  base::Ref<engine::Node> _titleRt;
  base::Ref<engine::Node> _viewerRt;
  float _constHeightWithPaginator = 0;
  float _constHeightWithoutPaginator = 0;
  float _offsetWithPaginator = 0;
  float _offsetWithoutPaginator = 0;
  float _heightBeforeTitle = 0;
};

/// The tutorial popup: as the reward popup's, with the dots' room always kept.
class LiveOpsTutorialPopupDynamicConfigurator final : public LiveOpsPopupWidthConfigurator {
 public:
  void Describe(base::Fields& fields) override;

  void ConfigureHeight(float titleHeight, float viewerHeight);

 private:
  base::Ref<engine::Node> _titleRt;
  base::Ref<engine::Node> _viewerRt;
  float _constHeight = 0;
  float _heightBeforeTitle = 0;
};

/// The postcard screen: the card's side and the places of the cards, the dots, the countdown and the play button,
/// from the screen's height, with the free room shared out by percents. A phone's card spans the screen less two
/// margins; a tablet's takes a share of the height, a larger one in landscape.
class LiveOpsPostcardScreenDynamicConfigurator final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// The tablet layout on tablets, else the phone's.
  void Configure();
  void ConfigurePhone();
  /// `_isLandscape` picks the landscape numbers.
  void ConfigureTablet();
  float CardSize() const { return _cardSize; }
  void SetIsLandscape(bool isLandscape) { _isLandscape = isLandscape; }

 private:
  base::Ref<engine::Node> _root;
  base::Ref<engine::Node> _timerRoot;
  base::Ref<engine::Node> _cardsRoot;
  base::Ref<engine::Node> _paginatorRoot;
  base::Ref<engine::Node> _buttonRoot;

  float _phoneConstTopOffset = 100;
  float _phoneConstCardHeader = 36;
  float _phoneConstPaginator = 20;
  float _phoneConstButton = 50;
  float _phoneDynamicTopSpacePercent = 1;
  float _phoneDynamicMiddleSpaceMax = 24;
  float _phoneDynamicBottomSpacePercent = 1.5f;
  float _phoneConstCardXOffset = 20;

  float _tabletConstTopOffset = 44;
  float _tabletConstTimer = 48;
  float _tabletConstCardHeader = 36;
  float _tabletConstPaginator = 20;
  float _tabletConstButton = 50;
  float _tabletConstTimerOffset = 24;
  float _tabletConstPaginatorSpace = 40;
  float _tabletDynamicTopSpacePercent = 1;
  float _tabletDynamicMiddleSpacePercent = 1;
  float _tabletDynamicBottomSpacePercent = 2;
  float _tabletCardPercent = 0.5f;

  float _tabletLConstTimerOffset = 16;
  float _tabletLConstPaginatorSpace = 16;
  float _tabletLDynamicTopSpacePercent = 1;
  float _tabletLDynamicMiddleSpacePercent = 1;
  float _tabletLDynamicBottomSpacePercent = 2;
  float _tabletLCardPercent = 0.55f;

  bool _isLandscape = false;
  float _cardSize = 0;
};

}  // namespace tessaly::liveops
