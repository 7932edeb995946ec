#include "support/ui/kit_test.h"

#include "engine/assets/resources.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/device/device.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "presentation/localization/providers/additional_text_file_provider.h"
#include "showcase/register_components.h"
#include "ui/register_components.h"

namespace tessaly::test {

void KitTest::SetUp() {
  PresentationTest::SetUp();
  ui::RegisterComponents(engine::TypeRegistry::Instance());
  // Some pages show the showcase's samples.
  showcase::RegisterComponents(engine::TypeRegistry::Instance());
  UseThemes();
  const auto words = std::make_shared<presentation::AdditionalLocalizationTextFileProvider>(
      "showcase", "kit", engine::Resources::Require<presentation::ILocalizationFiles>("showcase/kit/words"), 0,
      presentation::AdditionalLocalizationTextFileProvider::Origin::Application);
  words->Initialize(Localization().GetActual());
  Localization().TryAddAdditionalProvider(words);
}

void KitTest::ShowPage(const std::string& name) {
  // One unit to a point, as on the windows' root canvas, so that the controls have the sizes that they have in game.
  engine::Instantiate(engine::Resources::Require<engine::CanvasScaler>("showcase/kit/" + name))
      .SetReferenceResolution(engine::Device::Profile().points);
  RunFrames(2);
}

}  // namespace tessaly::test
