/*
 * Builds the event's square from real bundle settings and a scene written as JSON, then shows
 * chosen items in it. `BuildScene` fills the public members, and both `Configure` and `ShownIds`
 * use them unchecked, so it must run first. The items appear only through `Configure`, which takes
 * the opened ids.
 */
#include "support/preparation_event/preparation_scene_test.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/device/device.h"
#include "engine/scene/node.h"
#include "engine/scene/type_registry.h"
#include "preparation_event/register_components.h"
#include "preparation_event/ui/scene/event_preparation_field.h"
#include "preparation_event/ui/scene/event_preparation_item.h"
#include "support/engine/json_template.h"
#include "ui/windows/window_settings.h"

namespace tessaly::test {

using namespace preparation_event;

const std::vector<std::string> PreparationSceneTest::kStartIds = {"scaffold"};
const std::vector<std::string> PreparationSceneTest::kHalfIds = {
    "lanterns_left", "lanterns_right", "tree", "stage", "garland", "stall_bread", "stall_flowers", "crates"};
// Each list is a full state, not an addition to the one before: `crates` is among the half ids but
// not here, and `scaffold` is only in the first.
const std::vector<std::string> PreparationSceneTest::kFinishedIds = {
    "lanterns_left", "lanterns_right", "tree",    "stage",   "garland",      "stall_bread", "stall_flowers",
    "lamp_left",     "lamp_right",     "evening", "bunting", "stall_sweets", "fireworks"};

PreparationSceneTest::PreparationSceneTest() {
  // The scene's JSON names its components as text, so their types must be registered before it is
  // instantiated.
  RegisterComponents(engine::TypeRegistry::Instance());
}

void PreparationSceneTest::BuildScene(std::optional<engine::Vec2> size, bool withSides) {
  // A bundle that does not open leaves `field` null too, so the one check below covers both
  // failures.
  bundle =
      engine::Bundle::OpenFile(engine::Device::ContentFolder() / "server/events/packages/preparation_resources.bundle");
  field = bundle ? bundle->Load<EventPreparationFieldSettings>("field") : nullptr;
  if (!field) throw std::runtime_error("the event's Resources bundle has no field");

  engine::Node& window =
      engine::Instantiate(engine::Resources::Require<engine::Node>("ui/windows/window"), &Windows().GetNode());
  ui::SetTakesInput(window, true);
  // Both forms are complete JSON values, which is why "stretch" carries its own quotes. The text
  // goes through `fmt`, where a doubled brace stands for a single one.
  const std::string rect = size ? fmt::format(R"({{"size": [{}, {}]}})", size->x, size->y) : R"("stretch")";
  // The sides' inner edges meet the centre picture's, which the field places them by.
  engine::Node& scene = InstantiateJson(fmt::format(R"({{"name": "scene", "rect": {},
      "components": [{{"EventPreparationField": {{"rect": ".", "centerImage": "center", "leftSideImage": "left",
        "rightSideImage": "right", "centerRect": "center", "leftSideRect": "left", "rightSideRect": "right"}}}}],
      "children": [
        {{"name": "left", "rect": {{"pivot": [1, 0.5]}}, "components": ["Image"]}},
        {{"name": "right", "rect": {{"pivot": [0, 0.5]}}, "components": ["Image"]}},
        {{"name": "center", "components": ["Image"], "children": [{{"name": "items", "rect": "stretch",
          "components": [{{"EventPreparationItemsContainer": {{"field": "../..", "itemTemplate": "template"}}}}]}}]}},
        {{"name": "template", "active": false, "components": [{{"EventPreparationItem": {{"image": "picture",
          "imageRect": "picture"}}}}], "children": [{{"name": "picture", "components": ["Image"]}}]}}]}})",
                                                    rect),
                                        window);
  // These are plain pointers into the scene: they do not keep it alive, and another `BuildScene`
  // points them at the new one.
  sceneField = scene.GetComponent<EventPreparationField>().Get();
  container = scene.Find("center/items")->GetComponent<EventPreparationItemsContainer>().Get();
  base::Ref<EventPreparationFieldTabletSettings> sides;
  // Without sides the reference stays empty, and `Init` gets null for both pictures.
  if (withSides) sides = bundle->Load<EventPreparationFieldTabletSettings>("EventPreparationFieldTabletSettings");
  sceneField->Init(field->Background(), sides ? sides->LeftSide() : nullptr, sides ? sides->RightSide() : nullptr,
                   field->LandscapeSize());
}

void PreparationSceneTest::Configure(const Ids& ids) {
  const EventPreparationItemsSettings& items = *field->ItemsSettings();
  // Settings without lighting pass an empty list.
  container->Configure(*items.Items(), items.Lighting().value_or(LightingSettingsList()), {}, ids);
}

std::vector<std::string> PreparationSceneTest::ShownIds() const {
  std::vector<std::string> ids;
  for (const auto& item : container->Items()) {
    // Asks for the item's own flag, whatever the state of its parents.
    if (item->GetNode().IsActive()) ids.push_back(item->Settings().Id());
  }
  return ids;
}

}  // namespace tessaly::test
