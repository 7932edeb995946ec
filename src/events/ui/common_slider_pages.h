#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "events/ui/common_paging.h"
#include "events/ui/common_text_font_pair.h"

namespace tessaly::awards {
class AwardPictureView;
}
namespace tessaly::presentation {
class LocalizedTextFont;
}

namespace tessaly::events {

/// One page of the reward or tutorial popup: a description whose text the popup's translator gives for the page's
/// key. Its height is the description's and the page's additional height.
class CommonTranslatedSliderPage : public CommonSliderPageBase {
 public:
  void Describe(base::Fields& fields) override;

  const std::string& LocalizationKey() const { return _localizationKey; }
  /// The page's text from the event's package, in the language's font at once.
  void SetText(const presentation::OutsideText& text);
  /// Applies the description's font first, so that it is measured in the language's font.
  float ShowAndGetHeight() override;
  using CommonSliderPageBase::ShowAndGetHeight;

 protected:
  CommonTextFontPair Description() const { return {_description, _font}; }

 private:
  std::string _localizationKey;
  base::Ref<presentation::LocalizedTextFont> _font;
};

/// A page of the reward popup.
class CommonRewardSliderPage : public CommonTranslatedSliderPage {};

/// A page of the tutorial popup.
class CommonTutorialSliderPage final : public CommonTranslatedSliderPage {};

/// Where an event type may keep its tutorial's pages.
class CommonTutorialSliderPagesScriptable final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override { fields.Optional("tutorialPages", TutorialPages); }

  std::vector<base::Ref<CommonTutorialSliderPage>> TutorialPages;
};

/// A reward page with the award's picture: given an award id, it shows a placeholder while the picture loads, then
/// the picture or the no-connection icon (the awards' own picture view, which gives the picture back when the page
/// goes).
class CommonRewardSliderPageAward final : public CommonRewardSliderPage {
 public:
  void Describe(base::Fields& fields) override;

  using CommonRewardSliderPage::ShowAndGetHeight;
  float ShowAndGetHeight(const SpecificPageObject& specificData) override;
  awards::AwardPictureView& Picture() const { return *_awardImage; }

 private:
  base::Ref<awards::AwardPictureView> _awardImage;
};

/// A reward page with a counter badge, such as "x3": given a text, the badge shows it and widens to it.
class CommonRewardSliderPageCounted final : public CommonRewardSliderPage {
 public:
  void Describe(base::Fields& fields) override;

  using CommonRewardSliderPage::ShowAndGetHeight;
  float ShowAndGetHeight(const SpecificPageObject& specificData) override;

 private:
  base::Ref<engine::Node> _counterRoot;
  CommonTextFontPair _counterText;
  float _minWidth = 38;
  float _offsets = 16;
};

}  // namespace tessaly::events
