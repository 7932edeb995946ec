/*
 * Paints small scenes and checks the pixels, the number of drawings and draw calls, and what the
 * GL copies of textures hold. PainterTest compares chosen points of a screenshot with expected
 * colours. KeptScreenTest draws into a window and compares what it shows with the same scene drawn
 * whole, so that partial redraws, uploads spread over frames and textures decoded by workers must
 * end in the same picture. Device copies exist only after something has drawn the texture, so
 * checks on them come after a drawing.
 */
#include "engine/rendering/painter.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_clip.h"
#include "engine/canvas/screen_camera.h"
#include "engine/drawing/image.h"
#include "engine/drawing/material.h"
#include "engine/drawing/raw_image.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/sprite_mask.h"
#include "engine/drawing/texture.h"
#include "engine/drawing/texture_camera.h"
#include "engine/effects/particle_system.h"
#include "engine/rendering/gl/gl_texture.h"
#include "support/engine/engine_test.h"
#include "support/engine/kept_window.h"
#include "support/engine/screenshot.h"

namespace tessaly::engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// A black screen with a canvas whose units are pixels.
class PainterTest : public test::EngineTest {
 protected:
  PainterTest() {
    canvas.AddComponent<Canvas>();
    painter.SetBackground(Color::Black());
  }

  static Image& AddImage(Node& parent, Color color, Vec2 position = {}, Vec2 size = {100, 100}) {
    Node& node = Node::Create("image", &parent);
    node.SetAnchoredPosition(position);
    node.SetSize(size);
    Image& image = node.AddComponent<Image>();
    image.SetColor(color);
    return image;
  }

  /// White in the top-left quarter, and clear elsewhere.
  static base::Ref<Sprite> MakeCornerSprite() {
    // The clear pixels are green beneath their zero alpha, so any colour leaking out of them is
    // visible.
    Picture picture = Picture::Filled(16, 16, {0, 255, 0, 0});
    picture.Paste(Picture::Filled(8, 8, {255, 255, 255, 255}), 0, 0);
    return Sprite::Create(CreateAsset<Texture>(std::move(picture)));
  }

  /// Points are measured from the middle of the screen.
  static void ExpectPixels(std::initializer_list<std::pair<Vec2, Color>> pixels) {
    const Picture picture = test::TakeScreenshot();
    for (const auto& [point, expected] : pixels) {
      // Picture rows count downwards while points count upwards, hence the minus on y.
      const Color seen = picture.At(picture.width / 2 + point.x, picture.height / 2 - point.y).ToColor();
      const Color error = seen - expected;
      // Allows about five steps of 255 in a channel, for rounding and blending.
      EXPECT_LT(std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}), 0.02f)
          << "at " << point.x << ", " << point.y << ": " << seen.r << ' ' << seen.g << ' ' << seen.b;
    }
  }

  Painter& painter = System<Painter>();
  Node& canvas = Node::Create("canvas");
};

TEST_F(PainterTest, DrawsOnlyTheFramesInWhichSomethingChanged) {
  int drawnCount = 0;
  painter.SetScreenArea(Rect{0, 0, 375, 667});
  painter.Drawn.Subscribe([&](const DrawingPlan&) { ++drawnCount; });
  Image& image = AddImage(canvas, kRed);
  // Run in order on one image, so each change starts from the state the former left. The empty
  // first one covers the drawing of the new scene itself, and the index printed on failure tells
  // which change it was.
  const std::function<void()> changes[] = {
      [] {},
      [&] { image.SetColor(kBlue); },
      [&] { image.SetTint(kBlue); },
      [&] { image.OwnMaterial().SetColor(kBlue); },
      [&] { image.GetNode().SetRotation(10); },
      [&] { image.GetNode().Destroy(); },
  };
  for (const auto& change : changes) {
    drawnCount = 0;
    change();
    RunFrames();
    EXPECT_EQ(drawnCount, 1) << &change - changes;
    // Gives the change one more frame to settle before counting starts; the five frames after it
    // must draw nothing.
    RunFrames();
    drawnCount = 0;
    RunFrames(5);
    EXPECT_EQ(drawnCount, 0) << &change - changes;
  }
}

TEST_F(PainterTest, JoinsBatchesOnlyWhereThePictureStaysTheSame) {
  int drawCallCount = 0;
  painter.SetScreenArea(Rect{0, 0, 375, 667});
  painter.Drawn.Subscribe([&](const DrawingPlan& plan) { drawCallCount = plan.DrawCallCount(); });
  const base::Ref<Sprite> letter = MakeCornerSprite();
  // Tiles 100 wide stand 110 apart and do not touch. The letters are 150 wide and would reach 75
  // from their centre, over the next tile at 60, but the clip cuts them at 50. So the tiles can go
  // in one call and the letters in another.
  for (const float x : {-220, -110, 0, 110}) {
    Node& tile = AddImage(canvas, kRed, {x, 0}).GetNode();
    tile.AddComponent<RectClip>();
    AddImage(tile, Color::White(), {}, {150, 50}).SetSprite(letter);
  }
  RunFrames();
  EXPECT_EQ(drawCallCount, 2);

  // Plain like the tiles, but it lies on the letter at 0. Joined with the tiles it would be drawn
  // beneath that letter, so it needs a third call.
  AddImage(canvas, kBlue, {-25, 10}, {10, 10});
  RunFrames();
  EXPECT_EQ(drawCallCount, 3);
}

