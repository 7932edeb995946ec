/*
 * Builds a bare popup from inline JSON, reads its alphas and scale, and compares them with the
 * curves a test expects. `BuildPopup` hands out raw pointers into the tree it instantiated, and
 * `PosedPopup` reads through them. `ExpectPoses` advances the current fixture's frames and calls
 * the reader after each advance.
 */
#include "support/ui/popup_poses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "support/engine/engine_test.h"
#include "support/engine/json_template.h"

namespace tessaly::test {

PopupPose PosedPopup::Pose() const {
  return {dim->GetComponent<engine::Image>()->GetColor().a, panel->Alpha(), panel->GetNode().Scale().x};
}

PopupPose PosedPopup::GroupPose() const {
  return {dim->GetComponent<engine::CanvasGroup>()->Alpha(), panel->Alpha(), panel->GetNode().Scale().x};
}

PosedPopup BuildPopup(std::string_view components, engine::Node& parent, float dimAlpha) {
  // Doubled braces come out of the format as single ones. `{0}` is pasted in unquoted, so
  // `components` has to be a complete JSON value.
  engine::Node& root = InstantiateJson(base::Format(R"({{"name": "popup", "rect": "stretch", "components": {0},
      "children": [{{"name": "dim", "rect": "stretch", "components": [{{"Image": {{"color": [0, 0, 0, {1}]}}}}, "CanvasGroup"]}},
                   {{"name": "panel", "rect": {{"size": [300, 200]}}, "components": ["CanvasGroup"]}}]}})",
                                                    components, dimAlpha),
                                       parent);
  return {&root, root.Find("dim").Get(), root.Find("panel")->GetComponent<engine::CanvasGroup>().Get()};
}

float PosePath::At(double elapsed) const {
  const float share = seconds <= 0 ? 1 : static_cast<float>(std::clamp(elapsed / seconds, 0.0, 1.0));
  // At the end `ease` is not called, so a path of zero seconds may leave it empty.
  return from + (to - from) * (share >= 1 ? 1 : ease(share));
}

void ExpectPoses(const std::function<PopupPose()>& read, const PopupMotion& motion,
                 std::initializer_list<double> moments, float tolerance) {
  EngineTest& fixture = EngineTest::Current();
  int frames = 0;
  for (const double moment : moments) {
    // Moments are rounded to whole frames, and the expectation uses the rounded time: with frames
    // of 0.02 s, 0.055 s would become frame 3, checked at 0.06 s.
    const int target = static_cast<int>(std::lround(moment / EngineTest::kFrameSeconds));
    fixture.RunFrames(target - frames);
    frames = target;
    const double elapsed = frames * EngineTest::kFrameSeconds;
    const PopupPose pose = read();
    EXPECT_NEAR(pose.back, std::clamp(motion.back.At(elapsed), 0.f, 1.f), tolerance) << "dim at " << elapsed << " s";
    EXPECT_NEAR(pose.panel, std::clamp(motion.panel.At(elapsed), 0.f, 1.f), tolerance)
        << "panel's alpha at " << elapsed << " s";
    // The scale is not clamped, so a curve that overshoots is compared as it is.
    EXPECT_NEAR(pose.scale, motion.scale.At(elapsed), tolerance) << "panel's scale at " << elapsed << " s";
  }
}

}  // namespace tessaly::test
