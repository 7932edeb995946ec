/*
 * Runs a table of rule flags against screen orientations through AppliesIn.
 */
#include <gtest/gtest.h>

#include "ui/screen/orientation.h"

namespace tessaly::ui {
namespace {

TEST(Orientation, ARuleAppliesInTheOrientationsOfItsFlags) {
  using enum ZorScreenOrientation;
  // Everything covers Portrait and Landscape but not a screen value of Nothing, so the last row is
  // false; a rule of Nothing applies in neither orientation.
  const struct {
    ZorScreenOrientation flags, screen;
    bool applies;
  } cases[] = {
      {Everything, Portrait, true}, {Everything, Landscape, true}, {Nothing, Portrait, false},
      {Nothing, Landscape, false},  {Portrait, Portrait, true},    {Portrait, Landscape, false},
      {Landscape, Landscape, true}, {Everything, Nothing, false},
  };
  for (const auto& [flags, screen, applies] : cases) {
    EXPECT_EQ(AppliesIn(flags, screen), applies) << base::EnumName(flags) << " " << base::EnumName(screen);
  }
}

}  // namespace
}  // namespace tessaly::ui
