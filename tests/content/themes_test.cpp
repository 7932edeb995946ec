/*
 * Builds theme fragments and checks how colour keys resolve across files and which errors stop the
 * build. Both tests go through the same generator step, and the first reads the resolved colour
 * back from the description.
 */
#include "content/themes/themes.h"

#include <gmock/gmock.h>

#include "engine/math/color.h"
#include "support/content/content_test.h"

namespace tessaly::content {
namespace {

using ThemeFragments = test::ContentTest;

const ExtraSteps kSteps{.generators = {BuildThemes}};

TEST_F(ThemeFragments, AColourMayBeNamedAfterOneOfAnotherFile) {
  ASSERT_THAT(Build({{"a/theme/one.yaml", "colors: {dim: {from: ink, alpha: 0.5}}"},
                     {"b/theme/two.yaml", "colors: {ink: '#FF0000'}"}},
                    kSteps),
              testing::IsEmpty());
  const base::Value entry = Description("a/theme/one").At("fields").At("colors").AsList().front();
  // The red of ink, #FF0000, comes from the other file and takes the alpha given beside the
  // reference, hence 1, 0, 0 and 0.5.
  EXPECT_EQ(base::FromValue<engine::Color>(entry.At("value")), (engine::Color{1, 0, 0, 0.5f}));
}

TEST_F(ThemeFragments, BadKeysStopTheBuildAtTheirLine) {
  EXPECT_THAT(
      Build({{"a/theme/one.yaml", "colors:\n  ink: nothing\n  loop: loop\nstates: {snow: true}"},
             {"b/theme/two.yaml", "colors: {ink: '#FF0000'}"}},
            kSteps),
      testing::IsSupersetOf({"a/theme/one.yaml:2: error: unknown theme colour key 'nothing'",
                             "a/theme/one.yaml:3: error: the theme colour 'loop' is defined by itself",
                             "b/theme/two.yaml:1: error: another file has the theme colour key 'ink' already"}));
  // Here snow exists as a state but not as a colour, and ElementsAre demands that this be the sole
  // error.
  EXPECT_THAT(Build({{"a/screen.yaml", "components:\n  - ThemedColorCommon: {key: snow}"},
                     {"a/theme/one.yaml", "states: {snow: true}"}},
                    kSteps),
              testing::ElementsAre("a/screen.yaml:2: error: unknown theme colour key 'snow'"));
}

}  // namespace
}  // namespace tessaly::content
