/*
 * Wires buttons to a banner's state changes and to a cross-fade between two views. Start
 * initializes and subscribes; both kinds of click pass on an action from Counter, whose calls the
 * label shows.
 */
#include "showcase/sample_banner.h"

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "ui/banner/default_banner_animation.h"

namespace tessaly::showcase {

void SampleBanner::Describe(base::Fields& fields) {
  BaseBanner::Describe(fields);
  fields.Required("otherView", _otherView);
  fields.Required("count", _count);
  fields.Required("states", _states);
  fields.Required("changeView", _changeView);
}

void SampleBanner::Start() {
  Initialize(nullptr);
  // The cast is unchecked, so ChangeView relies on the animation being a DefaultBannerAnimation.
  _crossFade = std::static_pointer_cast<ui::DefaultBannerAnimation>(_animation);
  Subscribe();
  Show();
}

void SampleBanner::OnSubscribe() {
  using enum ui::BannerState;
  std::size_t index = 0;
  for (const ui::BannerState state : {Active, ActiveStub, Loading, Hidden}) {
    // The button's position picks the state, the first Active and the fourth Hidden; with fewer
    // than four buttons, at throws.
    _states.at(index++)->Clicked.Subscribe(this, [this, state] { SetBannerState(state, true, Counter()); });
  }
  _changeView->Clicked.Subscribe(this, &SampleBanner::ChangeView);
}

void SampleBanner::OnUnsubscribe() {
  for (const auto& button : _states) button->Clicked.UnsubscribeAll(this);
  _changeView->Clicked.UnsubscribeAll(this);
}

void SampleBanner::ChangeView() {
  _crossFade->ChangeView(*_bannerView, *_otherView, nullptr, Counter());
  // Swapped without waiting for the callback, so that the next click goes back to the other view.
  std::swap(_bannerView, _otherView);
}

base::Action SampleBanner::Counter() {
  return base::Guard(this, [this] {
    ++_callbacks;
    ShowCount();
  });
}

void SampleBanner::ShowCount() {
  _count->SetText("Callbacks: " + std::to_string(_callbacks));
}

}  // namespace tessaly::showcase
