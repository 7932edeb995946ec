#include "awards/net/awards_meta_manager.h"
#include "events/ui/common_finish_popup_vc.h"
#include "events/ui/common_paged_popup_vc.h"
#include "gallery/gallery.h"
#include "support/awards/awards_services.h"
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

  /// The awards with their server, so that an award's page shows its picture, as it does for a player online.
  void StartAwards() {
    Awards.Start();
    RunFrames(2);
    RunUntil([this] { return !Awards.Manager().AwardsMetaManager().IsUpdating(); }, 120);
  }

  AwardsServices Awards;

  /// Towards the next page: leftwards, and rightwards in a mirrored window.
  engine::Vec2 Forward(float pixels) { return {Localization().IsArabic() ? pixels : -pixels, 0}; }
};

GALLERY_SCENE(EventsPopupsScene, events_finish_popup) {
  Open<events::CommonFinishPopupVc>(FinishSettings());
}

/// The finish popup as it pops up, a frame every 0.05 s.
GALLERY_SCENE(EventsPopupsScene, events_finish_popup_opening) {
  Windows().Open<events::CommonFinishPopupVc>(FinishSettings(), true);
  gallery::SnapStrip(*this, 8, 0.05);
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
  StartAwards();
  Open<events::CommonRewardPopupVc>(RewardSettings(3));
  gallery::Snap("first");
  // The award's page, with its picture.
  Tap(FindNode("events_reward_popup/panel/button"));
  RunSeconds(1);
}

// Without a connection the award's page shows the no-connection sign in place of the picture.
GALLERY_SCENE(EventsPopupsScene, events_reward_popup_offline) {
  StartAwards();
  Awards.backend.SetDown(true);
  auto settings = RewardSettings(3);
  settings.StartIndex = 1;
  Open<events::CommonRewardPopupVc>(std::move(settings));
  RunSeconds(1);
}

GALLERY_SCENE(EventsPopupsScene, events_reward_popup_single) {
  Open<events::CommonRewardPopupVc>(RewardSettings(1));
}

}  // namespace
}  // namespace tessaly::test
