#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessaly::engine {
class Image;
class Label;
}  // namespace tessaly::engine

namespace tessaly::prompts {

class RewardedManager;
class RewardedPopupContentPart;
struct RewardedItem;

/// Something that fills itself from the present request and then knows its height. It spans its parent's width.
class RewardedPopupBlock : public engine::Component {
 public:
  void Setup(RewardedManager& manager);
  virtual float GetHeight() const = 0;

 protected:
  virtual void ConfigureUi() = 0;
  virtual void SetRtHeight(float height);

  const RewardedItem& Item() const;
  void ShowItemSprite(engine::Image& icon) const;
  void ShowDescription(engine::Label& text) const;
  /// Makes a counter's pill as wide as its text needs.
  static void FitCounter(engine::Node& root, const engine::Label& text, float minWidth, float offsets);

  base::Ref<RewardedManager> _rewardedManager;
};

/// What stands between the popup's title and its buttons. A row may name a template with its own kind.
class RewardedPopupContentBase : public RewardedPopupBlock {};

/// Says that no advertisement is available. The centred popup leaves the words to its title.
class RewardedPopupContentNoAds final : public RewardedPopupContentBase {
 public:
  void Describe(base::Fields& fields) override;
  float GetHeight() const override;

 private:
  void ConfigureUi() override;

  base::Ref<engine::Label> _text;
  base::Ref<engine::Node> _iconContainer;
  float _iconHeight = 70;
  float _minTextHeight = 20;
  float _defaultIconOffsets = 32;
  float _bottomContentIconTopOffset = 38;
  float _bottomContentTextOffsets = 24;
};

/// The row's picture alone.
class RewardedPopupContentSprite : public RewardedPopupContentBase {
 public:
  void Describe(base::Fields& fields) override;
  float GetHeight() const override { return _height; }

 protected:
  void ConfigureUi() override { ShowItemSprite(*_icon); }

 private:
  base::Ref<engine::Image> _icon;
  float _height = 189;
};

/// The row's picture with the number of rewards.
class RewardedPopupContentSpriteCounted final : public RewardedPopupContentSprite {
 public:
  void Describe(base::Fields& fields) override;

 private:
  void ConfigureUi() override;

  base::Ref<engine::Node> _counterRoot;
  base::Ref<engine::Label> _counterText;
  float _minWidth = 38;
  float _offsets = 16;
};

/// The row's description alone.
class RewardedPopupContentText final : public RewardedPopupContentBase {
 public:
  void Describe(base::Fields& fields) override;
  float GetHeight() const override;

 private:
  void ConfigureUi() override { ShowDescription(*_text); }

  base::Ref<engine::Label> _text;
  float _offsetTop = 0;
  float _offsetBottom = 0;
};

/// Stacks the parts that the row asks for.
class RewardedPopupContentComposite final : public RewardedPopupContentBase {
 public:
  using Parts = std::vector<base::Ref<RewardedPopupContentPart>>;

  void Describe(base::Fields& fields) override;

  using RewardedPopupContentBase::Setup;
  /// The parts are its children.
  void Setup(RewardedManager& manager, Parts parts);
  float GetHeight() const override { return _height; }

 private:
  void ConfigureUi() override;

  float _innerOffset = 24;
  float _innerOffsetBottomContent = 16;
  Parts _parts;
  float _height = 0;
};

}  // namespace tessaly::prompts
