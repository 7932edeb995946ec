/*
 * Fills the pages of the reward and tutorial popups and reports their heights. Text is set through
 * the shared description pair, while the award and counter pages first apply their own kind of
 * data and then go on to the common measurement, which applies the description's font.
 */
#include "events/ui/common_slider_pages.h"

#include <algorithm>

#include "awards/view/award_picture_view.h"
#include "base/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"
#include "presentation/labels/localized_text_component.h"
#include "presentation/labels/localized_text_font.h"
#include "presentation/text_helpers/outside_text.h"

namespace tessaly::events {

void CommonTranslatedSliderPage::Describe(base::Fields& fields) {
  CommonSliderPageBase::Describe(fields);
  fields.Key("localizationKey", _localizationKey, presentation::kTextKeys);
  fields.Optional("font", _font);
}

void CommonTranslatedSliderPage::SetText(const presentation::OutsideText& text) {
  Description().Show(text);
}

float CommonTranslatedSliderPage::ShowAndGetHeight() {
  Description().ApplyFont();
  return CommonSliderPageBase::ShowAndGetHeight();
}

void CommonRewardSliderPageAward::Describe(base::Fields& fields) {
  CommonRewardSliderPage::Describe(fields);
  fields.Required("awardImage", _awardImage);
}

float CommonRewardSliderPageAward::ShowAndGetHeight(const SpecificPageObject& specificData) {
  // Data of another kind, or none, leaves the picture untouched, and the page is still measured.
  if (const auto* awardId = std::get_if<std::uint32_t>(&specificData)) _awardImage->Show(*awardId);
  return ShowAndGetHeight();
}

void CommonRewardSliderPageCounted::Describe(base::Fields& fields) {
  CommonRewardSliderPage::Describe(fields);
  fields.Required("counterRoot", _counterRoot);
  fields.Required("counterText", _counterText);
  fields.Optional("minWidth", _minWidth);
  fields.Optional("offsets", _offsets);
}

float CommonRewardSliderPageCounted::ShowAndGetHeight(const SpecificPageObject& specificData) {
  if (const auto* counter = std::get_if<std::string>(&specificData)) {
    _counterText.Show(*counter);
    // The text is shown first because its width is read here. With the defaults, a text 30 wide
    // gives 30 + 16 = 46, while one 10 wide gives 26 and is raised to 38.
    _counterRoot->SetSize(engine::Axis::Horizontal, std::max(_minWidth, _counterText.PreferredWidth() + _offsets));
  }
  return ShowAndGetHeight();
}

}  // namespace tessaly::events
