/*
 * Checks the life of an award's picture: download, storage on disk, sharing among its users, and
 * unloading after the last release. Ask gathers sprites and failures in the fixture, and Settle or
 * RunUntil lets the callbacks run. What Ask receives stays in use until the test releases it. A
 * new Launch starts the download count afresh but keeps the files, which is how a test tells a
 * stored picture from a fetched one.
 */
#include <set>

#include "awards/pictures/sprite_extensions.h"
#include "base/files.h"
#include "engine/assets/bundle_format.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/texture.h"
#include "support/awards/awards_test.h"

namespace tessaly::test {
namespace {

using namespace awards;
using engine::Sprite;
using enum AwardResourceType;

class AwardsPictures : public AwardsTest {
 protected:
  void SetUp() override {
    AwardsTest::SetUp();
    Launch();
  }

  void Ask(std::uint32_t id, AwardResourceType type = Thumbnail) {
    Manager().ProvideSprite(
        id, type, [this](base::Ref<Sprite> sprite) { _sprites.push_back(sprite); }, [this] { ++_failures; });
  }
  int Downloads() { return Awards.backend.CountCalls("/awards-catalog/cdn/"); }

  std::vector<base::Ref<Sprite>> _sprites;
  int _failures = 0;
};

TEST_F(AwardsPictures, EveryAwardHasItsTwoPictures) {
  std::set<std::string> paths;
  for (const auto& [id, entry] : Manager().AwardsMetaManager().CachedAwards()) {
    // Several awards share a path, for example cups of the same month in different years, so each
    // path is tried once.
    if (!paths.insert(entry->res).second) continue;
    Ask(id, Thumbnail);
    // Waiting for one picture before asking for the next fixes the order: index 0 is the
    // thumbnail, index 1 the fullscreen picture.
    RunUntil([&] { return _sprites.size() == 1; });
    Ask(id, Fullscreen);
    RunUntil([&] { return _sprites.size() == 2; });
    EXPECT_NEAR(_sprites[0]->NativeSize().x, entry->meta->type == "dc" ? 112 : 77, 0.1) << entry->res;
    EXPECT_GT(_sprites[1]->NativeSize().x, 2 * _sprites[0]->NativeSize().x) << entry->res;
    // Taking the vector empties it for the next path. Otherwise the wait for a size of 1 could not
    // succeed.
    for (const auto& sprite : std::exchange(_sprites, {})) Manager().ReleaseSprite(sprite);
  }
  EXPECT_EQ(paths.size(), 12u + 12u);
}

TEST_F(AwardsPictures, OneDownloadIsSharedUntilItsLastUserGivesItBack) {
  Manager().CacheSprite(202403, Thumbnail);
  Ask(202403);
  // A different award with the same picture as 202403. The prefetch and both requests share one
  // download, and the later request finds the picture loaded.
  Ask(202503);
  Settle();
  Ask(202403);
  ASSERT_THAT(_sprites, testing::SizeIs(3));
  EXPECT_THAT(_sprites, testing::Each(_sprites[0]));
  EXPECT_EQ(Downloads(), 1);

  const base::Ref<engine::Texture> texture = _sprites[0]->GetTexture();
  // A sprite that the manager did not hand out: releasing it must leave it alive.
  const auto stranger = ToSprite({}, false, 100);
  Manager().ReleaseSprite(stranger);
  for (const auto& sprite : _sprites) {
    // Each user counts once, so the sprite has to survive the first two releases and go with the
    // third, taking its texture along.
    EXPECT_TRUE(sprite);
    Manager().ReleaseSprite(sprite);
  }
  EXPECT_FALSE(_sprites[0]);
  EXPECT_FALSE(texture);
  EXPECT_TRUE(stranger);
}

TEST_F(AwardsPictures, APrefetchedPictureServesTheNextRunWithoutADownload) {
  Manager().CacheSprite(2003, Fullscreen);
  Settle();
  // Prefetching puts the picture on disk and keeps nothing in memory.
  EXPECT_EQ(Manager().Pictures().LoadedCount(), 0u);
  Launch();
  Ask(2003, Fullscreen);
  Settle();
  EXPECT_EQ(_sprites.size(), 1u);
  EXPECT_EQ(Downloads(), 0);
}

TEST_F(AwardsPictures, ACallbackMayGiveThePictureBackOrAskAgain) {
  Manager().ProvideSprite(1001, Thumbnail, [&](base::Ref<Sprite> sprite) { Manager().ReleaseSprite(sprite); });
  Settle();
  EXPECT_EQ(Manager().Pictures().LoadedCount(), 0u);

  // The outer callback records nothing, so the one sprite counted below comes from the request
  // made inside it.
  Manager().ProvideSprite(1002, Thumbnail, [&](base::Ref<Sprite>) { Ask(1002); });
  Settle();
  EXPECT_EQ(_sprites.size(), 1u);

  Awards.backend.SetDown(true);
  Manager().ProvideSprite(1003, Thumbnail, {}, [&] {
    // The backend is back before the failure callback asks again, so a failed load must not block
    // a new attempt for the same picture.
    Awards.backend.SetDown(false);
    Ask(1003);
  });
  Settle();
  EXPECT_EQ(_sprites.size(), 2u);
}

TEST_F(AwardsPictures, AFailureIsAnnouncedBeforeTheCallbackWithoutASprite) {
  Awards.GrantMedal(1001);
  std::vector<std::string> order;
  Manager().AwardLoadFail.Subscribe(
      [&](AwardType type, std::uint32_t id) { order.push_back(base::EnumName(type) + " " + std::to_string(id)); });
  SetOnline(false);
  Manager().GetAwardSpriteAsync(Data().EventModels.at(0), Thumbnail, [&](const auto&, base::Ref<Sprite> sprite) {
    order.push_back(sprite ? "sprite" : "none");
  });
  Ask(77);
  Settle();
  // The load of 1001 is announced first and then reaches its callback without a sprite. 77 is not
  // in the catalog, so it fails through its own callback and is not announced.
  EXPECT_THAT(order, testing::ElementsAre("Event 1001", "none"));
  EXPECT_EQ(_failures, 1);
}

TEST_F(AwardsPictures, ABundleMustHoldOneSpriteAndNothingElse) {
  const engine::BundleEntry texts[] = {{"a", engine::AssetKind::Text, "a"}, {"b", engine::AssetKind::Text, "b"}};
  const base::Path folder = Awards.backend.DataFolder() / "awards";
  base::ReplaceFile(folder / "cup_01_thumbnail", engine::WriteBundle(texts));
  base::ReplaceFile(folder / "cup_02_thumbnail", engine::WriteBundle(std::span(texts).first(1)));
  Launch();
  for (int round = 0; round < 2; ++round) {
    // The first two ids share cup_01 and the third uses cup_02. Three requests in two rounds make
    // six failures. cup_01 is downloaded once and cup_02 in each round, which makes three
    // downloads.
    for (const std::uint32_t id : {202401, 202501, 202402}) Ask(id);
    Settle();
  }
  EXPECT_EQ(_failures, 6);
  EXPECT_EQ(Downloads(), 3) << "The one whose asset is no sprite is fetched again";
}

TEST_F(AwardsPictures, APictureFoundDamagedWhileDecodingIsFetchedAgain) {
  const std::string png(base::AsText(engine::Picture::Filled(32, 32, {1, 2, 3, 4}).EncodePng()));
  const engine::BundleEntry entries[] = {
      {".picture", engine::AssetKind::Texture, std::string_view(png).substr(0, png.size() / 2)},
      {"cup", engine::AssetKind::Sprite, R"({"texture": ".picture", "rect": [0,0,1,1], "border": 0, "density": 1})"},
  };
  base::ReplaceFile(Awards.backend.DataFolder() / "awards" / "cup_01_thumbnail", engine::WriteBundle(entries));
  Launch();
  for (int round = 0; round < 2; ++round) {
    Ask(202401);
    Settle();
  }
  EXPECT_THAT(_sprites, testing::IsEmpty());
  EXPECT_EQ(_failures, 2);
  EXPECT_EQ(Downloads(), 2);
}

}  // namespace
}  // namespace tessaly::test
