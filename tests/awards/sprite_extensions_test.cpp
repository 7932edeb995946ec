/*
 * Checks that the bytes of a PVR file become a sprite of the expected size, and that losing the
 * last byte gives no sprite at all.
 */
#include "awards/pictures/sprite_extensions.h"

#include "engine/drawing/sprite.h"
#include "support/core/pvr_file.h"
#include "support/engine/engine_test.h"

namespace tessaly::test {
namespace {

using AwardSprites = EngineTest;

TEST_F(AwardSprites, APvrFileGivesASpriteAndACutOneGivesNone) {
  base::Bytes file = PvrFile().Bytes();
  EXPECT_EQ(awards::ToSprite(file, true, 200)->NativeSize(), engine::Vec2(4, 2));
  file.pop_back();
  EXPECT_FALSE(awards::ToSprite(file, true, 200));
}

}  // namespace
}  // namespace tessaly::test
