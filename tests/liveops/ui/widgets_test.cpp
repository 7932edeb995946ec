/*
 * Checks three separate helpers of the live-ops screens: the lookup of scene objects by id, the
 * placing of a rect by device and orientation, and the data for alert popups. The first two build
 * their nodes from JSON under a root of their own and need a frame to run before the components
 * have taken effect.
 */
#include <gmock/gmock.h>

#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "liveops/ui/screen/live_ops_device_depended_rect_transform.h"
#include "liveops/ui/screen/live_ops_ui_helper.h"
#include "liveops/ui/widgets/live_ops_detectable_component.h"
#include "support/engine/json_template.h"
#include "support/liveops/live_ops_test.h"

namespace tessaly::test {
namespace {

using namespace liveops;

class LiveOpsWidgets : public LiveOpsTest {
 protected:
  // GoogleTest builds the fixture anew for each test, so no test sees the nodes of another.
  engine::Node& root = engine::Node::Create("root");
};

TEST_F(LiveOpsWidgets, ADetectableIdFindsTheFirstObjectRegisteredUnderItUntilItGoes) {
  engine::Node& first = InstantiateJson(
      R"({"name": "first", "components": ["Image", {"LiveOpsDetectableComponent": {"id": "play_button"}}]})", root);
  InstantiateJson(
      R"({"name": "second", "components": ["Image", {"LiveOpsDetectableComponent": {"id": "play_button"}}]})", root);
  RunFrames(1);
  EXPECT_EQ(&LiveOpsDetectableComponent::GetComponent<engine::Image>(LiveOpsDetectableComponent::PlayButton)->GetNode(),
            &first);
  // The lookup respects case, and an unknown id gives an empty result.
  EXPECT_FALSE(LiveOpsDetectableComponent::GetComponent<engine::Image>("Play_Button"));

  first.Destroy();
  // The frame lets the destroyed object go; the second one, registered all along, then answers for
  // the id.
  RunFrames(1);
  EXPECT_EQ(LiveOpsDetectableComponent::GetComponent<engine::Image>("play_button")->GetNode().Name(), "second");
}

TEST_F(LiveOpsWidgets, TheFirstRuleForTheDeviceAndItsOrientationPlacesTheRect) {
  UseTablet();
  engine::Node& node = InstantiateJson(R"({"name": "panel", "rect": {"size": [100, 50], "position": [5, 6]},
      "components": [{"LiveOpsDeviceDependedRectTransform": {"settings": [
        {"deviceType": ["Phone"], "width": {"control": true, "value": 1}},
        {"deviceType": ["Tablet"], "screenOrientations": "Nothing", "width": {"control": true, "value": 2}},
        {"deviceType": ["Phone", "Tablet"], "screenOrientations": "Portrait", "width": {"control": true, "value": 300},
         "anchoredY": {"control": true, "value": -40}},
        {"deviceType": ["All"], "height": {"control": true, "value": 80}}]}}]})",
                                       root);
  RunFrames(1);
  // The first rule is for phones and the second allows no orientation, so the third applies: width
  // 300 and y -40. Height 50 and x 5 stay, because that rule does not control them. The fourth
  // rule would fit too, but the search ends at the first match.
  EXPECT_EQ(node.Size(), engine::Vec2(300, 50));
  EXPECT_EQ(node.AnchoredPosition(), engine::Vec2(5, -40));

  Rotate(engine::ScreenOrientation::Landscape);
  RunFrames(1);
  // In landscape only the fourth rule fits, and it sets the height to 80. It does not control the
  // width, which keeps the 300 from before the turn and does not return to 100.
  EXPECT_EQ(node.Size(), engine::Vec2(300, 80));
}

TEST_F(LiveOpsWidgets, OnlySomethingWrongOffersTheSupportDesk) {
  const ui::ZorPopupData noInternet = LiveOpsUiHelper::GetAlertPopupData(LiveOpsAlertPopupType::NoInternet, {}, {});
  EXPECT_EQ(noInternet.ScreenId, "no_internet_popup");
  EXPECT_FALSE(noInternet.Button2Data);
  const ui::ZorPopupData wrong = LiveOpsUiHelper::GetAlertPopupData(LiveOpsAlertPopupType::SomethingWrong, {}, {});
  EXPECT_EQ(wrong.TitleKey + " " + wrong.ScreenId + " " + wrong.Button2Data->ButtonTextKey,
            "um_smth_wrong_popup_title smth_wrong_popup um_smth_wrong_popup_button");
  // A value without popup data throws, so no empty popup is handed back.
  EXPECT_THROW(LiveOpsUiHelper::GetAlertPopupData(static_cast<LiveOpsAlertPopupType>(3), {}, {}), std::out_of_range);
}

}  // namespace
}  // namespace tessaly::test
