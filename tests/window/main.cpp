// The showcase in a real window, for scripts/check-window. It prints where its controls are, as fractions of the screen
// from the top-left corner, and then a line for each thing that happens to it.

#include <iostream>

#include "desktop/host.h"
#include "desktop/launch/command_line.h"
#include "desktop/launch/launch_error.h"
#include "engine/assets/resources.h"
#include "engine/canvas/screen_camera.h"
#include "engine/device/device.h"
#include "engine/register_components.h"
#include "engine/rendering/painter.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace tessaly::test {
namespace {

using namespace engine;

void Report(const std::string& line) {
  std::cout << line << std::endl;
}

Node& Locate(const std::string& path) {
  Node& node = *SceneRoot().Find("canvas/page/" + path);
  const Vec2 point = ScreenCamera::WorldToViewport(node.ToWorld(node.LocalRect().Center()));
  Report(node.Name() + " at " + std::to_string(point.x) + ' ' + std::to_string(1 - point.y));
  return node;
}

void WatchControls() {
  // Without them the scene is still, and is drawn only for a reason.
  SceneRoot().Find("canvas/page/sparkles")->SetActive(false);
  Locate("button").GetComponent<Button>()->Clicked.Subscribe([] { Report("clicked"); });
  Locate("scrolling/list").GetComponent<ScrollView>()->ValueChanged.Subscribe([](Vec2 position) {
    if (position.y < 0.9f) Report("scrolled");
  });
  System<Painter>().Drawn.Subscribe([](const DrawingPlan&) { Report("drawn"); });
}

void Run(int argc, char** argv) {
  desktop::Options options;
  desktop::CommandLine commandLine("tessaly-window-probe", "Reports what happens to the showcase in a real window.");
  options.AddDeviceTo(commandLine);
  options.AddTo(commandLine);
  if (!commandLine.Parse(argc, argv)) return;

  RegisterComponents(TypeRegistry::Instance());
  desktop::Host host("Window probe", options);
  Resources::Mount(Resources::kShowcaseBundle);
  System<Scenes>().Loaded.Subscribe([](const std::string&) { WatchControls(); });
  System<Scenes>().Load("Showcase");
  Device::ScreenChanged().Subscribe([] { Report("turned " + base::EnumName(Device::Orientation())); });
  Application::Current().ShuttingDown.Subscribe([] { Report("quit"); });
  host.Run();
}

}  // namespace
}  // namespace tessaly::test

int main(int argc, char** argv) {
  return tessaly::desktop::RunProgram("tessaly-window-probe", [&] { tessaly::test::Run(argc, argv); });
}
