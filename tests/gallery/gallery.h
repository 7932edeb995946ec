#pragma once

#include <string>
#include <string_view>

#include "support/engine/engine_test.h"

/// A picture in the gallery. The body is a method of `Fixture`, any `EngineTest`, and sets the screen up as a test
/// would; the picture is taken one frame after it returns. The device and language are the ones asked for.
///
///     GALLERY_SCENE(WindowsTest, settings_dark) {
///       Tap(FindNode("menu/settings"));
///       RunSeconds(1);
///     }
#define GALLERY_SCENE(Fixture, name)                                                            \
  class name##_scene final : public Fixture {                                                   \
    void TestBody() override {                                                                  \
      ::tessaly::gallery::Shoot(*this, [this] { SetScene(); });                                 \
    }                                                                                           \
    void SetScene();                                                                            \
  };                                                                                            \
  const bool name##_is_listed =                                                                 \
      ::tessaly::gallery::AddScene(#name, []() -> testing::Test* { return new name##_scene; }); \
  void name##_scene::SetScene()

namespace tessaly::gallery {

/// Saves the screen as it is now as a further picture, whose name is the scene's with "_" and `suffix` added.
void Snap(std::string_view suffix);

/// Runs the application on, and saves `count` small frames, `seconds` apart and the first of them now, as one picture
/// with the suffix.
void SnapStrip(test::EngineTest& test, int count, double seconds, std::string_view suffix = "strip");

// For the macro.
using SceneFactory = testing::Test* (*)();
bool AddScene(std::string name, SceneFactory make);
void Shoot(test::EngineTest& test, const std::function<void()>& setScene);

/// The program: `--list`, or `DIR NAME DEVICE LANGUAGE` for one picture.
int Run(int argc, char** argv);

}  // namespace tessaly::gallery
