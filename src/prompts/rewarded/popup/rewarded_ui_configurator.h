#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessaly::prompts {

class RewardedPopupContentBase;

/// Sizes the offer popup and stacks its title, content and buttons. The width comes first, as texts wrap to it.
class RewardedUiConfigurator final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void ConfigureWidth(bool isBottomPopup);
  void ConfigureHeight(const RewardedPopupContentBase& content, bool hasSpecial, float preferredTitleHeight,
                       bool isTitleEnabled, bool isBottomPopup);

 private:
  base::Ref<engine::Node> _rootRectTransform;
  base::Ref<engine::Node> _contentRectTransform;
  base::Ref<engine::Node> _innerContentRectTransform;
  base::Ref<engine::Node> _titleRectTransform;
  /// The special button's slot is the first, and the cancel button's the last.
  std::vector<base::Ref<engine::Node>> _buttonsRectTransforms;
  float _minBounds = 16;
  float _minBoundsBottom = 5;
  float _maxWidth = 327;
  float _maxWidthBottomContent = 365;
  float _defaultInnerContentOffset = 24;
  float _bottomInnerContentOffset = 35;
  float _spaceBeforeTitle = 32;
  float _minTitleHeight = 28;
  float _spaceBetweenButtons = 10;
  float _buttonSize = 50;
  float _spaceAfterAll = 16;
  float _spaceAfterAllBottomContent = 30;
};

}  // namespace tessaly::prompts
