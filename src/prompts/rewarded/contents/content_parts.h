#pragma once

#include "prompts/rewarded/contents/popup_contents.h"

namespace tessaly::prompts {

/// A part of the composite content. Its offsets count only where it is the first or the last.
class RewardedPopupContentPart : public RewardedPopupBlock {
 public:
  virtual float GetOffsetTop() const { return 0; }
  virtual float GetOffsetBottom() const { return 0; }
};

/// The row's picture, with a backdrop and the number of rewards if the row asks for them.
class RewardedPopupContentPartSprite final : public RewardedPopupContentPart {
 public:
  void Describe(base::Fields& fields) override;

  float GetHeight() const override;
  float GetOffsetTop() const override;
  float GetOffsetBottom() const override { return GetOffsetTop(); }

 private:
  void ConfigureUi() override;
  void ConfigureCounter();
  std::string CounterText() const;

  base::Ref<engine::Image> _icon;
  float _iconPositionYBottomContent = -4.4f;
  float _offset = 32;
  float _offsetsBottomContent = 8;
  base::Ref<engine::Node> _counterRoot;
  base::Ref<engine::Node> _counterRootBottomContent;
  base::Ref<engine::Image> _countedBackground;
  base::Ref<engine::Label> _counterText;
  base::Ref<engine::Label> _counterTextBottomContent;
  float _counterMinWidth = 38;
  float _counterOffsets = 16;
  float _countedHeight = 125;
};

/// The row's description.
class RewardedPopupContentPartText final : public RewardedPopupContentPart {
 public:
  void Describe(base::Fields& fields) override;

  float GetHeight() const override;
  float GetOffsetTop() const override;
  float GetOffsetBottom() const override;

 private:
  void ConfigureUi() override { ShowDescription(*_text); }

  base::Ref<engine::Label> _text;
  float _offsetTop = 24;
  float _offsetBottom = 32;
  float _offsetsBottomContent = 16;
};

}  // namespace tessaly::prompts
