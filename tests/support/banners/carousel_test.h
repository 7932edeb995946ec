#pragma once

#include <memory>

#include "banners/banners_manager.h"
#include "banners/requests/banners_activity_observer.h"
#include "banners/scroll/banners_scroll_controller.h"
#include "support/ui/ui_test.h"

namespace tessaly::test {

/// A plain banner that does not ship.
struct TestBanner {
  base::Ref<banners::SimpleBannerView> view;
  std::shared_ptr<banners::SimpleBannerActivityAdapter> adapter;
  std::shared_ptr<int> completions = std::make_shared<int>(0);

  void Show(bool withAnimation = true) const;
  void Hide(bool withAnimation = true) const;
  engine::Node& Node() const { return view->GetNode(); }
  float X() const { return Node().LocalPosition().x; }
  float Scale() const { return Node().Scale().x; }
};

/// The carousel on a blank window. It is made and initialised when it is first needed.
class CarouselTest : public UiTest {
 public:
  CarouselTest();
  void SetUp() override;

  banners::SimpleBannersManager& Carousel();
  banners::BannersScrollController& Scroll();
  /// Registered, but not asked to show.
  TestBanner AddBanner(int priority, bool supportsWasShownBefore = false);
  /// Starts the carousel with banners of the priorities 0, 2, 4 and so on, and lets them grow in.
  std::vector<TestBanner> StartWith(int count);
  /// Starts it and runs the frame at whose end it begins.
  void Start();
  /// How far the row is scrolled from its start.
  float Scrolled();

  std::shared_ptr<banners::BannersActivityObserver> observer = std::make_shared<banners::BannersActivityObserver>();

 private:
  base::Ref<banners::SimpleBannersManager> _carousel;
};

}  // namespace tessaly::test