TEST_F(PainterTest, DrawsSmallOverlappingGraphicsOfTwoTexturesInOneCallAndInOrder) {
  int drawCallCount = 0;
  painter.SetScreenArea(Rect{0, 0, 375, 667});
  painter.Drawn.Subscribe([&](const DrawingPlan& plan) { drawCallCount = plan.DrawCallCount(); });
  // Makes a new texture for each call, so two sprites of the same colour still would not share
  // one.
  const auto makeSprite = [](Color color) {
    return Sprite::Create(CreateAsset<Texture>(Picture::Filled(4, 4, Color32::From(color))));
  };
  const base::Ref<Sprite> sprites[] = {makeSprite(kRed), makeSprite(kBlue)};
  // Squares 60 wide at steps of 20, their two textures taking turns. Neighbours overlap, so
  // sorting them by texture would change the picture; the single call must keep their order.
  for (int index = 0; index < 6; ++index) {
    AddImage(canvas, Color::White(), {index * 20.0f, 0}, {60, 60}).SetSprite(sprites[index % 2]);
  }
  RunFrames();
  EXPECT_EQ(drawCallCount, 1);

  // A third texture no longer fits into the call.
  AddImage(canvas, Color::White(), {120, 0}, {60, 60}).SetSprite(makeSprite(Color::White()));
  RunFrames();
  EXPECT_EQ(drawCallCount, 2);
  // Each point is covered last by the colour named. At 20, for example, squares 0, 1 and 2 overlap
  // and square 3 starts only at 30, so the red of square 2 shows.
  ExpectPixels({{{-20, 0}, kRed}, {{0, 0}, kBlue}, {{20, 0}, kRed}, {{80, 0}, kBlue}, {{100, 0}, Color::White()}});
}

TEST_F(PainterTest, BlendsGroupsTintsAndAdditiveMaterials) {
  AddImage(canvas, kRed, {}, {300, 100});
  AddImage(canvas, kBlue, {-100, 0}).GetNode().AddComponent<CanvasGroup>().SetAlpha(0.25f);
  AddImage(canvas, Color::White()).SetTint({0, 1, 0, 0.5f});
  AddImage(canvas, kBlue, {100, 0}).OwnMaterial().SetShader(Shader::Find(Shader::kAdditive));
  // Over red, a quarter of blue leaves 0.75 and 0.25, half of green leaves 0.5 and 0.5, and
  // additive blue keeps the red whole. The last point lies above the strip, which ends at 50, and
  // stays black.
  ExpectPixels({{{-100, 0}, {0.75f, 0, 0.25f}}, {{0, 0}, {0.5f, 0.5f, 0}}, {{100, 0}, {1, 0, 1}}, {{0, 60}, {}}});
}

TEST_F(PainterTest, GradesThePicturesOfAMultiplyThenOverlayMaterialAndRedrawsWhenItsColoursChange) {
  painter.SetScreenArea(Rect{0, 0, 375, 667});
  const Color face{0.8f, 0.4f, 0.2f, 1};
  const base::Ref<Sprite> sprite = Sprite::Create(CreateAsset<Texture>(Picture::Filled(4, 4, Color32::From(face))));
  const auto addGraded = [&](Vec2 position) -> Material& {
    Image& image = AddImage(canvas, Color::White(), position);
    image.SetSprite(sprite);
    Material& material = image.OwnMaterial();
    material.SetShader(Shader::Find(Shader::kMultiplyThenOverlay));
    return material;
  };
  Material& neutral = addGraded({-120, 0});
  // Overlaying middle grey leaves a colour as it is, so this must look like the image without any
  // grade colours.
  neutral.SetColor(ColorGrade::kOverlayColor, {0.5f, 0.5f, 0.5f, 1});
  Material& darkened = addGraded({0, 0});
  // Black at half strength goes halfway to black: 0.8, 0.4, 0.2 become 0.4, 0.2, 0.1.
  darkened.SetColor(ColorGrade::kMultiplyColor, {0, 0, 0, 0.5f});
  Material& plain = addGraded({120, 0});
  RunFrames();
  ExpectPixels({{{-120, 0}, face}, {{0, 0}, {0.4f, 0.2f, 0.1f}}, {{120, 0}, face}});

  // White overlay doubles values below one half and takes those above it to 1, so 0.8, 0.4, 0.2
  // become 1, 0.8, 0.4. The other material's image must not change with it.
  plain.SetColor(ColorGrade::kOverlayColor, {1, 1, 1, 1});
  RunFrames();
  ExpectPixels({{{120, 0}, {1, 0.8f, 0.4f}}, {{0, 0}, {0.4f, 0.2f, 0.1f}}});
}

TEST_F(PainterTest, MirrorsAndClipsASprite) {
  Node& window = Node::Create("window", &canvas);
  window.SetSize({60, 60});
  window.SetScale({-1, 1});
  window.AddComponent<RectClip>();
  AddImage(window, kRed).SetSprite(MakeCornerSprite());
  // The filled quarter is at the top left and appears at the top right through the negative scale.
  // It would reach to 50, so the points at 40 are black only because the window clips at 30.
  ExpectPixels({{{20, 20}, kRed}, {{-20, 20}, {}}, {{20, -20}, {}}, {{40, 20}, {}}, {{20, 40}, {}}});
}

TEST_F(PainterTest, ATurnedImageKeepsItsAreaAndHasSmoothEdges) {
  AddImage(canvas, kRed).GetNode().SetRotation(10);
  const Picture picture = test::TakeScreenshot();
  float area = 0;
  int blendedCount = 0;
  // Turned by 10 degrees the square reaches about 58 from its centre, so a window of 60 each way
  // holds all of it.
  for (int row = -60; row < 60; ++row) {
    for (int column = -60; column < 60; ++column) {
      const float red = picture.At(picture.width / 2 + column, picture.height / 2 + row).ToColor().r;
      area += red;
      blendedCount += red > 0 && red < 1;
    }
  }
  // Partly covered pixels count by their share, so the sum of red is the area of the square,
  // 10000.
  EXPECT_NEAR(area, 100 * 100, 20);
  // Smooth edges give about one blended pixel per unit of outline, four sides of 100.
  EXPECT_NEAR(blendedCount, 4 * 100, 20);
}

