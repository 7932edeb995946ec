/*
 * Builds pictures, sounds, fonts and plain files, then opens the resulting bundles with the
 * engine's own loader and looks at what arrives. The Svg helper makes the sources and keeps their
 * line layout fixed, because some tests expect an error at a given line. Pictures that share an
 * atlas page show it by returning the same texture, and ExpectPages builds on that. The packing is
 * also tested alone, without a build, and the last test covers repeated builds, the cache and the
 * clearing of old output.
 */
#include <gmock/gmock.h>

#include "content/pictures/atlas.h"
#include "engine/assets/bundle.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/texture.h"
#include "engine/scene/application.h"
#include "engine/scene/clock.h"
#include "engine/text/font.h"
#include "support/content/content_test.h"

namespace tessaly::content {
namespace {

using engine::Sprite;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

std::string Svg(const std::string& metadata, const std::string& body, const std::string& width = "10") {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" height="10" width=")" + width + "\">\n<metadata>" + metadata +
         "</metadata>\n" + body + "</svg>";
}

const std::string kTopHalf = R"(<rect width="100%" height="5"/>)";
const std::string kTopLeft = R"(<rect width="5" height="5"/>)";
// The second note starts at 0.15 and lasts 0.1, so the sound is 0.25 long.
const std::string kBeep = "notes: [{pitch: 440, length: 0.1}, {wave: noise, pitch: 900, at: 0.15, length: 0.1}]";

class MediaTest : public test::ContentTest {
 protected:
  std::shared_ptr<engine::Bundle> Open(const std::string& path = "builtin.bundle") {
    // Made on first use and kept by the fixture, so it outlives the bundles that a test opens and
    // a second call does not create another.
    if (!_application) _application.emplace(std::make_unique<engine::SystemClock>());
    return engine::Bundle::OpenFile(Output(path));
  }

  /// At a pixel from the sprite's bottom left.
  static float Alpha(const Sprite& sprite, float x, float y) {
    const auto& texture = sprite.GetTexture();
    // The added half aims at the middle of a pixel, where sampling does not mix in its neighbours.
    // Dividing by the texture's size turns pixels into the 0 to 1 range that AlphaAt takes.
    return texture->AlphaAt((sprite.Region().Min() + engine::Vec2{x + 0.5f, y + 0.5f}) / texture->Size());
  }

  /// Each group's pictures share a page, and no two groups do.
  static void ExpectPages(engine::Bundle& bundle, const std::vector<std::vector<std::string>>& groups) {
    const auto textureOf = [&](const std::string& name) { return bundle.Load<Sprite>(name)->GetTexture(); };
    for (std::size_t group = 0; group < groups.size(); ++group) {
      for (const std::string& name : groups[group]) EXPECT_EQ(textureOf(name), textureOf(groups[group][0])) << name;
      // Comparing first members is enough, as the loop above ties the rest of each group to its
      // first.
      for (std::size_t other = 0; other < group; ++other)
        EXPECT_NE(textureOf(groups[group][0]), textureOf(groups[other][0])) << groups[group][0];
    }
  }

