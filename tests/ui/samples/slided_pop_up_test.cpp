/*
 * Tests of a popup whose pages lie in a row that scrolls sideways, turned by its button, by
 * dragging and by the back key. The reference from OpenTour stays usable after the popup has
 * closed, and a second opening shows the same object. Scrolled counts pages from 0, while the
 * texts in Steps count them from 1.
 */
#include "engine/assets/resources.h"
#include "engine/scene/time.h"
#include "showcase/sample_slides.h"
#include "support/ui/showcase_test.h"
#include "ui/popups/loading_screens.h"

namespace tessaly::test {
namespace {

using Texts = std::vector<std::string>;

class SlidedPopUp : public ShowcaseTest {
 protected:
  showcase::SampleSlides& OpenTour(const std::string& button = "tour") {
    OpenFromHome(button);
    return FindComponent<showcase::SampleSlides>("popup");
  }

  /// How many pages the row has moved.
  static float Scrolled() { return -FindNode("pages").AnchoredPosition().x / FindNode("panel/viewport").Size().x; }

  static Texts ActiveChildren(std::string_view path) {
    Texts names;
    for (const auto& child : FindNode(path).Children()) {
      if (child->IsActive()) names.push_back(child->Name());
    }
    return names;
  }

  void Swipe(float pixels) {
    DragBy(FindNode("panel/viewport"), {pixels, 0});
    RunSeconds(0.4);
  }
};

TEST_F(SlidedPopUp, PagesTurnByButtonDragAndBackKeyAndOkCloses) {
  const auto& slides = OpenTour();
  // The first page has nothing before it, so neither the back key nor a drag to the right turns a
  // page or closes the popup.
  PressBack();
  Swipe(60);
  EXPECT_EQ(slides.Steps, Texts{});

  // The turn must not depend on game time: with the scale at 0 it still ends, between 17 and 21
  // frames after the tap.
  engine::Time::SetScale(0);
  Tap(FindNode("panel/button"));
  RunFrames(17);
  EXPECT_LT(Scrolled(), 1);
  RunFrames(4);
  EXPECT_EQ(Scrolled(), 1);
  EXPECT_EQ(ActiveChildren("dots"), (Texts{"dot", "current", "dot"}));
  EXPECT_EQ(ActiveChildren("panel/button"), (Texts{"back", "text"}));
  engine::Time::SetScale(1);

  PressBack();
  RunSeconds(0.4);
  EXPECT_EQ(Scrolled(), 0);
  // The third swipe finds no page after the last one and adds no step.
  for (int i = 0; i < 3; ++i) Swipe(-60);
  EXPECT_EQ(Scrolled(), 2);
  EXPECT_EQ(ActiveChildren("panel/button"), (Texts{"back", "ok"}));
  EXPECT_EQ(slides.Steps, (Texts{"2 from 1", "1 from 2", "2 from 1", "3 from 2"}));

  Tap(FindNode("panel/button"));
  Settle();
  EXPECT_FALSE(slides.IsShown());
  EXPECT_FALSE(slides.IsSettingsValid());
  EXPECT_EQ(slides.Sounds, 5);
}

TEST_F(SlidedPopUp, ADragThatStopsAScrollAndMovesNothingLetsItGoOn) {
  const auto& slides = OpenTour();
  Tap(FindNode("panel/button"));
  // A vertical drag halts the running scroll without choosing a page, so the popup scrolls on to
  // where it was heading and logs that as "2 from 2".
  DragBy(FindNode("panel/viewport"), {0, 60}, 3);
  RunSeconds(0.4);
  EXPECT_EQ(Scrolled(), 1);
  EXPECT_EQ(slides.Steps, (Texts{"2 from 1", "2 from 2"}));
}

TEST_F(SlidedPopUp, ReopenedWithOtherPagesItShowsExactlyThose) {
  auto& slides = OpenTour();
  const base::Ref<engine::Node> kept = &FindNode("pages/board");
  Windows().Back();
  Settle();
  OpenTour("other_tour");
  EXPECT_EQ(ActiveChildren("pages"), (Texts{"words", "daily", "board"}));
  EXPECT_EQ(ActiveChildren("dots"), (Texts{"current", "dot", "dot"}));
  EXPECT_TRUE(kept);
  slides.Snap(2);
  EXPECT_EQ(Scrolled(), 2);
  Windows().Back();
  Settle();

  const auto one = engine::CreateAsset<ui::SlidedPages>();
  // Pages[1] is the tour's second page. Alone it is also the last, so the button reads ok from the
  // start and the dots are hidden.
  one->Pages = {engine::Resources::Require<ui::SlidedPages>("showcase/slides/tour").Pages[1]};
  Windows().Open<showcase::SampleSlides>(ui::PagesSettings{one}, true);
  Settle();
  EXPECT_EQ(ActiveChildren("pages"), Texts{"tiles"});
  EXPECT_FALSE(IsShown("dots"));
  EXPECT_TRUE(IsShown("button/ok"));
}

TEST_F(SlidedPopUp, ItOutlastsBeingCovered) {
  const auto& slides = OpenTour();
  for (const bool isPopup : {true, false}) {
    Windows().Open<ui::ZorLoadingScreenController>(ui::ZorLoadingScreenData{}, isPopup);
    Settle();
    Windows().Back();
    Settle();
    // A popup on top leaves the settings valid, a full window does not. The second round starts at
    // offset 1 and its swipe must not end at 2.
    EXPECT_EQ(slides.IsSettingsValid(), isPopup);
    Swipe(-60);
    EXPECT_EQ(Scrolled(), 1);
  }
}

}  // namespace
}  // namespace tessaly::test
