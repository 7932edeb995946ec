/*
 * Turns page templates into measured pages that know their event. The translator, event id and
 * per-page data are stored first, and the overridden page hook reads them back for each page.
 */
#include "events/ui/common_pages_slider.h"

#include "engine/scene/node.h"
#include "events/ui/common_slider_pages.h"

namespace tessaly::events {

void CommonPagesSlider::SetPagesData(GetSlideTranslation translation, std::uint32_t eventId,
                                     std::vector<SpecificPageObject> specificObjects) {
  _translation = std::move(translation);
  _eventId = eventId;
  _specificObjects = std::move(specificObjects);
}

float CommonPagesSlider::ShowPages(std::vector<base::Ref<engine::Node>> templates, GetSlideTranslation translation,
                                   std::uint32_t eventId, float pageWidth,
                                   std::vector<SpecificPageObject> specificObjects) {
  SetPagesData(std::move(translation), eventId, std::move(specificObjects));
  // The templates must be set before TemplatesCount() sizes the viewer, and the page data before
  // the pages are created.
  SetTemplates(std::move(templates));
  ClearPages();
  PrepareViewer(TemplatesCount(), pageWidth);
  CreatePages();
  return Height();
}

float CommonPagesSlider::ShowAndGetPageHeight(engine::Node& page, int index) {
  const auto slide = page.GetComponent<CommonTranslatedSliderPage>();
  if (!slide) return PagesStrip::ShowAndGetPageHeight(page, index);
  slide->SetEventId(_eventId);
  if (_translation) {
    slide->SetText(_translation(slide->LocalizationKey()));
  }
  // Data pairs with pages by index: with two objects and three pages, the page at index 2 is shown
  // without data.
  if (index < std::ssize(_specificObjects)) return slide->ShowAndGetHeight(_specificObjects[index]);
  return slide->ShowAndGetHeight();
}

}  // namespace tessaly::events
