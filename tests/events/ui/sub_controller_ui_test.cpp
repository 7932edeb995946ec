/*
 * Exercises the events UI sub-controller through an `EventsController` that is made but never
 * initialised. The fixture's `Make` gives it a fresh scene catalog and an adapter, and whether
 * that adapter holds a windows manager decides if openings can succeed. One half of the tests asks
 * the scene which window controller answers as catalogs come and go. The other half opens alerts
 * and loading screens, then reads the analytics they leave.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "events/framework/events_controller.h"
#include "events/framework/settings/event_core_settings_scene.h"
#include "events/ui/sub_controller_ui.h"
#include "support/ui/sample_windows.h"
#include "ui/catalogs/ui_scene_settings.h"
#include "ui/popups/loading_screens.h"
#include "ui/popups/zor_popup_controller.h"

namespace tessaly::events {
namespace {

class WindowsAdapter final : public IEventsAdapterUi {
 public:
  // Null until `Make(true)` fills it, which is how a test stands without a windows manager.
  base::Ref<ui::IWindowsManager> windows;
  base::Ref<ui::IWindowsManager> GetWindowsManager() override { return windows; }
  void OpenStartScreen() override {}
  void ReturnToWinScreen() override {}
};

class EventsUi : public test::SampleWindowsTest {
 public:
  /// The controller is made, not initialised: the UI sub-controller needs only itself.
  void Make(bool withWindows) {
    controller = std::make_shared<EventsController>();
    if (withWindows) {
      Start();
      // Set before `Initialize` below is given the adapter, so the manager is there from the
      // start.
      adapter->windows = &Windows();
    }
    scene = engine::CreateAsset<EventCoreSettingsSceneScriptable>();
    controller->Ui()->Initialize(scene, nullptr, adapter, nullptr);
  }

  SubControllerUi& Ui() { return *controller->Ui(); }

  /// A catalog whose phone list holds one window controller of type `T`, made on a node of its own.
  template <class T>
  base::Ref<ui::UiSceneSettings> CatalogOf(T*& made) {
    // The caller keeps the raw pointer, so that a test can tell by identity which catalog a
    // controller came from.
    made = &engine::Node::Create("template").AddComponent<T>();
    const auto catalog = engine::CreateAsset<ui::UiSceneSettings>();
    catalog->Prefabs(false).ViewControllers.push_back(made);
    return catalog;
  }

  // Null until `Make`, so `Ui()` may be called only after it.
  std::shared_ptr<EventsController> controller;
  std::shared_ptr<WindowsAdapter> adapter = std::make_shared<WindowsAdapter>();
  base::Ref<EventCoreSettingsSceneScriptable> scene;
  AnalyticsEventMeta meta{"ev", 7, "holiday", "2.0.0"};
};

TEST_F(EventsUi, AnEventsTemplatesComeBeforeItsTypesAndOnlyWhileItIsCurrent) {
  Make(false);
  test::WindowA* eventWindow = nullptr;
  test::WindowA* typeWindow = nullptr;
  test::WindowB* typeOther = nullptr;
  Ui().AddSceneSettingsEvent(101, 7, CatalogOf(eventWindow));
  const auto typeCatalog = CatalogOf(typeWindow);
  // The second catalog serves only to make a `WindowB`; its controller moves into the type's list,
  // which then holds both windows while the event's holds `WindowA` alone.
  typeCatalog->Prefabs(false).ViewControllers.push_back(CatalogOf(typeOther)->Prefabs(false).ViewControllers[0]);
  Ui().AddSceneSettingsSub(101, typeCatalog);

  const auto windowA = ui::WindowType(typeid(test::WindowA));
  const auto windowB = ui::WindowType(typeid(test::WindowB));
  // Both catalogs are added by now, but no event is current, so neither answers.
  EXPECT_FALSE(scene->GetViewController(windowA, false));
  Ui().SetCurrent(101, 7);
  EXPECT_EQ(scene->GetViewController(windowA, false).Get(), eventWindow);
  // The event has no `WindowB`, so the lookup falls through to the type. It asks with `true`,
  // though the controller stands only in the `Prefabs(false)` list.
  EXPECT_EQ(scene->GetViewController(windowB, true).Get(), typeOther);
  Ui().RemoveSceneSettingsEvent(101, 7);
  EXPECT_EQ(scene->GetViewController(windowA, false).Get(), typeWindow);
  // The type's catalog is still added; it stops answering because its type is no longer current.
  Ui().SetCurrent(0, 0);
  EXPECT_FALSE(scene->GetViewController(windowA, false));
  EXPECT_FALSE(scene->GetView(windowA, false, ui::ZorScreenOrientation::Portrait));
}

TEST_F(EventsUi, AnOpeningWithoutAnimationCountsForOneAppearance) {
  Make(false);
  EXPECT_FALSE(Ui().OpenCommon<test::WindowB>(0, false));
  // A refused opening leaves the flag as it was.
  EXPECT_TRUE(Ui().IsAnimatedOpen());
  // Reading `IsAnimatedOpen` uses the switch up: the first read gives false, the second true
  // again. Another read in between would break the pair of checks.
  Ui().SetOffIsAnimatedOnce();
  EXPECT_FALSE(Ui().IsAnimatedOpen());
  EXPECT_TRUE(Ui().IsAnimatedOpen());
}

TEST_F(EventsUi, WithoutAWindowsManagerNothingOpensAndNothingIsReported) {
  Make(false);
  // With a builder in place, missing popup data cannot be the reason for the refusal.
  Ui().SetAlertPopupDataBuilder([](const EventsAlertRequest&) { return test::SampleWindowsTest::SamplePopup({}, {}); });
  EXPECT_FALSE(Ui().ShowAlertPopup(EventsAlertPopupType::NoInternet, {}, {}, "ge_screen", meta, 0));
  EXPECT_FALSE(Ui().ShowLoadingScreen({}, meta));
  EXPECT_FALSE(Ui().CloseLoadingScreen());
  EXPECT_TRUE(test::AnalyticsEvents("lo_screen").empty());
}

TEST_F(EventsUi, AlertsAndTheLoadingScreenOpenAndReport) {
  Make(true);
  // The kit's alerts by default.
  EXPECT_TRUE(Ui().ShowAlertPopup(EventsAlertPopupType::NoDiskSpace, {}, {}, "ge_screen", meta, 0, {}, false, 0, true));
  EXPECT_EQ(test::AnalyticsEvents("lo_screen").at(0)["type"], "g_event_full_storage");
  // The first alert is closed before the next one is asked for, so the check of `IsOpened` below
  // speaks of the second.
  Settle();
  Windows().Back();
  Settle();

  // Starts as a type that the test never asks for, so the later match proves that the builder ran.
  EventsAlertPopupType asked = EventsAlertPopupType::SomethingWrong;
  Ui().SetAlertPopupDataBuilder([&](const EventsAlertRequest& request) {
    asked = request.popupType;
    return test::SampleWindowsTest::SamplePopup({}, {});
  });
  EXPECT_TRUE(Ui().ShowAlertPopup(EventsAlertPopupType::NoInternet, {}, {}, "ge_screen", meta, 3));
  EXPECT_EQ(asked, EventsAlertPopupType::NoInternet);
  EXPECT_TRUE(adapter->windows->IsOpened<ui::ZorPopupController>());
  // Index 1, as the first alert's report stays at 0.
  const auto screen = test::AnalyticsEvents("lo_screen").at(1);
  EXPECT_EQ(screen["type"], "g_event_no_connection");
  EXPECT_EQ(screen["placement"], "ge_screen");
  EXPECT_EQ(screen["segment_id"], "3");
  Settle();

  // Nothing is loading yet, so there is nothing to close; the same call succeeds once the screen
  // has been shown.
  EXPECT_FALSE(Ui().CloseLoadingScreen());
  EXPECT_TRUE(Ui().ShowLoadingScreen({}, meta));
  Settle();
  EXPECT_EQ(test::AnalyticsEvents("lo_show_loading").size(), 1u);
  EXPECT_TRUE(Ui().CloseLoadingScreen());
}

}  // namespace
}  // namespace tessaly::events