TEST_F(PainterTest, MasksNestAndCanBeSwitchedOff) {
  Image& outer = AddImage(canvas, kBlue, {}, {200, 200});
  outer.SetSprite(MakeCornerSprite());
  SpriteMask& outerMask = outer.GetNode().AddComponent<SpriteMask>();
  Image& inner = AddImage(outer.GetNode(), Color::White(), {50, -50}, {200, 200});
  inner.SetSprite(outer.GetSprite());
  inner.GetNode().AddComponent<SpriteMask>().SetShowGraphic(false);
  AddImage(inner.GetNode(), kRed, {}, {500, 500});
  // The outer mask opens x from -100 to 0 and y from 0 to 100, the inner one from -50 to 50 both
  // ways. Red shows only where they meet, at (-25, 25). At (-75, 75) the outer mask's own graphic
  // shows, and (25, -25) is inside the inner mask alone.
  ExpectPixels({{{-25, 25}, kRed}, {{-75, 75}, kBlue}, {{25, -25}, {}}});

  // Without the outer mask the inner one decides alone, so (25, -25) turns red while (75, -75)
  // stays outside.
  outerMask.SetEnabled(false);
  ExpectPixels({{{25, -25}, kRed}, {{75, -75}, {}}});
}

TEST_F(PainterTest, FollowsATextureThroughItsChanges) {
  const auto glyphs = CreateAsset<Texture>(3, 2, TextureFormat::Alpha8);
  glyphs->SetFilterMode(FilterMode::Point);
  RawImage& raw = Node::Create("raw", &canvas).AddComponent<RawImage>();
  raw.SetTexture(glyphs);
  raw.SetColor(kRed);
  ExpectPixels({{{40, -25}, {}}});
  // Column 2 of 3 and row 1 of 2, counted from the top left: the lower right part of the image,
  // where (40, -25) lies. The texel above it at (40, 25) stays clear.
  glyphs->WriteBlock(2, 1, 1, 1, base::Bytes{255});
  ExpectPixels({{{40, -25}, kRed}, {{40, 25}, {}}});
  // The image still refers to the texture and must then draw nothing rather than the old glyph.
  glyphs->Destroy();
  ExpectPixels({{{40, -25}, {}}});

  // One block whose two halves both have a base colour of full red.
  const auto compressed = CreateAsset<Texture>(4, 4, TextureFormat::Etc1Rgb);
  compressed->LoadRawData(base::Bytes{0xFF, 0, 0, 0, 0, 0, 0, 0});
  raw.SetTexture(compressed);
  ExpectPixels({{{0, 0}, kRed}});
}

TEST_F(PainterTest, APictureGetsMipLevelsOnlyOnceItIsDrawnSmall) {
  test::UseOffscreenRenderer();
  // Columns one pixel wide, black and white in turn: drawn at a fifth of its size, only an average shows grey.
  Picture stripes = Picture::Filled(64, 64, {0, 0, 0, 255});
  for (int column = 0; column < 64; column += 2) stripes.Paste(Picture::Filled(1, 64, {255, 255, 255, 255}), column, 0);
  const auto texture = CreateAsset<Texture>(std::move(stripes));
  // Dereferences the device copy, so it may be called only after the texture has been drawn.
  const auto hasMips = [&] { return static_cast<gl::TextureCopy&>(*texture->GetDeviceCopy()).HasMips(); };
  Image& image = AddImage(canvas, Color::White(), {0, 0}, {64, 64});
  image.SetSprite(Sprite::Create(texture));
  // At full size the first two columns fall on neighbouring pixels, white then black.
  ExpectPixels({{{-31.5f, 0}, Color::White()}, {{-30.5f, 0}, Color::Black()}});
  EXPECT_FALSE(hasMips());

  image.GetNode().SetSize({12, 12});
  const Color grey = Color::Rgb(0x808080);
  // About five columns fall on one pixel. Sampling single columns would give black, white or
  // uneven mixtures at these points; the average is an even grey.
  ExpectPixels({{{-5, 0}, grey}, {{-4, 3}, grey}, {{-3, -2}, grey}, {{-1, 1}, grey}, {{2, -3}, grey}, {{4, 4}, grey}});
  EXPECT_TRUE(hasMips());
  // The mip levels stay with the copy, but drawing at full size must be as sharp as before.
  image.GetNode().SetSize({64, 64});
  ExpectPixels({{{-31.5f, 0}, Color::White()}, {{-30.5f, 0}, Color::Black()}});
}

