/*
 * Checks how the menu's banner controller turns the banners that event types offer into holders on
 * screen. The types publish a list of visible banners, the controller compares it with what it
 * holds at each show, and a factory supplied by the fixture builds the missing holders. Between
 * shows, requests raised through the adapter add or remove single banners. Live updates are a
 * separate stage, switched by OnSubscribe and OnUnsubscribe, and a banner joins it once its
 * appearance is over.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/scene/type_registry.h"
#include "events/framework/events_controller.h"
#include "events/processing/processor/sub_controller_events_processor.h"
#include "events/processing/sub_controllers/sub_controller_banners_adapter.h"
#include "events/register_components.h"
#include "events/toolkit/banners/client_events_banners_controller.h"
#include "events/toolkit/banners/simple_banner_holder.h"
#include "support/engine/json_template.h"
#include "support/events/test_event_type.h"
#include "support/platform/plugins_test.h"

namespace tessaly::events {
namespace {

/// Counts its live updates.
class TestBanner final : public EventBannerBase {
 public:
  int subscribes = 0;
  int unsubscribes = 0;

 protected:
  void OnSubscribe() override { ++subscribes; }
  void OnUnsubscribe() override { ++unsubscribes; }
};

class ClientEventsBanners : public test::PluginsTest {
 protected:
  void SetUp() override {
    PluginsTest::SetUp();
    auto& types = engine::TypeRegistry::Instance();
    // The holder template below names its components by text, so the types have to be registered
    // before the first holder is built.
    RegisterComponents(types);
    types.Add<TestBanner>();
    type->Initialize({}, needClear);
    // The processor receives the one test type directly, so these tests need no full start of the
    // framework.
    root->EventsProcessor()->Initialize(std::vector<std::shared_ptr<IEventTypeController>>{type}, std::nullopt);
    view = &engine::Node::Create("banner_view");
    view->AddComponent<TestBanner>();
    menu = &engine::Node::Create("menu");
    controller = &menu->AddComponent<ClientEventsBannersController>();
    controller->Initialize(
        [this](std::uint32_t, std::uint32_t eventId, std::uint32_t startDate) -> base::Ref<IBannerHolder> {
          // The factory runs when a holder is made, so this list records the order of creation and
          // its size the number of holders made.
          order.push_back(startDate);
          engine::Node& holder = test::InstantiateJson(
              R"({"components": ["CanvasGroup", {"SimpleBannerHolder": {"canvasGroup": ".", "contentParent": "."}}]})",
              *menu);
          // The name carries the event id, which lets the tests find a holder's node and see when
          // it is gone.
          holder.SetName("holder_" + std::to_string(eventId));
          return holder.GetComponent<SimpleBannerHolder>();
        },
        root->BannersAdapter(), [this] { return ready; });
  }

  BannerRequestMeta Meta(std::uint32_t eventId, std::uint32_t startDate) {
    return {101, eventId, view->GetComponent<TestBanner>(), startDate};
  }
  // Valid only for an event whose banner is held, because the result is dereferenced without a
  // check.
  TestBanner& Banner(std::uint32_t eventId) { return static_cast<TestBanner&>(*controller->Banner(101, eventId)); }

  std::shared_ptr<EventsController> root = std::make_shared<EventsController>();
  std::shared_ptr<test::TestEventType> type = std::make_shared<test::TestEventType>();
  bool needClear = false;
  base::Ref<engine::Node> view;
  base::Ref<engine::Node> menu;
  ClientEventsBannersController* controller = nullptr;
  std::vector<std::uint32_t> order;
  bool ready = false;
};

TEST_F(ClientEventsBanners, ShowsNothingUntilTheFrameworkIsReadyThenTheVisibleOnesByStartDate) {
  // The list is deliberately out of order; holders must be made by start date, 100 then 200 then
  // 300.
  type->VisibleBanners = {Meta(3, 300), Meta(1, 100), Meta(2, 200)};
  controller->OnShow();
  EXPECT_FALSE(controller->IsShown());
  EXPECT_EQ(controller->BannersCount(), 0u);

  ready = true;
  controller->OnShow();
  EXPECT_EQ(order, (std::vector<std::uint32_t>{100, 200, 300}));
  // A repeated show with the same list builds nothing new, so the count of created holders stays
  // at 3.
  controller->OnShow();
  EXPECT_EQ(order.size(), 3u);
  // One second is enough for the holder to finish appearing and reach full opacity.
  RunSeconds(1);
  EXPECT_FLOAT_EQ(menu->Find("holder_1")->GetComponent<engine::CanvasGroup>()->Alpha(), 1);
}

TEST_F(ClientEventsBanners, RequestsAreFollowedOnlyWhileShownAndTheNextShowReconciles) {
  ready = true;
  type->VisibleBanners = {Meta(1, 100)};
  controller->OnShow();
  controller->OnHide();
  // The menu is hidden, so the request is ignored and the count stays at the one banner from the
  // earlier show.
  root->BannersAdapter()->BannerRequestShow.Raise(101, 2, 200, view->GetComponent<TestBanner>());
  EXPECT_EQ(controller->BannersCount(), 1u);

  // Gone from the visible list: its holder goes at once, without a fade.
  type->VisibleBanners = {Meta(2, 200)};
  controller->OnShow();
  EXPECT_EQ(controller->Banner(101, 1), nullptr);
  EXPECT_TRUE(controller->Banner(101, 2));
  // The controller forgets the banner at once, while its node is checked after two frames, when it
  // has left the menu.
  RunFrames(2);
  EXPECT_FALSE(menu->Find("holder_1"));

  // A hide request while shown drops the banner from the count immediately; its node is given a
  // second to disappear.
  root->BannersAdapter()->BannerRequestHide.Raise(101, 2);
  EXPECT_EQ(controller->BannersCount(), 0u);
  RunSeconds(1);
  EXPECT_FALSE(menu->Find("holder_2"));
}

TEST_F(ClientEventsBanners, LiveUpdatesStartAfterTheShowAndFollowTheMenu) {
  ready = true;
  type->VisibleBanners = {Meta(1, 100)};
  controller->OnShow();
  RunSeconds(1);
  // Even a completed show does not start live updates; that waits for OnSubscribe.
  EXPECT_EQ(Banner(1).subscribes, 0);
  controller->OnSubscribe();
  EXPECT_EQ(Banner(1).subscribes, 1);
  // A second call must not subscribe the banner twice, or one unsubscribe would no longer balance
  // it.
  controller->OnSubscribe();
  EXPECT_EQ(Banner(1).subscribes, 1);

  root->BannersAdapter()->BannerRequestShow.Raise(101, 2, 200, view->GetComponent<TestBanner>());
  // Updates are already on for the menu, but a banner added now has to finish appearing first, and
  // is then subscribed without another call.
  EXPECT_EQ(Banner(2).subscribes, 0);
  RunSeconds(1);
  EXPECT_EQ(Banner(2).subscribes, 1);
  controller->OnUnsubscribe();
  EXPECT_EQ(Banner(1).unsubscribes, 1);
  EXPECT_EQ(Banner(2).unsubscribes, 1);
}

}  // namespace
}  // namespace tessaly::events
