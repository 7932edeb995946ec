#pragma once

#include "base/ref.h"
#include "engine/scene/component.h"

namespace tessaly::events {

/// Sizes a paged popup: its width to the screen, then the title, the pages' viewport and the popup's height.
class CommonPagedPopupScaler : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// The rule of every scaler of the framework: the smaller of the largest width and the parent's width less the two
  /// indents; without a parent the popup keeps its width and `Width` is the largest.
  void ConfigureWidth(const engine::Node* parent);
  float Width() const { return _width; }
  virtual void ConfigureHeight(float title, float tallestPage, bool withPaginator) = 0;

 protected:
  base::Ref<engine::Node> _popupRt;
  base::Ref<engine::Node> _titleRt;
  base::Ref<engine::Node> _viewerRt;
  float _heightBeforeTitle = 32;

 private:
  float _minIndent = 16;
  float _maxWidth = 327;
  float _width = 327;
};

/// The reward popup's: the viewport ends higher above the bottom when the dots show.
class CommonRewardPopupScaler final : public CommonPagedPopupScaler {
 public:
  void Describe(base::Fields& fields) override;
  void ConfigureHeight(float title, float tallestPage, bool withPaginator) override;

 private:
  float _constHeightWithPaginator = 198;
  float _constHeightWithoutPaginator = 162;
  float _offsetWithPaginator = 134;
  float _offsetWithoutPaginator = 98;
};

/// The tutorial popup's: the title takes at least its minimum, and the dots' room is always kept.
class CommonTutorialPopupScaler final : public CommonPagedPopupScaler {
 public:
  void Describe(base::Fields& fields) override;
  void ConfigureHeight(float title, float tallestPage, bool withPaginator) override;

 private:
  float _constHeight = 198;
  float _titleMinHeight = 28;
};

}  // namespace tessaly::events
