#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "events/ui/common_paging.h"
#include "presentation/text_helpers/outside_text.h"
#include "ui/slides/pages_strip.h"

namespace tessaly::events {

/// Gives a page's text for its key, and whether its lines need putting in reading order.
/// A page's text by its key, from the event's package.
using GetSlideTranslation = std::function<presentation::OutsideText(const std::string& key)>;
using GetRewardSlideTranslation = GetSlideTranslation;
using GetTutorialSlideTranslation = GetSlideTranslation;

/// The strip of a paged popup: the kit's strip, whose pages it tells their event, their text and their own data.
class CommonPagesSlider : public ui::PagesStrip {
 public:
  /// What `ShowAndGetPageHeight` hands each page; kept until the next call.
  void SetPagesData(GetSlideTranslation translation, std::uint32_t eventId,
                    std::vector<SpecificPageObject> specificObjects);
  /// Makes one page a template at `pageWidth`, pages made before destroyed; gives the tallest page's height.
  float ShowPages(std::vector<base::Ref<engine::Node>> templates, GetSlideTranslation translation,
                  std::uint32_t eventId, float pageWidth, std::vector<SpecificPageObject> specificObjects);

 protected:
  float ShowAndGetPageHeight(engine::Node& page, int index) override;

 private:
  GetSlideTranslation _translation;
  std::vector<SpecificPageObject> _specificObjects;
  std::uint32_t _eventId = 0;
};

class CommonRewardSlider final : public CommonPagesSlider {};
class CommonTutorialSlider final : public CommonPagesSlider {};

}  // namespace tessaly::events
