#pragma once

#include "engine/scene/node.h"
#include "ui/banner/base_banner.h"

namespace tessaly::engine {
class Button;
class Label;
}  // namespace tessaly::engine

namespace tessaly::ui {
class DefaultBannerAnimation;
}

namespace tessaly::showcase {

/// A banner that buttons drive, and that counts the callbacks of its animation.
class SampleBanner final : public ui::BaseBanner<engine::Node> {
 public:
  void Describe(base::Fields& fields) override;
  int Callbacks() const { return _callbacks; }

 private:
  void Start() override;
  void OnInitialize() override { ShowCount(); }
  void OnBecomeVisible() override {}
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnFocused() override {}
  void UpdateBannerState() override {}

  void ChangeView();
  base::Action Counter();
  void ShowCount();

  base::Ref<engine::Node> _otherView;
  base::Ref<engine::Label> _count;
  /// For Active, ActiveStub, Loading and Hidden.
  std::vector<base::Ref<engine::Button>> _states;
  base::Ref<engine::Button> _changeView;
  std::shared_ptr<ui::DefaultBannerAnimation> _crossFade;
  int _callbacks = 0;
};

}  // namespace tessaly::showcase
