/*
 * Opens the sample windows from four buttons. OnInit prepares the settings of the Me window, with
 * a SampleMeHost as its sender, and subscribes the buttons; each handler then opens its window
 * through _manager.
 */
#include "showcase/sample_home.h"

#include "engine/assets/resources.h"
#include "showcase/sample_me_host.h"
#include "showcase/sample_slides.h"
#include "showcase/sample_week.h"
#include "ui/buttons/zor_button.h"
#include "ui/me_window/me_window_controller.h"
#include "ui/popups/toast_controller.h"
#include "ui/tab_bar/tab_bar_controller.h"
#include "ui/transitions/swipe_transitions.h"

namespace tessaly::showcase {

namespace Resources = engine::Resources;

void SampleHome::Describe(base::Fields& fields) {
  AbstractWindowViewController::Describe(fields);
  fields.Required("tour", _tour);
  fields.Required("otherTour", _otherTour);
  fields.Required("me", _me);
  fields.Required("week", _week);
}

SampleMeHost& SampleHome::MeHost() const {
  // Valid only after OnInit, which sets the sender. The unchecked cast holds as long as nobody
  // puts another kind of sender in the public MeSettings.
  return static_cast<SampleMeHost&>(*MeSettings.AppStateSender);
}

void SampleHome::OnInit() {
  // The host gets its way back as an action, so it needs to know nothing of the window manager.
  MeSettings = {.AppStateSender = std::make_shared<SampleMeHost>(base::Guard(this, [this] { _manager->Back(); })),
                .TabBarTemplate = &Resources::Require<ui::TabBarController>("ui/tab_bar/bar"),
                .ToastTemplate = &Resources::Require<ui::ToastController>("ui/popups/toast"),
                .TabBarButtons = {ui::TabBarButtonType::Main, ui::TabBarButtonType::Me}};
  _tour->Subscribe(this, &SampleHome::OpenTour, "showcase/slides/tour");
  _otherTour->Subscribe(this, &SampleHome::OpenTour, "showcase/slides/other_tour");
  _me->Subscribe(this, &SampleHome::OpenMe);
  _week->Subscribe(this, &SampleHome::OpenWeek);
}

void SampleHome::OpenTour(std::string_view pages) {
  _manager->Open<SampleSlides>(ui::PagesSettings{&Resources::Require<ui::SlidedPages>(pages)}, true);
}

void SampleHome::OpenMe() {
  // Each opening hands over the same host, so its challenges switch and its counts carry on from
  // the last time.
  _manager->Open<ui::MeWindowController>(MeSettings, false);
}

void SampleHome::OpenWeek() {
  _manager->Open<SampleWeek>(std::make_shared<ui::WindowSwipeTransitionForward>(
                                 ui::ZSwipeAnimationType::FromRightToLeft, SampleWeek::kSwipeSeconds),
                             false);
}

}  // namespace tessaly::showcase
