/*
 * Supplies the tutorial popup with pages from the current event's asset. The viewer takes the page
 * count and each template from the asset, which answers for its chosen variant, and ClearPages
 * hands the asset back before another is loaded.
 */
#include "liveops/ui/popups/live_ops_tutorial_pages.h"

#include "engine/scene/node.h"
#include "liveops/ui/popups/live_ops_event_resources_manager.h"

namespace tessaly::liveops {

void LiveOpsTutorialPagesVariant::Describe(base::Fields& fields) {
  fields.Required("Pages", Pages);
}

void LiveOpsTutorialPages::Describe(base::Fields& fields) {
  fields.Required("Variants", Variants);
  fields.Optional("variant", _variant);
}

void LiveOpsTutorialPages::CheckVariant() {
  // The correction is written back: with 2 variants, a `_variant` of 3 becomes 0, and Variant()
  // then answers 0 too.
  if (_variant < 0 || _variant >= std::int32_t(Variants.size())) _variant = 0;
}

std::int32_t LiveOpsTutorialPages::GetPagesCount() {
  return std::int32_t(GetPages().size());
}

const std::vector<base::Ref<engine::Node>>& LiveOpsTutorialPages::GetPages() {
  // Static because the method returns a reference, which must outlive the call even without
  // variants.
  static const std::vector<base::Ref<engine::Node>> none;
  if (Variants.empty()) return none;
  CheckVariant();
  return Variants[std::size_t(_variant)].Pages;
}

float LiveOpsTutorialPagesViewer::ShowPages(LiveOpsController& controller, float pageWidth) {
  ClearPages();
  _pages = LiveOpsEventResourcesManager::OfCurrentEvent(controller).GetTutorialPages();
  // Without an asset the strip is prepared for 0 pages.
  PrepareViewer(_pages ? _pages->GetPagesCount() : 0, pageWidth);
  CreatePages();
  return Height();
}

void LiveOpsTutorialPagesViewer::ClearPages() {
  PagesStrip::ClearPages();
  LiveOpsEventResourcesManager::Unload(std::exchange(_pages, nullptr));
}

base::Ref<engine::Node> LiveOpsTutorialPagesViewer::PageTemplate(int index) const {
  if (!_pages || index < 0 || index >= _pages->GetPagesCount()) return nullptr;
  return _pages->GetPages()[std::size_t(index)];
}

}  // namespace tessaly::liveops
