#include "events/ui/common_finish_popup_vc.h"
#include "events/ui/common_paged_popup_vc.h"
#include "gallery/gallery.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/events/events_ui_test.h"

namespace tessaly::test {
namespace {

class EventsPopupsScene : public EventsUiTest {
 protected:
  void SetUp() override {
    EventsUiTest::SetUp();
    for (const char* window : {"events/popups/finish", "events/popups/reward", "events/popups/tutorial"}) {
      AddWindow(window);
    }
    ShowOnBlankWindow("ui/card");
  }

  template <class T, class Settings>
  void Open(Settings settings) {
    Windows().Open<T>(std::move(settings), true);
    RunSeconds(1);
  }

  /// Towards the next page: leftwards, and rightwards in a mirrored window.
  engine::Vec2 Forward(float pixels) { return {Localization().IsArabic() ? pixels : -pixels, 0}; }
};

GALLERY_SCENE(EventsPopupsScene, events_finish_popup) {
  Open<events::CommonFinishPopupVc>(FinishSettings());
}

GALLERY_SCENE(EventsPopupsScene, events_finish_popup_time_over) {
  auto settings = FinishSettings();
  settings.AddTimerElapsed = true;
  settings.PopupContentTemplate = nullptr;
  Open<events::CommonFinishPopupVc>(std::move(settings));
}

GALLERY_SCENE(EventsPopupsScene, events_tutorial_popup) {
  Open<events::CommonTutorialPopupVc>(TutorialSettings(3));
  gallery::Snap("first");
  Press(FindNode("events_tutorial_popup/panel/viewport"));
  MovePointer(ScreenCenter(FindNode("events_tutorial_popup/panel/viewport")) + Forward(90), 6);
  gallery::Snap("dragging");
  Release();
  RunSeconds(0.5);
  Tap(FindNode("events_tutorial_popup/panel/button"));
  RunSeconds(0.5);
}

GALLERY_SCENE(EventsPopupsScene, events_reward_popup) {
  Open<events::CommonRewardPopupVc>(RewardSettings(3));
  gallery::Snap("first");
  // The award's page, whose picture cannot come without the awards' server.
  Tap(FindNode("events_reward_popup/panel/button"));
  RunSeconds(1);
}

GALLERY_SCENE(EventsPopupsScene, events_reward_popup_single) {
  Open<events::CommonRewardPopupVc>(RewardSettings(1));
}

}  // namespace
}  // namespace tessaly::test
