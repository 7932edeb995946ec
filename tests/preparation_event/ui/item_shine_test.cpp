#include "preparation_event/ui/scene/item_shine.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/type_registry.h"
#include "preparation_event/register_components.h"
#include "support/engine/json_template.h"
#include "support/ui/ui_test.h"

namespace tessaly::preparation_event {
namespace {

class ItemShine : public test::UiTest {
 protected:
  ItemShine() { RegisterComponents(engine::TypeRegistry::Instance()); }
};

TEST_F(ItemShine, FadesInThenPulsesAndRestartsFromNothingWhenShownAgain) {
  engine::Node& node = test::InstantiateJson(R"({"components": [{"EventPreparationItemShine": {"image": ".",
      "pulsationDuration": 0.5, "pulsationAlpha": 0.4}}, "Image"]})",
                                             ShowOnBlankWindow("ui/card"));
  engine::Image& image = *node.GetComponent<engine::Image>();
  EXPECT_EQ(image.GetColor().a, 0);
  RunSeconds(0.2);
  EXPECT_GT(image.GetColor().a, 0.3f);
  EXPECT_LT(image.GetColor().a, 0.95f);
  // In at 0.4 s, then down to 0.4 and back up, half a second each way.
  RunSeconds(0.7);
  EXPECT_NEAR(image.GetColor().a, 0.4, 0.05);
  RunSeconds(0.5);
  EXPECT_NEAR(image.GetColor().a, 1, 0.05);

  // Hidden, it stops where it was; shown again, it starts from 0.
  RunSeconds(0.2);
  node.SetActive(false);
  const float stopped = image.GetColor().a;
  RunSeconds(0.3);
  EXPECT_EQ(image.GetColor().a, stopped);
  node.SetActive(true);
  EXPECT_EQ(image.GetColor().a, 0);
}

}  // namespace
}  // namespace tessaly::preparation_event
