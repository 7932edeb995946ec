/*
 * Checks where a level's preview bubble lands, when it takes new data and which picture it shows.
 * The fixture launches the event first, because the levels and the pack's name come from it, then
 * builds an area, a cell and the bubble. A test hands a level over with SetData and applies it
 * with ChangeView; until that second call the bubble has no new level to show. OnScreenHide
 * empties it again.
 */
#include <gmock/gmock.h>

#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "liveops/model/live_ops_event.h"
#include "liveops/model/live_ops_level_progress.h"
#include "liveops/packs/live_ops_resource_manager.h"
#include "liveops/ui/screen/live_ops_level_preview.h"
#include "support/engine/json_template.h"
#include "support/liveops/live_ops_test.h"

namespace tessaly::test {
namespace {

using namespace liveops;

/// A bubble 200 wide in an area 300 wide, over the shipped map event's level pack.
class LevelPreview : public LiveOpsTest {
 protected:
  void SetUp() override {
    LiveOpsTest::SetUp();
    Launch();
    Settle();
    // The bubble shows on the screen of an event that shows its levels' previews, whose pack states them.
    Controller().ResourceManager()->Cache().ExpectPreviews(
        LiveOpsResourceManager::GetResourceName(LiveOpsResourceType::LevelsPack, Current()->Config().level_pack->id));
    area.SetSize({300, 400});
    cell.SetParent(&area, engine::Keep::Local);
    cell.SetSize({60, 40});
    bubble = InstantiateJson(R"({"name": "bubble", "rect": {"size": [200, 120]},
        "components": ["CanvasGroup", "Button", {"LiveOpsInPackPreviewController":
          {"arrow": "arrow", "previewImage": "picture", "canvasGroup": ".", "button": "."}}],
        "children": [{"name": "arrow", "rect": {"size": [20, 10]}}, {"name": "picture", "components": ["Image"]}]})",
                             area)
                 .GetComponent<LiveOpsInPackPreviewController>();
    bubble->Initialize(&Controller());
  }

  const LiveOpsLevel& Level(std::size_t index) { return Current()->GetAllLevels()->at(index); }

  // Puts the level up without animation, so a test can read the position and the picture straight
  // after. The cell moves first, as the bubble is placed from it.
  void Show(const LiveOpsLevel& level, float cellX, bool isNew = true) {
    cell.SetAnchoredPosition({cellX, 0});
    bubble->SetData(&level, &area, &cell, &cell, 1, isNew);
    bubble->ChangeView(false, nullptr);
  }

  engine::Vec2 Placed() const { return bubble->GetNode().AnchoredPosition(); }
  base::Ref<engine::Sprite> Picture() const {
    return bubble->GetNode().Find("picture")->GetComponent<engine::Image>()->GetSprite();
  }

  engine::Node& area = engine::Node::Create("area");
  engine::Node& cell = engine::Node::Create("cell");
  base::Ref<LiveOpsInPackPreviewController> bubble;
};

TEST_F(LevelPreview, TheBubbleSitsAboveItsCellInsideTheAreaWithTheArrowOnTheCell) {
  Show(Level(0), 10);
  EXPECT_EQ(Placed(), engine::Vec2(10, 40 * 0.5f + 4));
  EXPECT_FLOAT_EQ(bubble->GetNode().Find("arrow")->WorldPosition().x, cell.WorldPosition().x);

  Show(Level(1), 120, false);
  // The area's half width less the bubble's, 150 - 100, lets the centre go 50 to either side, so a
  // cell at 120 holds the bubble at 50. A level that is not new sits 2 above the cell's top edge,
  // not 4: 20 + 2 = 22.
  EXPECT_EQ(Placed(), engine::Vec2(50, 40 * 0.5f + 2));
  EXPECT_FLOAT_EQ(bubble->GetNode().Find("arrow")->WorldPosition().x, cell.WorldPosition().x);

  Show(Level(2), -120);
  EXPECT_FLOAT_EQ(Placed().x, -50);
}

TEST_F(LevelPreview, NewDataWaitsForChangeViewAndShowsTheLevelsPictureFromThePack) {
  bubble->SetData(&Level(0), &area, &cell, &cell, 1, true);
  // No ChangeView has run, so there is no level yet and asking for the animation must leave the
  // bubble hidden.
  bubble->ShowAnimation(true, nullptr, 0);
  EXPECT_FALSE(bubble->IsShown());
  EXPECT_FALSE(bubble->Level());

  bubble->ChangeView(true, nullptr);
  RunSeconds(1);
  EXPECT_TRUE(bubble->IsShown());
  EXPECT_EQ(bubble->Level(), &Level(0));
  EXPECT_EQ(bubble->Stage(), 0);
  EXPECT_TRUE(Picture());
  EXPECT_FLOAT_EQ(bubble->GetNode().GetComponent<engine::CanvasGroup>()->Alpha(), 1);

  bubble->HideAnimation(true, nullptr);
  EXPECT_FALSE(bubble->IsShown());
  bubble->ShowAnimation(true, nullptr, 0);
  EXPECT_TRUE(bubble->IsShown()) << "the target alpha counts before the fade ends";

  // A level that the pack's sequence does not list is no level of its statement: the read is an error, and shows no
  // picture.
  ExpectError("The screens read 'preview/not_in_the_pack'");
  // The bubble keeps the address it is given, not a copy, so this local has to live until
  // OnScreenHide drops it.
  LiveOpsLevel unknown = Level(0);
  unknown.LevelId = "not_in_the_pack";
  Show(unknown, 0);
  EXPECT_FALSE(Picture());

  bubble->OnScreenHide();
  EXPECT_FALSE(bubble->Level());
  EXPECT_EQ(bubble->Stage(), -1);
}

}  // namespace
}  // namespace tessaly::test
