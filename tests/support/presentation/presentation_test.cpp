/*
 * Prepares types and bundles in the constructor and leaves the texts until they are first asked
 * for, at the latest in `SetUp`.
 */
#include "support/presentation/presentation_test.h"

#include "engine/assets/resources.h"
#include "engine/scene/type_registry.h"
#include "presentation/register_components.h"

namespace tessaly::test {

PresentationTest::PresentationTest() {
  presentation::RegisterComponents(engine::TypeRegistry::Instance());
  engine::Resources::Mount();
  engine::Resources::Mount(engine::Resources::kShowcaseBundle);
}

void PresentationTest::StartTexts(std::shared_ptr<presentation::LocalizationController> controller) {
  // `emplace` drops any earlier texts before the new ones are bound.
  _texts.emplace(std::move(controller)).BindIn(Context());
}

Texts& PresentationTest::GetTexts() {
  // A controller given in a derived constructor is kept, since the default is made only when there
  // are no texts yet.
  if (!_texts) StartTexts(std::make_shared<presentation::LocalizationController>(MakeGameTextsProvider()));
  return *_texts;
}

}  // namespace tessaly::test
