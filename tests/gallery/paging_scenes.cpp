#include "engine/assets/resources.h"
#include "gallery/gallery.h"
#include "support/ui/showcase_test.h"
#include "ui/slides/next_done_pages_viewer.h"
#include "ui/slides/slided_pages.h"

namespace tessaly::test {
namespace {

/// Towards the next page: leftwards, and rightwards in a mirrored window.
engine::Vec2 Forward(PresentationTest& test, float pixels) {
  return {test.Localization().IsArabic() ? pixels : -pixels, 0};
}

GALLERY_SCENE(ShowcaseTest, kit_pager) {
  ShowOnBlankWindow("showcase/paging/pager");
  RunFrames(2);
  DragBy(FindNode("words/list"), {0, 140});
  RunSeconds(1);
  gallery::Snap("list_scrolled");
  // Sideways on the list: the page turns, the list stays where it is.
  Press(FindNode("words/list"));
  MovePointer(ScreenCenter(FindNode("words/list")) + Forward(*this, 90) + engine::Vec2{0, 10}, 6);
  gallery::Snap("dragging");
  Release();
  gallery::SnapStrip(*this, 6, 0.066);
  RunSeconds(0.5);
}

GALLERY_SCENE(ShowcaseTest, kit_pages_viewer) {
  auto& viewer = *ShowOnBlankWindow("showcase/paging/viewer").GetComponentInChildren<ui::NextDonePagesViewer>();
  std::vector<base::Ref<engine::Node>> templates;
  for (const auto& page : engine::Resources::Require<ui::SlidedPages>("showcase/slides/tour").Pages) {
    templates.push_back(page.Page);
  }
  viewer.Show(templates, 304, 0);
  RunFrames(2);
  gallery::Snap("first");
  for (int i = 0; i < 2; ++i) {
    DragBy(FindNode("viewer/viewport"), Forward(*this, 70));
    RunSeconds(0.5);
  }
}

}  // namespace
}  // namespace tessaly::test
