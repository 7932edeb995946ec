/*
 * Makes the root node of a plug-in's screen from its template and fits its canvas to the device,
 * at once and again at each change of the screen.
 */
#include "desktop/plugins/screens/screen.h"

#include "engine/assets/resources.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/device/device.h"
#include "engine/scene/template.h"

namespace tessaly::desktop {

using namespace engine;

Node& CreateScreen(std::string_view name) {
  const auto original = Resources::Load<Node>("desktop/" + std::string(name));
  Node& screen = original ? Instantiate(*original) : Node::Create(std::string(name));
  screen.KeepAcrossScenes();
  if (const auto scaler = screen.GetComponent<CanvasScaler>()) {
    const auto fit = [scaler] {
      const DeviceProfile& device = Device::Profile();
      scaler->SetReferenceResolution(device.points);
      // Insets of 47 at the top and 34 at the bottom give the offsets 34 and -47: the lower edge
      // moves up and the upper edge down, hence the minus sign.
      if (const auto safe = scaler->GetNode().Find("safe"))
        safe->SetOffsets({0, device.bottomInset}, {0, -device.topInset});
    };
    fit();
    Device::ScreenChanged().Subscribe(scaler.Get(), fit);
  }
  return screen;
}

}  // namespace tessaly::desktop
