/*
 * Checks assets that hold one value for a phone and two for a tablet, upright and sideways, and
 * the component that applies such an asset to a layout element. Tests choose the device, turn it
 * and read the value or the element's width. The device has to be chosen before the component's
 * node is switched on, since that is when an automatic component first applies its values. Reading
 * from JSON and applying default settings are tested on the assets directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "base/json.h"
#include "base/strict_read.h"
#include "daily_challenge/screens/serialized_values.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/node.h"
#include "support/daily_challenge/daily_challenge_test.h"

namespace tessaly::daily_challenge {
namespace {

using engine::ScreenOrientation;

ui::LayoutElementSettings Width(float preferred) {
  ui::LayoutElementSettings settings;
  settings.preferredWidth = preferred;
  return settings;
}

class SerializedValuesTest : public test::DailyChallengeTest {
 protected:
  /// A layout element with the module's component, inside the windows manager whose turns it follows, made inactive
  /// so that the fields are set before it is created.
  SerializedLayoutElementComponent& SizedNode(bool manualApply) {
    auto settings = engine::CreateAsset<SerializedLayoutElementSettings>();
    settings->SetValues(Width(100), Width(200), Width(300));
    engine::Node& node = engine::Node::Create("sized", &Windows().GetNode());
    node.SetActive(false);
    element = &node.AddComponent<engine::LayoutElement>();
    // A width found in none of the three variants, so a test can tell whether the component has
    // applied anything yet.
    element->SetPreferredWidth(7);
    auto& component = node.AddComponent<SerializedLayoutElementComponent>();
    component.Value = settings;
    component.ManualApply = manualApply;
    node.SetActive(true);
    return component;
  }

  base::Ref<engine::LayoutElement> element;
};

TEST_F(SerializedValuesTest, APhoneReadsItsOwnValueHoweverItIsHeld) {
  auto value = engine::CreateAsset<SerializedFloat>();
  value->SetValues(1, 2, 3);
  EXPECT_EQ(value->Value(), 1);
  // A phone on its side keeps the value 1; the 3 is for a tablet held that way.
  engine::Device::Rotate(ScreenOrientation::Landscape);
  EXPECT_EQ(value->Value(), 1);
  // The orientation belongs to the device and not to this test's objects, so it is turned back at
  // the end.
  engine::Device::Rotate(ScreenOrientation::Portrait);
}

TEST_F(SerializedValuesTest, ATabletTurnedSidewaysReadsItsLandscapeValueAndTheComponentFollows) {
  UseTablet();
  SerializedLayoutElementComponent& component = SizedNode(false);
  // Applied already on activation: the tablet is upright, so the 7 has given way to 200 without a
  // call to Apply.
  EXPECT_EQ(element->PreferredWidth(), 200);
  EXPECT_EQ(component.LayoutElement().Get(), element.Get());
  Rotate(ScreenOrientation::Landscape);
  EXPECT_EQ(element->PreferredWidth(), 300);
  Rotate(ScreenOrientation::Portrait);
  EXPECT_EQ(element->PreferredWidth(), 200);
}

TEST_F(SerializedValuesTest, AManualComponentChangesNothingUntilItIsApplied) {
  UseTablet();
  SerializedLayoutElementComponent& component = SizedNode(true);
  Rotate(ScreenOrientation::Landscape);
  EXPECT_EQ(element->PreferredWidth(), 7);
  // The component has not even looked up its layout element before the first Apply.
  EXPECT_FALSE(component.LayoutElement());
  component.Apply();
  EXPECT_EQ(element->PreferredWidth(), 300);
  Rotate(ScreenOrientation::Portrait);
  // One Apply is enough: from then on the component follows the turns by itself, as an automatic
  // one does.
  EXPECT_EQ(element->PreferredWidth(), 200);
}

TEST_F(SerializedValuesTest, AnAssetThatLeavesOutAVariantDoesNotRead) {
  const auto read = [](std::string_view json) {
    auto value = engine::CreateAsset<SerializedFloat>();
    // As the asset store reads them.
    base::StrictContext context;
    // The strict context makes a missing field an error. With an ordinary default, a forgotten
    // tablet variant would go unnoticed until someone turned a tablet.
    base::FromValue(base::ParseJson(json), *value, context);
    return value;
  };
  EXPECT_THROW(read(R"({"phoneValue": 1, "tabletPortraitValue": 2})"), base::ValueError);
  UseTablet();
  Rotate(ScreenOrientation::Landscape);
  EXPECT_EQ(read(R"({"phoneValue": 1, "tabletPortraitValue": 2, "tabletLandscapeValue": 3})")->Value(), 3);
  Rotate(ScreenOrientation::Portrait);
}

TEST_F(SerializedValuesTest, SettingsLeftAtTheirDefaultsUnsetEverySize) {
  auto settings = engine::CreateAsset<SerializedLayoutElementSettings>();
  engine::Node& node = engine::Node::Create("unset", &Windows().GetNode());
  auto& target = node.AddComponent<engine::LayoutElement>();
  // Starts from values that differ from the unset ones, so the checks prove that applying
  // overwrites them: sizes go to -1, which means unset, and the priority to 0.
  target.SetMinHeight(5);
  target.SetLayoutPriority(3);
  settings->Apply(target);
  EXPECT_EQ(target.MinHeight(), -1);
  EXPECT_EQ(target.PreferredWidth(), -1);
  EXPECT_EQ(target.FlexibleHeight(), -1);
  EXPECT_EQ(target.LayoutPriority(), 0);
}

}  // namespace
}  // namespace tessaly::daily_challenge