 private:
  std::optional<engine::Application> _application;
};

TEST_F(MediaTest, SmallPicturesShareAPageAndKeepTheirEdges) {
  // The bar has two variants of two frames each, so it yields four sprites, named by variant and
  // then frame number.
  ASSERT_THAT(Build({{"ui/pill.svg", Svg("border: {left: 2, top: 4}", kTopHalf)},
                     {"ui/bar.svg", Svg("{variants: {a: {w: 4}, b: {w: 8}}, frames: 2}", kTopLeft, "$(w + 2 * t)")},
                     {"ui/wide.svg", Svg("", kTopHalf, "200")}}),
              IsEmpty());
  const auto bundle = Open();
  EXPECT_THAT(bundle->AssetNames(),
              ElementsAre("ui/bar_a_00", "ui/bar_a_01", "ui/bar_b_00", "ui/bar_b_01", "ui/pill", "ui/wide"));
  const auto pill = bundle->Load<Sprite>("ui/pill");
  const auto bar = bundle->Load<Sprite>("ui/bar_b_01");
  // Bundle pictures are drawn at three pixels a unit: width 10 gives 30, and the borders 2 and 4
  // give 6 and 12.
  EXPECT_EQ(pill->Region().width, 30);
  EXPECT_EQ(pill->Border(), (engine::Insets{.left = 6, .top = 12}));
  // In the second of two frames t is 0.5, so variant b is 8 + 2 * 0.5 = 9 units wide. NativeSize
  // is in units, not pixels.
  EXPECT_FLOAT_EQ(bar->NativeSize().x, 9);
  EXPECT_EQ(pill->GetTexture(), bar->GetTexture());
  // A texture exactly as wide as the picture, 600 pixels, shows that it got one to itself.
  EXPECT_EQ(bundle->Load<engine::Texture>("ui/wide")->Width(), 600);

  // The pill is 30 pixels high with its upper half filled, so row 14 from the bottom is still
  // clear and row 15 is solid.
  EXPECT_EQ(Alpha(*pill, 0, 14), 0);
  EXPECT_EQ(Alpha(*pill, 0, 15), 1);
  // Four pixels outside the sprite its edge colour is still there. This margin keeps filtering at
  // the border from picking up empty space or a neighbour; 33 is the last pixel, 29, plus 4.
  EXPECT_EQ(Alpha(*pill, -4, 33), 1);
  EXPECT_EQ(Alpha(*pill, 33, 33), 1);
  // The bar is 27 pixels wide but filled only up to 15, so its last column must be clear, even in
  // the top row.
  EXPECT_EQ(Alpha(*bar, 26, 29), 0);
}

TEST(AtlasTest, PicturesNeverOverlapOrLeaveTheirPage) {
  std::vector<Drawing> drawings;
  // Yields scattered but repeatable sizes from 1 to 512; for i = 6 the width is 1 + 582 % 512 =
  // 71.
  for (int i = 0; i < 150; ++i) drawings.push_back({.width = 1 + i * 97 % 512, .height = 1 + i * 211 % 512});
  std::vector<const Drawing*> all;
  // The pointers are taken only once the vector is complete, since growing it would move the
  // drawings.
  for (const Drawing& drawing : drawings) all.push_back(&drawing);

  std::size_t placed = 0;
  for (const AtlasPage& page : PackAtlas(all)) {
    EXPECT_LE(std::max(page.width, page.height), 2048);
    std::vector<engine::Rect> cells;
    for (const auto& [drawing, column, row] : page.slots) {
      // A slot gives the corner of the drawing itself. The cell adds the margin of 4 on each side,
      // hence 8 in width and height, so margins may not overlap or leave the page either.
      const engine::Rect cell{column - 4.0f, row - 4.0f, drawing->width + 8.0f, drawing->height + 8.0f};
      EXPECT_TRUE(cell.x >= 0 && cell.y >= 0 && cell.Max().x <= page.width && cell.Max().y <= page.height);
      EXPECT_TRUE(std::ranges::none_of(cells, [&](const engine::Rect& other) { return other.Overlaps(cell); }));
      cells.push_back(cell);
    }
    placed += cells.size();
  }
  // A drawing that was dropped would lower this count.
  EXPECT_EQ(placed, drawings.size());
}

TEST_F(MediaTest, APageHoldsThePicturesOfOneFolderOfItsBundle) {
  ASSERT_THAT(Build({{"ui/a.svg", Svg("", kTopHalf)},
                     {"ui/deep/b.svg", Svg("", kTopHalf)},
                     {"server/event.bundle/widget/gift.svg", Svg("", kTopHalf)},
                     {"server/event.bundle/scene/tree.svg", Svg("", kTopHalf)},
                     {"server/event.bundle/scene/deep/bush.svg", Svg("", kTopHalf)},
                     {"server/event.bundle/back.svg", Svg("", kTopHalf)},
                     {"server/event.bundle/front.svg", Svg("", kTopHalf)}}),
              IsEmpty());
  ExpectPages(*Open(), {{"ui/a", "ui/deep/b"}});
  // Folders are counted from the bundle's root: scene/deep joins scene, and files directly in the
  // root form a group of their own.
  ExpectPages(*Open("server/event.bundle"), {{"scene/tree", "scene/deep/bush"}, {"back", "front"}, {"widget/gift"}});
}

TEST_F(MediaTest, WhiteGreyAndColouredPicturesOfAFolderKeepToPagesOfTheirOwn) {
  const auto filled = [](const std::string& colour) {
    return Svg("", R"(<rect width="100%" height="5" fill=")" + colour + "\"/>");
  };
  ASSERT_THAT(Build({{"ui/glow.svg", filled("white")},
                     {"ui/shadow.svg", filled("white")},
                     {"ui/flag.svg", filled("#777")},
                     {"ui/pole.svg", filled("black")},
                     {"ui/tile.svg", filled("#3080e0")},
                     {"ui/badge.svg", filled("red")}}),
              IsEmpty());
  // Black counts as grey, and two different colours may share a page.
  ExpectPages(*Open(), {{"ui/glow", "ui/shadow"}, {"ui/flag", "ui/pole"}, {"ui/tile", "ui/badge"}});
}