TEST_F(PainterTest, APictureOfWhiteShapesOrShadesOfGreyIsTintedAsBeforeInFewerChannelsAndTakesColourWhenItGetsSome) {
  test::UseOffscreenRenderer();
  struct Case {
    const char* name;
    Color32 opaque;
    Color32 halfClear;
    PixelForm form;
    Color tintedOpaque;
    Color tintedHalfClear;
  };
  // Tinted red, the opaque grey gives 128/255 = 0.502. Its half-clear part gives 64/255 × 128/255
  // = 0.126 over black.
  const Case cases[] = {
      {"white", {255, 255, 255, 255}, {255, 255, 255, 128}, PixelForm::Opacity, kRed, {0.5f, 0, 0, 1}},
      {"grey", {128, 128, 128, 255}, {64, 64, 64, 128}, PixelForm::Grey, {0.502f, 0, 0, 1}, {0.126f, 0, 0, 1}},
  };
  float x = -100;
  for (const Case& shown : cases) {
    SCOPED_TRACE(shown.name);
    // Opaque on the left, half-transparent on the right, above a clear bottom half.
    Picture shapes = Picture::Filled(64, 64, {0, 255, 0, 0});
    shapes.Paste(Picture::Filled(32, 32, shown.opaque), 0, 0);
    shapes.Paste(Picture::Filled(32, 32, shown.halfClear), 32, 0);
    const auto texture = CreateAsset<Texture>(std::move(shapes));
    texture->SetFilterMode(FilterMode::Point);
    // Tells which channels the device copy holds. It is read after ExpectPixels, since drawing is
    // what makes or updates the copy.
    const auto form = [&] { return static_cast<gl::TextureCopy&>(*texture->GetDeviceCopy()).Form(); };
    Image& image = AddImage(canvas, kRed, {x, 0}, {64, 64});
    image.SetSprite(Sprite::Create(texture));
    ExpectPixels({{{x - 16, 16}, shown.tintedOpaque},
                  {{x + 16, 16}, shown.tintedHalfClear},
                  {{x - 16, -16}, {}},
                  {{x + 16, -16}, {}}});
    EXPECT_EQ(form(), shown.form);

    // Blue goes into the lower left quarter. The copy held too few channels for it and must be
    // made anew in colour without losing the shapes above.
    texture->WriteBlock(0, 32, 32, 32, Picture::Filled(32, 32, {0, 0, 255, 255}).rgba);
    image.SetColor(Color::White());
    // With the tint back to white, the quarters show the picture's own colours.
    ExpectPixels({{{x - 16, 16}, shown.opaque.ToColor()}, {{x - 16, -16}, kBlue}, {{x + 16, -16}, {}}});
    EXPECT_EQ(form(), PixelForm::Colour);
    x += 200;
  }

  // Filmed into, a picture holds every channel.
  Node& studio = Node::Create("studio", &canvas);
  // Far off the screen, so the actor appears only by way of the film.
  studio.SetAnchoredPosition({0, 10000});
  TextureCamera& camera = studio.AddComponent<TextureCamera>();
  // All white, so as a plain picture it could be held as opacity alone. The blue filmed into it
  // would then be lost.
  const auto film = CreateAsset<Texture>(Picture::Filled(32, 32, {255, 255, 255, 255}));
  film->SetFilterMode(FilterMode::Point);
  camera.SetTargetTexture(film);
  AddImage(studio, kBlue, {}, {32, 32});
  Image& filmed = AddImage(canvas, Color::White(), {0, 200}, {32, 32});
  filmed.SetSprite(Sprite::Create(film));
  ExpectPixels({{{0, 200}, kBlue}});
}

TEST_F(PainterTest, ACameraFilmsOffScreenIntoATransparentTexture) {
  test::UseOffscreenRenderer();
  AddImage(canvas, kBlue, {0, 200});
  const auto film = CreateAsset<Texture>(32, 32);
  Node& shown = Node::Create("shown", &canvas);
  shown.SetAnchoredPosition({0, 200});
  shown.AddComponent<RawImage>().SetTexture(film);
  Node& studio = Node::Create("studio", &canvas);
  TextureCamera& camera = studio.AddComponent<TextureCamera>();
  camera.SetTargetTexture(film);
  Image& actor = AddImage(studio, kRed, {-25, 25}, {50, 50});
  // The actor fills the top left quarter of the film. Below it the film is transparent and the
  // blue image behind shows through. The studio itself stands at the centre of the canvas, yet its
  // actor must not appear there, at (-25, 25).
  ExpectPixels({{{-25, 225}, kRed}, {{-25, 175}, kBlue}, {{-25, 25}, {}}});

  actor.SetColor(Color::White());
  // Films the white actor before the studio is switched off; the texture has to keep that last
  // picture afterwards.
  camera.Render();
  studio.SetActive(false);
  ExpectPixels({{{-25, 225}, Color::White()}});
}

TEST_F(PainterTest, ACameraThatFilmsTheSamePictureAgainLeavesItsTextureAsItIs) {
  test::UseOffscreenRenderer();
  const auto film = CreateAsset<Texture>(32, 32);
  Node& shown = Node::Create("shown", &canvas);
  shown.SetAnchoredPosition({0, 200});
  shown.AddComponent<RawImage>().SetTexture(film);
  Node& studio = Node::Create("studio", &canvas);
  studio.SetAnchoredPosition({0, 10000});
  TextureCamera& camera = studio.AddComponent<TextureCamera>();
  camera.SetTargetTexture(film);
  Image& actor = AddImage(studio, kRed, {-25, 25}, {50, 50});
  // A number that changes when the copy's contents are replaced, read after a drawing for want of
  // a copy before it.
  const auto revision = [&] { return static_cast<gl::TextureCopy&>(*film->GetDeviceCopy()).Revision(); };
  ExpectPixels({{{-25, 225}, kRed}});
  const std::uint64_t still = revision();
  // Asks for a film outright, though nothing in the studio has changed.
  camera.Render();
  ExpectPixels({{{-25, 225}, kRed}});
  EXPECT_EQ(revision(), still);

  // A change in the studio, or to the texture's pixels from elsewhere, is filmed again.
  actor.SetColor(kBlue);
  ExpectPixels({{{-25, 225}, kBlue}});
  EXPECT_NE(revision(), still);
  film->WriteBlock(0, 0, 1, 1, base::Bytes{255, 255, 255, 255});
  // The film is 32 texels over 100 units, so the white texel written above would cover about 3
  // units at the top left corner, where this point lies. Blue here means the film was made again
  // over it.
  ExpectPixels({{{-48, 248}, kBlue}});
  camera.SetBackgroundColor(kRed);
  // The lower right, which the actor does not cover, so the camera's background shows.
  ExpectPixels({{{25, 175}, kRed}});
}

