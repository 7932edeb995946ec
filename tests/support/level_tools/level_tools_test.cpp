/*
 * Prepares the designer's tools for a test and works them through their widgets, which are found
 * by path. `SetUp` registers the component types and sets the screen, `Open` loads a scene, and
 * the other methods act on whatever that scene shows.
 */
#include "support/level_tools/level_tools_test.h"

#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_registry.h"
#include "engine/text/label.h"
#include "engine/widgets/text_input.h"
#include "game/register_components.h"
#include "level_tools/register_components.h"
#include "level_tools/tool_screen.h"
#include "support/presentation/themes.h"
#include "ui/register_components.h"

namespace tessaly::test {

void LevelToolsTest::SetUp() {
  PresentationTest::SetUp();
  engine::TypeRegistry& types = engine::TypeRegistry::Instance();
  game::RegisterComponents(types);
  ui::RegisterComponents(types);
  level_tools::RegisterComponents(types);
  // Set after the base class's `SetUp`, so that the tools' screen replaces the device staged
  // there.
  engine::Device::SetProfile(level_tools::ToolScreen());
  UseThemes();
}

void LevelToolsTest::Open(const std::string& scene) {
  engine::System<engine::Scenes>().Load(scene);
  RunFrames(2);
}

// Sets the text on the widget directly, without key presses; the frame gives the scene a chance to
// react to it.
void LevelToolsTest::Fill(std::string_view path, std::string text) {
  FindComponent<engine::TextInput>(path).SetText(std::move(text));
  RunFrames();
}

// The list has to be open before an entry can be tapped. Option 2 is the node "option 2".
void LevelToolsTest::Choose(std::string_view dropdownPath, int option) {
  Click(dropdownPath);
  Click("option " + std::to_string(option));
}

const std::string& LevelToolsTest::TextOf(std::string_view labelPath) {
  return FindComponent<engine::Label>(labelPath).Text();
}

void LevelToolsTest::LoadIntoEditor(std::string line) {
  Click("rules/load");
  Fill("dialogs/load/line", std::move(line));
  Click("dialogs/load/confirm");
}

}  // namespace tessaly::test