TEST_F(MediaTest, EachSourceReachesItsPlace) {
  // The font is read from the system, so it must be installed at this path. Its bold entry names
  // the font itself, which makes Bold() available without a second file.
  ASSERT_THAT(Build({{"ui/beep.sound.yaml", kBeep},
                     {"fonts/a.font.yaml", "{file: /usr/share/fonts/opentype/inter/Inter-Bold.otf, bold: fonts/a}"},
                     {"game/levels.csv", "1,2"},
                     {"game/streaming/words/en.bin", "words"},
                     {"showcase/note.txt", "demo"},
                     {"server/config.json.yaml", "{code: no, id: 007, count: 7}"},
                     {"server/map.svg", Svg("", kTopHalf)},
                     {"server/cups/cup.bundle.svg", Svg("variants: {may: {}}", kTopHalf)}}),
              IsEmpty());
  const auto bundle = Open();
  // Streaming, showcase and server files must not show up in the built-in bundle.
  EXPECT_THAT(bundle->AssetNames(), ElementsAre("fonts/a", "game/levels", "ui/beep"));
  EXPECT_NEAR(bundle->Load<engine::AudioClip>("ui/beep")->Length(), 0.25, 0.001);
  EXPECT_TRUE(bundle->Load<engine::Font>("fonts/a")->Bold());
  EXPECT_EQ(Open("showcase.bundle")->Load<engine::TextAsset>("showcase/note")->Text(), "demo");
  // The bundle's name comes from the picture's file name plus the variant.
  EXPECT_THAT(Open("server/cups/cup_may.bundle")->AssetNames(), ElementsAre("cup_may"));
  EXPECT_EQ(base::ReadTextFile(Output("streaming/words/en.bin")), "words");
  // Only 7 becomes a number: no stays text instead of turning into false, and 007 keeps its zeros.
  EXPECT_EQ(base::ReadTextFile(Output("server/config.json")), R"({"code":"no","id":"007","count":7})");
  EXPECT_TRUE(engine::Picture::Decode(base::ReadFile(Output("server/map.png"))));
}

TEST_F(MediaTest, BrokenSourcesAreAllReported) {
  // The border of 6 on both sides needs 12 of a picture only 10 wide. The two f files lose their
  // extensions and would both become the asset f, so the second one is reported.
  EXPECT_THAT(Build({{"a.svg", "<svg"},
                     {"b.svg", Svg("boder: 2", "")},
                     {"c.svg", Svg("border: 6", "")},
                     {"d.sound.yaml", "notes:\n- {pitch: 440, length: -1}"},
                     {"e.font.yaml", "file: /missing.otf"},
                     {"f.csv", ""},
                     {"f.txt", ""}}),
              ElementsAre(StartsWith("a.svg:1:"), StartsWith("b.svg:2:"), StartsWith("c.svg:1:"),
                          StartsWith("d.sound.yaml:2:"), StartsWith("e.font.yaml:1:"), StartsWith("f.txt:1:")));
  // This file exists, unlike the missing one above, but holds no font.
  EXPECT_THAT(Build({{"a.font.yaml", "file: /dev/null"}}), ElementsAre(StartsWith("a.font.yaml:1:")));
}

TEST_F(MediaTest, RebuildingIsReproducibleAndFollowsTheSources) {
  Files files = {{"ui/a.svg", Svg("", kTopHalf)}, {"ui/b.svg", Svg("", "")}, {"ui/beep.sound.yaml", kBeep}};
  files["server/old.txt"] = "old";
  ASSERT_THAT(Build(files), IsEmpty());
  const base::Bytes first = base::ReadFile(Output("builtin.bundle"));
  base::WriteFile(Output("foreign"), "");

  // Without the cache and the bundle, the build has to make everything again, so equal bytes
  // cannot come from a kept copy.
  base::RemoveFolder(CacheFolder());
  base::RemoveFile(Output("builtin.bundle"));
  files.erase("server/old.txt");
  ASSERT_THAT(Build(files), IsEmpty());
  // A plain comparison keeps a failure from printing two whole bundles.
  EXPECT_TRUE(base::ReadFile(Output("builtin.bundle")) == first);
  // A source that is gone takes its output with it, even after the cache was removed, while a file
  // the build did not make is left alone.
  EXPECT_FALSE(base::FileExists(Output("server/old.txt")));
  EXPECT_TRUE(base::FileExists(Output("foreign")));

  // With the renderer out of reach, only what changed can fail.
  const std::string path = getenv("PATH");
  setenv("PATH", "/nowhere", 1);
  EXPECT_THAT(Build(files), IsEmpty());
  // A new width changes the source, so this picture must be drawn again, while the untouched a.svg
  // still comes from the cache and adds no error.
  files["ui/b.svg"] = Svg("", kTopHalf, "12");
  EXPECT_THAT(Build(files), ElementsAre(StartsWith("ui/b.svg:1: error: cannot run")));
  // PATH belongs to the whole process, so later tests need it back. The checks above are EXPECT
  // and not ASSERT so that a failure still reaches this line.
  setenv("PATH", path.c_str(), 1);
}

}  // namespace
}  // namespace tessaly::content