TEST_F(PainterTest, ParticlesFilmedIntoATextureShowOnlyInsideTheClipAroundItsImage) {
  test::UseOffscreenRenderer();
  // A box of 100 × 100 around the centre lets the picture show only on its left half.
  Node& box = Node::Create("box", &canvas);
  box.SetSize({100, 100});
  box.SetAnchoredPosition({-50, 0});
  box.AddComponent<RectClip>();
  const auto film = CreateAsset<Texture>(64, 64);
  Node& shown = Node::Create("shown", &box);
  shown.SetSize({200, 200});
  shown.SetAnchoredPosition({50, 0});
  shown.AddComponent<RawImage>().SetTexture(film);

  // Far away, as a studio off the screen; its particles are large, red and everywhere in its frame.
  Node& studio = Node::Create("studio", &canvas);
  studio.SetAnchoredPosition({0, 10000});
  studio.SetSize({200, 200});
  TextureCamera& camera = studio.AddComponent<TextureCamera>();
  camera.SetTargetTexture(film);
  Node& effect = Node::Create("effect", &studio);
  // Switched off until its settings are complete, so that the burst at time 0 starts with them.
  effect.SetActive(false);
  auto& particles = effect.AddComponent<ParticleSystem>();
  // One particle that lives five seconds and is 400 across, twice the frame of the camera, so it
  // fills the film wherever it lies on it.
  particles.Settings() = {.bursts = {{0, 1}}, .lifetime = {5, 5}, .colors = {kRed}, .size = {400, 400}};
  particles.SetSortingOrder(5);
  effect.SetActive(true);
  RunFrames(2);
  // The box spans -100 to 0 across and -50 to 50 in height. The second point is cut at its right
  // edge and the third above its top.
  ExpectPixels({{{-25, 0}, kRed}, {{25, 0}, {}}, {{-25, 75}, {}}});
}

/// The same drawn into a window that keeps its pixels between frames.
class KeptScreenTest : public PainterTest {
 protected:
  KeptScreenTest() {
    // Runs after the kept window member is in place. Tests set the count back to 0 before the
    // stretch of frames they measure.
    painter.Drawn.Subscribe([this](const DrawingPlan&) { ++drawnCount; });
  }

  /// Colours that change from pixel to pixel, so that a wrong row or a wrong mip level shows.
  static Picture Pattern(int width, int height) {
    Picture picture = Picture::Filled(width, height, {0, 0, 0, 255});
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < width; ++column) {
        std::uint8_t* pixel = &picture.rgba[(row * width + column) * 4];
        pixel[0] = static_cast<std::uint8_t>(column * 7);
        pixel[1] = static_cast<std::uint8_t>(row * 3);
        pixel[2] = static_cast<std::uint8_t>((column ^ row) * 5);
        // Stays between 128 and 255, so the pattern is never quite clear, and what lies beneath it
        // matters too. The channels above simply wrap at 256.
        pixel[3] = static_cast<std::uint8_t>(128 + row % 128);
      }
    }
    return picture;
  }

  // The pixels the window holds now. Unlike DrawnWhole, which draws the scene in its present
  // state, this still shows the last frame until another one runs.
  Picture Shown() const { return _window->Shown(); }
  Picture DrawnWhole() const { return _window->DrawnWhole(); }
  static int LargestDifference(const Picture& a, const Picture& b) { return test::KeptWindow::LargestDifference(a, b); }

  /// In place of the kept window: one whose pixels are drawn whole in every frame.
  void UseWindowThatKeepsNoPixels() {
    // The old window must be gone first. A plain assignment would build the new one while the old
    // still lives, and the old one's destructor would then run after the new one's set-up.
    _window.reset();
    _window = std::make_unique<test::KeptWindow>(/*isScreenKept=*/false);
  }

  /// Moves a square over layers that stay still, then changes them in turn.
  void ExpectStillLayersDrawnAsWhole();

  /// Runs the frame that sets a worker decoding `texture`, then waits for the worker, however slow it is.
  void RunFrameAndAwaitDecoding(const Texture& texture) {
    // Only this frame runs; while waiting none does, so the finished picture has not been taken in
    // when this returns. Callers go on with RunUntil.
    RunFrames();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes{1};
    while (texture.IsDecoding() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    // A failed assertion leaves this helper alone, and the calling test goes on.
    ASSERT_FALSE(texture.IsDecoding());
  }

  // Counts the plans drawn, so frames in which nothing needed drawing leave it as it is.
  int drawnCount = 0;

 private:
  std::unique_ptr<test::KeptWindow> _window = std::make_unique<test::KeptWindow>();
};

