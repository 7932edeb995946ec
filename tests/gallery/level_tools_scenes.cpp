/*
 * Pictures the level generator, editor and pattern tools, worked through clicks and filled fields.
 * Snaps along the way keep the earlier states, and the closing picture shows the last.
 */
#include "gallery/gallery.h"
#include "support/engine/stage.h"
#include "support/level_tools/level_tools_test.h"

namespace tessaly::test {
namespace {

/// The tools have one screen of their own, whichever device is asked for, and their pictures are named after it.
class ToolScene : public LevelToolsTest {
 public:
  void SetUp() override {
    LevelToolsTest::SetUp();
    // The stage is read whenever a picture is saved, so setting it here, before the body runs,
    // reaches all of the scene's pictures.
    CurrentStage().device = "desktop";
  }
};

GALLERY_SCENE(ToolScene, level_generator) {
  Open("LevelGenerator");
  gallery::Snap("empty");
  Fill("generate/total/field", "6");
  Click("generate/batch");
  RunUntil([] { return TextOf("presets/scroll/text").starts_with("Presets: 6"); }, 60);
  RunSeconds(0.5);
}

GALLERY_SCENE(ToolScene, level_generator_reveal) {
  // Announced before the click that provokes it: "many" is no number for the total.
  ExpectError("whole number");
  Open("LevelGenerator");
  Fill("generate/total/field", "many");
  Click("generate/batch");
  Click("generate/hidden");
  Click("reveal/add");
  // Both rounds fill the same two fields, so each is confirmed before the next overwrites them.
  for (const auto& [words, letters] : {std::pair("3000", "5"), std::pair("2400", "3")}) {
    Fill("new_words", words);
    Fill("new_letters", letters);
    Click("reveal/confirm");
  }
  RunSeconds(0.5);
}

GALLERY_SCENE(ToolScene, level_editor) {
  Open("LevelEditor");
  Click("rules/export");
  Click("rules/size/field");
  RunSeconds(0.5);
  gallery::Snap("empty");
  Click("option 4");
  LoadIntoEditor("jewelrastinodcupmaghbetoxyrisvankfle,8|15|20|27,1|4|7|10,45,3,1");
  Tap(FindNode("grid").Child(15));
  RunSeconds(0.5);
  gallery::Snap("tile");
  Click("submit");
  Click("rules/export");
  RunSeconds(0.5);
  gallery::Snap("export");
  Click("copy");
  RunSeconds(0.5);
}

GALLERY_SCENE(ToolScene, level_patterns) {
  Open("LevelPatterns");
  gallery::Snap("idle");
  Click("generate");
  RunSeconds(5);
}

}  // namespace
}  // namespace tessaly::test
