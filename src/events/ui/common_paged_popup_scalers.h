#pragma once

#include "events/ui/common_popup_scaler.h"

namespace tessaly::events {

/// Sizes a paged popup: the title, the pages' viewport and the popup's height.
class CommonPagedPopupScaler : public CommonPopupScaler {
 public:
  void Describe(base::Fields& fields) override;

  virtual void ConfigureHeight(float title, float tallestPage, bool withPaginator) = 0;

 protected:
  base::Ref<engine::Node> _viewerRt;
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