TEST_F(KeptScreenTest, AnAnimationOverLayersShowsWhatDrawingEverythingWouldShow) {
  // Half-transparent layers over each other, a fading one among them, and one moving on top.
  for (int layer = 0; layer < 6; ++layer) {
    AddImage(canvas, Color{0.2f * layer, 0.5f, 1 - 0.15f * layer, 0.5f}, {layer * 8.0f - 20, layer * 6.0f}, {220, 260});
  }
  Image& fading = AddImage(canvas, Color{1, 1, 0, 1}, {10, -30}, {120, 90});
  Image& moving = AddImage(canvas, Color{1, 0, 0, 0.8f}, {-60, 0}, {40, 40});
  const auto expectWhole = [&](const char* when) {
    RunFrames();
    // Two steps of 255 leave room for rounding where half-transparent layers are blended in
    // different passes.
    EXPECT_LE(LargestDifference(Shown(), DrawnWhole()), 2) << when;
  };
  expectWhole("first");
  for (int step = 1; step <= 6; ++step) {
    moving.GetNode().SetAnchoredPosition({-60.0f + step * 13, step * 9.0f});
    expectWhole("moving on top");
  }
  for (int step = 1; step <= 4; ++step) {
    // Alpha falls through 0.8, 0.6 and 0.4 to 0.2 while the square above also moves, so a still
    // and a moving part change in one frame.
    fading.SetColor(fading.GetColor().WithAlpha(1 - 0.2f * step));
    moving.GetNode().SetAnchoredPosition({-60.0f - step * 11, step * -7.0f});
    expectWhole("fading beneath");
  }
  // A still layer that changes after all, and one taken away.
  canvas.Child(2).GetComponent<Image>()->SetColor(kBlue);
  expectWhole("a layer below changed");
  moving.GetNode().SetAnchoredPosition({30, 30});
  expectWhole("moving again");
  // The lowest layer goes. What it covered has to be drawn again, not just the place of the moving
  // square.
  canvas.Child(0).DestroyNow();
  expectWhole("a layer taken away");
}

TEST_F(KeptScreenTest, LayersThatStayStillUnderAnAnimationShowWhatDrawingEverythingWouldShow) {
  ExpectStillLayersDrawnAsWhole();
}

TEST_F(KeptScreenTest, LayersThatStayStillAreCopiedWholeIntoAWindowThatDoesNotKeepItsPixels) {
  // Must come before any image is added or frame is run, since it replaces the window the fixture
  // made.
  UseWindowThatKeepsNoPixels();
  ExpectStillLayersDrawnAsWhole();
}

void KeptScreenTest::ExpectStillLayersDrawnAsWhole() {
  // Ground enough beneath for a picture of its own: screens of half-transparent colour, and a pattern.
  const Vec2 screen = ScreenCamera::ViewportToScreen({1, 1});
  // Covering the whole screen, these make a redraw of everything costly and any layer blended
  // twice or left out visible.
  for (int layer = 0; layer < 3; ++layer) AddImage(canvas, Color{0.3f * layer, 0.6f, 0.9f, 0.5f}, {}, screen);
  Image& pattern = AddImage(canvas, Color::White(), {-40, 20}, {240, 160});
  pattern.SetSprite(Sprite::Create(CreateAsset<Texture>(Pattern(64, 48))));
  Image& moving = AddImage(canvas, Color{1, 0, 0, 0.7f}, {}, {60, 60});
  const auto expectWhole = [&](const char* when) {
    RunFrames();
    EXPECT_LE(LargestDifference(Shown(), DrawnWhole()), 2) << when;
  };
  const auto move = [&](int steps, const char* when) {
    for (int step = 0; step < steps; ++step) {
      // Every step is compared, so leftovers at the square's former place show in the frame in
      // which they arise.
      moving.GetNode().SetAnchoredPosition(moving.GetNode().AnchoredPosition() + Vec2{17, -11});
      expectWhole(when);
    }
  };
  move(5, "moving over still layers");
  // Changes a layer in the midst of the still ones, so a stored picture of them would be out of
  // date.
  canvas.Child(1).GetComponent<Image>()->SetColor(kBlue);
  expectWhole("a still layer changed");
  move(4, "moving again");
  // The pattern shifts in the same frame as the square's next step. Its old place must be
  // uncovered and its new one drawn.
  pattern.GetNode().SetAnchoredPosition({30, -10});
  move(4, "moving over a layer that moved");
  canvas.Child(0).DestroyNow();
  expectWhole("a still layer taken away");
  move(3, "moving over fewer");
  // Gives the painter its screen area anew. Going by the message below, the window's former pixels
  // no longer count from here, so the next frame must not build on them.
  painter.SetScreenArea(Rect::FromCorners({}, {std::round(screen.x), std::round(screen.y)}));
  move(3, "after the window lost its pixels");
}

TEST_F(KeptScreenTest, ScatteredAnimationsShowWhatDrawingEverythingWouldShowWhereTheirPartsOverlap) {
  // More moving squares than the window is drawn again in parts, so that parts are merged over one another.
  const Vec2 screen = ScreenCamera::ViewportToScreen({1, 1});
  for (int layer = 0; layer < 3; ++layer) AddImage(canvas, Color{0.3f * layer, 0.6f, 0.9f, 0.5f}, {}, screen);
  std::vector<Image*> squares;
  for (int square = 0; square < 14; ++square) {
    // Spreads the squares by remainders: square 5 gives 485 % 400 - 200 = -115 across and 305 %
    // 300 - 150 = -145 in height. The places are the same in every run.
    const Vec2 position{static_cast<float>(square * 97 % 400 - 200), static_cast<float>(square * 61 % 300 - 150)};
    squares.push_back(&AddImage(canvas, Color{1, 0.2f, 0, 0.6f}, position, {20, 20}));
  }
  const auto move = [&](Vec2 step, const char* when) {
    for (int frame = 0; frame < 4; ++frame) {
      // All fourteen move before the frame runs, so their changed places compete in a single
      // redraw.
      for (Image* square : squares) square->GetNode().SetAnchoredPosition(square->GetNode().AnchoredPosition() + step);
      RunFrames();
      EXPECT_LE(LargestDifference(Shown(), DrawnWhole()), 2) << when << ", frame " << frame;
    }
  };
  move({9, 7}, "over still layers");
  // Removing a child moves the next one to index 0, so three removals take the three layers and
  // leave the squares, whose pointers stay valid.
  for (int layer = 0; layer < 3; ++layer) canvas.Child(0).DestroyNow();
  move({-9, -7}, "over the background alone");
}

