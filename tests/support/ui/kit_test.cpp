#include "support/ui/kit_test.h"

#include "core/screen/screen_utils.h"
#include "engine/assets/resources.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/scene/template.h"
#include "engine/scene/type_registry.h"
#include "presentation/localization/providers/additional_text_file_provider.h"
#include "ui/register_components.h"

namespace tessaly::test {

void KitTest::SetUp() {
  PresentationTest::SetUp();
  ui::RegisterComponents(engine::TypeRegistry::Instance());
  UseThemes();
  const auto words = std::make_shared<presentation::AdditionalLocalizationTextFileProvider>(
      "showcase", "kit", engine::Resources::Require<presentation::ILocalizationFiles>("showcase/kit/words"), 0);
  words->Initialize(Localization().GetActual());
  Localization().TryAddAdditionalProvider(words);
}

void KitTest::ShowPage(const std::string& name) {
  using core::ScreenUtils;
  engine::Instantiate(engine::Resources::Require<engine::CanvasScaler>("showcase/kit/" + name))
      .SetReferenceResolution(ScreenUtils::IsTablet() ? ScreenUtils::TabletReferenceResolution
                                                      : ScreenUtils::PhoneReferenceResolution);
  RunFrames(2);
}

}  // namespace tessaly::test
