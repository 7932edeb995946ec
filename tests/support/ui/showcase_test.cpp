/*
 * Drives the showcase's sample windows from a home window that is opened once and then reused.
 * Component types are registered in the constructor, before `Home` loads the catalog.
 */
#include "support/ui/showcase_test.h"

#include "engine/scene/type_registry.h"
#include "presentation/labels/localized_label_field.h"
#include "showcase/register_components.h"

namespace tessaly::test {

ShowcaseTest::ShowcaseTest() {
  showcase::RegisterComponents(engine::TypeRegistry::Instance());
}

showcase::SampleHome& ShowcaseTest::Home() {
  if (!_home) {
    AddCatalog("showcase/samples/catalog");
    _home = Windows().Open<showcase::SampleHome>();
    Settle();
  }
  return *_home;
}

void ShowcaseTest::OpenFromHome(const std::string& button) {
  Tap(*Home().GetNode().Find("content/body/column/" + button));
  Settle();
}

void ShowcaseTest::TapMeButton(const std::string& name) {
  Tap(MeButton(name));
}

engine::Node& ShowcaseTest::MeButton(const std::string& name) {
  for (const auto& control : FindNode("controls/list").Children()) {
    const auto title = control->GetComponentInChildren<presentation::LocalizedLabelField>();
    // Matched by the label's key, not its shown text, so the language does not matter: "rules"
    // finds "sample_rules". Controls without such a label are passed over.
    if (title && title->KeyProperty() == "sample_" + name) return *control;
  }
  throw base::ArgumentError("The Me window has no button " + name);
}

}  // namespace tessaly::test
