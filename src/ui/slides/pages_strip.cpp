/*
 * Builds a strip of pages from templates and measures the tallest. PrepareViewer stores the count
 * and page width that CreatePages then works from, so it has to run first. CreatePages asks the
 * overridable PageTemplate and ShowAndGetPageHeight about each index, and ClearPages hands the
 * made pages to ClearPageAction.
 */
#include "ui/slides/pages_strip.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/text/text_graphic.h"

namespace tessaly::ui {

void SliderPage::Describe(base::Fields& fields) {
  fields.Optional("description", _description);
  fields.Optional("additionalHeight", _additionalHeight);
}

float SliderPage::ShowAndGetHeight() {
  if (!_description) return GetNode().Size().y;
  return _description->PreferredHeight() + _additionalHeight;
}

void PagesStrip::Describe(base::Fields& fields) {
  fields.Required("slidesParent", _slidesParent);
  fields.Optional("heightOffset", _heightOffset);
  fields.Optional("templates", _templates);
}

void PagesStrip::PrepareViewer(int count, float pageWidth) {
  _count = std::max(count, 0);
  _pageWidth = pageWidth;
  _slidesParent->SetSize(engine::Axis::Horizontal, pageWidth * static_cast<float>(_count));
  // Read after SetSize, so that the new width is kept while only the height delta changes; an
  // offset of 40 gives -40.
  if (_heightOffset) _slidesParent->SetSizeDelta({_slidesParent->SizeDelta().x, -*_heightOffset});
  _pages.reserve(_count);
}

void PagesStrip::CreatePages() {
  _height = 0;
  for (int index = 0; index < _count; ++index) {
    const auto original = PageTemplate(index);
    if (!original) {
      engine::Log::Error(GetNode().Path() + " has no template for page " + std::to_string(index));
      // The place stays empty: later pages keep their positions by index, but the list of pages
      // gets shorter than the count.
      continue;
    }
    engine::Node& page = engine::Instantiate(*original, _slidesParent);
    page.SetAnchors({0, 0}, {0, 1});
    page.SetPivot({0, 0.5f});
    page.SetSizeDelta({_pageWidth, 0});
    page.SetAnchoredPosition({_pageWidth * static_cast<float>(index), 0});
    _pages.push_back(&page);
    // Measured last, so that a height rule sees the page at its final width.
    _height = std::max(_height, ShowAndGetPageHeight(page, index));
  }
}

void PagesStrip::ClearPages() {
  // The list is emptied before the first page is cleared, so Pages() already reads empty inside
  // ClearPageAction.
  for (const auto& page : std::exchange(_pages, {})) {
    if (page) ClearPageAction(*page);
  }
}

base::Ref<engine::Node> PagesStrip::PageTemplate(int index) const {
  return index < std::ssize(_templates) ? _templates[index] : nullptr;
}

float PagesStrip::ShowAndGetPageHeight(engine::Node& page, int /*index*/) {
  const auto slide = page.GetComponent<SliderPage>();
  return slide ? slide->ShowAndGetHeight() : page.Size().y;
}

void PagesStrip::ClearPageAction(engine::Node& page) {
  page.Destroy();
}

}  // namespace tessaly::ui