TEST_F(KeptScreenTest, ALargeNewPictureComesInOverTwoFramesWhileTheWindowShowsWhatItShowed) {
  AddImage(canvas, kRed, {}, {100, 100});
  RunFrames();
  const Picture before = Shown();
  drawnCount = 0;

  // Eight megabytes, drawn small, beside a copy that goes the driver's whole way.
  Image& arriving = AddImage(canvas, Color::White(), {-60, 0}, {100, 200});
  arriving.SetSprite(Sprite::Create(CreateAsset<Texture>(Pattern(1024, 2048))));
  RunFrames();
  // The picture is still coming in. The frame must not draw at all, rather than show the scene
  // with a gap.
  EXPECT_EQ(drawnCount, 0);
  EXPECT_EQ(LargestDifference(Shown(), before), 0);
  RunFrames();
  EXPECT_EQ(drawnCount, 1);
  const Picture shown = Shown();
  EXPECT_LE(LargestDifference(shown, DrawnWhole()), 1);

  // A new texture of the same pixels, so it has no copy yet. Drawing it whole before any frame
  // runs makes one at once, with levels from the driver; running a frame in between would spoil
  // the comparison.
  arriving.SetSprite(Sprite::Create(CreateAsset<Texture>(Pattern(1024, 2048))));
  const Picture drivers = DrawnWhole();
  EXPECT_LE(LargestDifference(shown, drivers), 3) << "mip levels of our own making differ from the driver's";
}

TEST_F(KeptScreenTest, APictureDrawnSmallLeavesOutTheLevelsItNeverSamplesAndComesInWholeOnceDrawnLarger) {
  // Draws the empty scene once, which is why the wait below asks for more than one drawing.
  RunFrames();
  const base::Bytes file = Pattern(600, 400).EncodePng();
  const auto texture = Texture::DecodeWhenDrawn(file);
  const auto leftOut = [&] { return static_cast<gl::TextureCopy&>(*texture->GetDeviceCopy()).LeftOutLevels(); };
  Image& image = AddImage(canvas, Color::White(), {}, {200, 134});
  image.SetSprite(Sprite::Create(texture));
  RunFrameAndAwaitDecoding(*texture);
  RunUntil([&] { return drawnCount > 1; });
  // Drawn at a third of its size, 600 to 200, the picture needs at most its half-size level of
  // 300. The full level is never sampled and is left out.
  EXPECT_EQ(leftOut(), 1);
  const Picture shown = Shown();
  // Against a copy of the same file that holds every level, whose smaller ones are of the driver's making.
  image.SetSprite(Sprite::Create(Texture::Decode(file)));
  // Three steps of difference are allowed because the smaller levels are made in two different
  // ways; at full size below, one is enough.
  EXPECT_LE(LargestDifference(shown, DrawnWhole()), 3);

  image.SetSprite(Sprite::Create(texture));
  // The same texture at full size now needs the level its copy lacks, so the copy has to be
  // replaced.
  image.GetNode().SetSize({600, 400});
  drawnCount = 0;
  RunUntil([&] { return drawnCount > 0; });
  EXPECT_EQ(leftOut(), 0);
  const Picture large = Shown();
  image.SetSprite(Sprite::Create(Texture::Decode(file)));
  EXPECT_LE(LargestDifference(large, DrawnWhole()), 1);
}

TEST_F(KeptScreenTest, AWidePictureOfWhichAPartShowsHoldsThoseColumnsAloneAndComesInWholeOnceMoreShow) {
  RunFrames();
  const base::Bytes file = Pattern(4096, 512).EncodePng();
  const auto texture = Texture::DecodeWhenDrawn(file);
  // The range of picture columns the copy holds, with the end not included: a whole copy is 0 to
  // 4096.
  const auto columns = [&] { return static_cast<gl::TextureCopy&>(*texture->GetDeviceCopy()).Columns(); };
  // At its size, and at less than half of it, where the copy has mip levels of our own making and leaves out its
  // largest.
  for (const float scale : {1.0f, 0.45f}) {
    SCOPED_TRACE(scale);
    Image& image = AddImage(canvas, Color::White(), {}, Vec2{4096, 512} * scale);
    image.SetSprite(Sprite::Create(texture));
    // The texture is shared by both passes. Without this the second would start with the whole
    // copy of the first and never bring in a part.
    texture->GetDeviceCopy().reset();
    drawnCount = 0;
    RunFrameAndAwaitDecoding(*texture);
    RunUntil([&] { return drawnCount > 0; });
    const ColumnSpan middle = columns();
    // The picture is centred and far wider than the screen, so the columns held must leave some
    // out at both ends.
    EXPECT_GT(middle.first, 0);
    EXPECT_LT(middle.end, 4096);
    const Picture shown = Shown();

    // Drawn where other columns show before a frame brought them in: the copy comes in whole at once.
    image.GetNode().SetAnchoredPosition({1200 * scale, 0});
    const Picture drawnAtOnce = DrawnWhole();
    EXPECT_EQ(columns(), (ColumnSpan{0, 4096}));

    // Back to the start: a copy with the middle columns alone is needed again for the second way
    // of bringing in the rest, through frames.
    image.GetNode().SetAnchoredPosition({});
    texture->GetDeviceCopy().reset();
    RunFrameAndAwaitDecoding(*texture);
    // Waits for the partial copy itself, since moving the image before it exists would test
    // something else.
    RunUntil([&] { return texture->GetDeviceCopy() && columns().Width() < 4096; });
    image.GetNode().SetAnchoredPosition({1200 * scale, 0});
    drawnCount = 0;
    RunFrameAndAwaitDecoding(*texture);
    RunUntil([&] { return drawnCount > 0; });
    EXPECT_EQ(columns(), (ColumnSpan{0, 4096})) << "one that lacked columns comes in whole";
    const Picture shownMoved = Shown();

    // Against a copy of the same file that holds every column and level, whose smaller ones are of the driver's making.
    image.SetSprite(Sprite::Create(Texture::Decode(file)));
    EXPECT_LE(LargestDifference(shownMoved, DrawnWhole()), scale == 1 ? 1 : 3);
    // No difference at all is allowed: the copy made in the middle of a drawing comes in the same
    // way as this one.
    EXPECT_EQ(LargestDifference(drawnAtOnce, DrawnWhole()), 0);
    // `shown` was taken with the image at the centre, so it must be there again to compare.
    image.GetNode().SetAnchoredPosition({});
    EXPECT_LE(LargestDifference(shown, DrawnWhole()), scale == 1 ? 1 : 3);
    // Leaves the canvas empty, so the next pass does not draw over this image.
    image.GetNode().DestroyNow();
  }
}

