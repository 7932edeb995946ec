/*
 * Plays clips on an instance of a template built from JSON and reads the pose from its child node.
 * One clip moves the lid and then deactivates it, the other turns it in a loop. The tests step
 * whole frames, 60 to a second.
 */
#include "engine/effects/clip_player.h"

#include "base/json.h"
#include "base/strict_read.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "support/engine/engine_test.h"

namespace tessaly::engine {
namespace {

class ClipPlayerTest : public test::EngineTest {
 protected:
  ClipPlayerTest() {
    // The template names its component by type, so the type has to be registered before Build.
    TypeRegistry::Instance().Add<ClipPlayer>();
    base::StrictContext assets;
    const auto box = CreateAsset<Template>();
    box->Build(base::ParseJson(R"({"children": [{"name": "lid"}], "components": [{"ClipPlayer": {"clips": {
      "open": {"tracks": [
        {"target": "lid", "property": "position", "keys": [
          {"at": 0.5, "value": [0, 10]}, {"at": 1.5, "value": [0, 30], "ease": "linear"}]},
        {"target": "lid", "property": "active", "keys": [{"at": 0, "value": 1}, {"at": 1.5, "value": 0}]}]},
      "spin": {"loop": true, "tracks": [{"target": "lid", "property": "rotation", "keys": [
        {"at": 0, "value": 0}, {"at": 1, "value": 100, "ease": "linear"}]}]}}}}]})"),
               assets);
    Node& copy = Instantiate(box->Root());
    _player = copy.GetComponent<ClipPlayer>();
    _lid = copy.Find("lid");
  }

  base::Ref<ClipPlayer> _player;
  base::Ref<Node> _lid;
};

TEST_F(ClipPlayerTest, PosesAtOnceAndEndsExactlyOnTheLastKeys) {
  _player->Play("open");
  // The first key lies at 0.5 seconds, yet its value holds from the start. After 60 frames the
  // clip is halfway from 0.5 to 1.5, so the height is 20.
  EXPECT_EQ(_lid->AnchoredPosition().y, 10);
  RunFrames(60);
  EXPECT_NEAR(_lid->AnchoredPosition().y, 20, 0.01);
  EXPECT_TRUE(_lid->IsActive());
  RunSeconds(1);
  EXPECT_EQ(_lid->AnchoredPosition().y, 30);
  EXPECT_FALSE(_lid->IsActive());
  EXPECT_FALSE(_player->IsPlaying());
}

TEST_F(ClipPlayerTest, AKnownClipReplacesThePlayingOneAndAnUnknownOneDoesNot) {
  _player->Play("open");
  _player->Play("spin");
  ExpectError("no clip named 'shut'");
  EXPECT_FALSE(_player->Play("shut"));
  // 75 frames are 1.25 seconds, a quarter into the second loop, so the angle is 25. The height
  // keeps the pose that the replaced clip left.
  RunFrames(75);
  EXPECT_NEAR(_lid->Rotation(), 25, 0.01);
  EXPECT_EQ(_lid->AnchoredPosition().y, 10);
}

}  // namespace
}  // namespace tessaly::engine
