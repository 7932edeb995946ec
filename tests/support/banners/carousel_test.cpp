/*
 * Fills a carousel on a blank window with plain banners and lets a test show, hide and scroll
 * them. The carousel and the banners meet in the observer: Carousel hands it over at
 * initialization, and AddBanner registers each adapter with it. Start begins the processing, and
 * StartWith does the whole sequence for a row of banners.
 */
#include "support/banners/carousel_test.h"

#include "banners/register_components.h"
#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "engine/text/label.h"
#include "engine/widgets/scroll_view.h"

namespace tessaly::test {
namespace {

using namespace banners;
namespace Resources = engine::Resources;

constexpr std::string_view kBannerTemplate = "showcase/banners/plain";

}  // namespace

void TestBanner::Show(bool withAnimation) const {
  // The callback holds the counter and not this banner, because StartWith shows banners in a
  // vector that still grows and may move them.
  adapter->Show(withAnimation, [count = completions] { ++*count; });
}

void TestBanner::Hide(bool withAnimation) const {
  adapter->Hide(withAnimation, [count = completions] { ++*count; });
}

CarouselTest::CarouselTest() {
  banners::RegisterComponents(engine::TypeRegistry::Instance());
}

void CarouselTest::SetUp() {
  UiTest::SetUp();
  // The template comes from the showcase bundle, which is mounted only while the template cannot
  // be found, and so not again for each test.
  if (!Resources::Contains(kBannerTemplate)) Resources::Mount(Resources::kShowcaseBundle);
}

SimpleBannersManager& CarouselTest::Carousel() {
  // Made at first use, so a test that adds a banner first still gets its carousel, and later calls
  // return the same one.
  if (!_carousel) {
    _carousel = ShowOnBlankWindow("banners/carousel").GetComponent<SimpleBannersManager>();
    _carousel->Initialize(observer);
  }
  return *_carousel;
}

BannersScrollController& CarouselTest::Scroll() {
  return *Carousel().ScrollController().As<BannersScrollController>();
}

TestBanner CarouselTest::AddBanner(int priority, bool supportsWasShownBefore) {
  auto& view = engine::Instantiate(Resources::Require<SimpleBannerView>(kBannerTemplate), &Carousel().GetNode());
  // The view starts inactive, so a banner that is registered but not yet shown does not appear.
  view.SetIsActive(false);
  view.GetNode().Find("content/title")->GetComponent<engine::Label>()->SetText("Priority " + std::to_string(priority));
  view.Initialize(std::make_shared<SimpleBannerMetaData>(priority, supportsWasShownBefore));
  const TestBanner banner{&view, std::make_shared<SimpleBannerActivityAdapter>(&view)};
  observer->Register(banner.adapter);
  return banner;
}

std::vector<TestBanner> CarouselTest::StartWith(int count) {
  std::vector<TestBanner> row;
  // Three banners get the priorities 0, 2 and 4, which leaves 1 and 3 free for one added between
  // them. All are shown before the processing starts.
  for (int index = 0; index < count; ++index) row.emplace_back(AddBanner(2 * index)).Show();
  Start();
  RunSeconds(0.5);
  return row;
}

void CarouselTest::Start() {
  Carousel().StartProcessing();
  RunFrames();
}

float CarouselTest::Scrolled() {
  // The content moves to the left as the row scrolls on, so its x is negated: at -300 the row has
  // scrolled by 300.
  return -Scroll().ScrollView()->Content()->LocalPosition().x;
}

}  // namespace tessaly::test