TEST_F(KeptScreenTest, APictureThatAWorkerDecodesIsShownOnceItIsReady) {
  RunFrames();
  const base::Bytes file = Pattern(300, 200).EncodePng();
  Image& image = AddImage(canvas, Color::White(), {}, {300, 200});
  const auto texture = Texture::DecodeWhenDrawn(file);
  image.SetSprite(Sprite::Create(texture));
  RunFrameAndAwaitDecoding(*texture);
  // The empty scene was the first drawing, so the second is the one that shows the picture.
  RunUntil([&] { return drawnCount > 1; });
  const Picture shown = Shown();
  image.SetSprite(Sprite::Create(Texture::Decode(file)));
  EXPECT_LE(LargestDifference(shown, DrawnWhole()), 1);
}

TEST_F(KeptScreenTest, APictureThatNoFrameDrawsForAWhileLetsGoOfItsCopyAndComesBackTheSame) {
  RunFrames();
  const base::Bytes file = Pattern(300, 200).EncodePng();
  // One texture can be decoded from its file again, the other exists in memory alone. Only the
  // first can afford to lose its copy.
  const auto fromFile = Texture::DecodeWhenDrawn(file);
  const auto madeInMemory = CreateAsset<Texture>(Pattern(64, 48));
  Image& image = AddImage(canvas, Color::White(), {-60, 0}, {300, 200});
  image.SetSprite(Sprite::Create(fromFile));
  Image& other = AddImage(canvas, Color::White(), {100, 0}, {64, 48});
  other.SetSprite(Sprite::Create(madeInMemory));
  // And one that a camera films off the screen, for a picture that shows its film.
  const auto filmedFromFile = Texture::DecodeWhenDrawn(file);
  const auto film = CreateAsset<Texture>(64, 64);
  Node& shownFilm = Node::Create("film", &canvas);
  shownFilm.SetAnchoredPosition({0, 150});
  shownFilm.AddComponent<RawImage>().SetTexture(film);
  Node& studio = Node::Create("studio", &canvas);
  // Off the screen, so frames draw this picture only through the camera's film.
  studio.SetAnchoredPosition({0, 10000});
  studio.AddComponent<TextureCamera>().SetTargetTexture(film);
  AddImage(studio, Color::White(), {}, {60, 40}).SetSprite(Sprite::Create(filmedFromFile));
  // The drawing count alone does not tell that the filmed picture has arrived, so its copy is
  // awaited too.
  RunUntil([&] { return drawnCount > 1 && filmedFromFile->GetDeviceCopy(); });
  RunFrames();
  const Picture before = Shown();

  // Shown on a screen that stays still, and hidden for a moment: both stay.
  RunSeconds(5);
  image.GetNode().SetActive(false);
  other.GetNode().SetActive(false);
  // Half a second hidden is short enough to keep the copy; the second and a half further down is
  // not. The limit lies between them.
  RunSeconds(0.5);
  EXPECT_TRUE(fromFile->GetDeviceCopy());
  EXPECT_TRUE(filmedFromFile->GetDeviceCopy());
  image.GetNode().SetActive(true);
  other.GetNode().SetActive(true);
  RunFrames();

  // Hidden for a while: the copy of the picture that can be decoded again goes.
  image.GetNode().SetActive(false);
  other.GetNode().SetActive(false);
  RunSeconds(1.5);
  EXPECT_FALSE(fromFile->GetDeviceCopy());
  // The decoded pixels are gone from memory as well, so the picture can return only through
  // another decoding.
  EXPECT_FALSE(fromFile->HoldsPixels());
  EXPECT_TRUE(madeInMemory->GetDeviceCopy());
  // Its film is still on show, so this texture counts as used though it stands nowhere on the
  // screen itself.
  EXPECT_TRUE(filmedFromFile->GetDeviceCopy());

  drawnCount = 0;
  image.GetNode().SetActive(true);
  other.GetNode().SetActive(true);
  // Waits for a drawing instead of a fixed number of frames, because the decoding takes as long as
  // the worker needs.
  RunUntil([&] { return drawnCount > 0; });
  EXPECT_TRUE(fromFile->GetDeviceCopy());
  // The file gives the same pixels each time, so the picture must return without the slightest
  // difference.
  EXPECT_EQ(LargestDifference(Shown(), before), 0);
}

}  // namespace
}  // namespace tessaly::engine
