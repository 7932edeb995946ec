#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/asset.h"
#include "ui/slides/pages_strip.h"

namespace tessaly::liveops {

class LiveOpsController;

/// One set of tutorial pages, in reading order.
struct LiveOpsTutorialPagesVariant {
  std::vector<base::Ref<engine::Node>> Pages;

  void Describe(base::Fields& fields);
};

/// The event's tutorial pages, in the resource pack: variants of which one is shown.
///
///     type: LiveOpsTutorialPages
///     Variants: [{Pages: [tut_map_1, tut_map_2, tut_map_3]}]
class LiveOpsTutorialPages final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;

  /// A variant past the last is taken as the first. Without variants there are no pages.
  std::int32_t GetPagesCount();
  const std::vector<base::Ref<engine::Node>>& GetPages();
  void SetVariant(std::int32_t variant) { _variant = variant; }
  std::int32_t Variant() const { return _variant; }

 private:
  void CheckVariant();

  std::vector<LiveOpsTutorialPagesVariant> Variants;
  std::int32_t _variant = 0;
};

/// The tutorial popup's pages, from the event's pack, side by side on the strip in the variant's order.
class LiveOpsTutorialPagesViewer final : public ui::PagesStrip {
 public:
  /// Loads the pages from the current event's pack and makes them; answers the tallest page's height.
  float ShowPages(LiveOpsController& controller, float pageWidth);
  /// Destroys the pages and hands the pages' asset back to the event's pack.
  void ClearPages();

 protected:
  base::Ref<engine::Node> PageTemplate(int index) const override;

 private:
  base::Ref<LiveOpsTutorialPages> _pages;
};

}  // namespace tessaly::liveops
