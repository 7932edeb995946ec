// The GL renderer drawing into a window that keeps its pixels between frames, as a desktop window does: only what
// changed is drawn again, and new pictures come in over frames.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/screen_camera.h"
#include "engine/drawing/image.h"
#include "engine/drawing/sprite.h"
#include "engine/drawing/texture.h"
#include "engine/rendering/painter.h"
#include "support/engine/engine_test.h"
#include "support/engine/screenshot.h"

namespace tessaly::engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// A black screen with a canvas whose units are pixels, drawn into an offscreen window of the screen's size.
class KeptScreenTest : public test::EngineTest {
 protected:
  KeptScreenTest() {
    test::UseOffscreenRenderer();
    const Vec2 size = ScreenCamera::ViewportToScreen({1, 1});
    _size = {std::round(size.x), std::round(size.y)};
    _context = SDL_GL_GetCurrentContext();
    _contextWindow = SDL_GL_GetCurrentWindow();
    _window = SDL_CreateWindow("", 0, 0, static_cast<int>(_size.x), static_cast<int>(_size.y), SDL_WINDOW_OPENGL);
    if (!_window || SDL_GL_MakeCurrent(_window, _context) != 0) throw base::Error(SDL_GetError());
    painter.SetRenderer(MakeGlRenderer(/*isScreenKept=*/true));
    painter.SetScreenArea(Rect::FromCorners({}, _size));
    painter.SetBackground(Color::Black());
    painter.Drawn.Subscribe([this](const DrawingPlan&) { ++drawnCount; });
    canvas.AddComponent<Canvas>();
  }

  ~KeptScreenTest() override {
    painter.SetRenderer(nullptr);
    SDL_GL_MakeCurrent(_contextWindow, _context);
    SDL_DestroyWindow(_window);
  }

  static Image& AddImage(Node& parent, Color color, Vec2 position, Vec2 size) {
    Node& node = Node::Create("image", &parent);
    node.SetAnchoredPosition(position);
    node.SetSize(size);
    Image& image = node.AddComponent<Image>();
    image.SetColor(color);
    return image;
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
        pixel[3] = static_cast<std::uint8_t>(128 + row % 128);
      }
    }
    return picture;
  }

  /// What the window shows, the top row first.
  Picture Shown() const {
    const int width = static_cast<int>(_size.x);
    const int height = static_cast<int>(_size.y);
    Picture bottomUp = Picture::Filled(width, height, {});
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.rgba.data());
    Picture shown = Picture::Filled(width, height, {});
    for (int row = 0; row < height; ++row) shown.Paste(Cut(bottomUp, height - 1 - row), 0, row);
    return shown;
  }

  /// The scene as it is now, drawn whole into a picture of its own.
  Picture DrawnWhole() { return painter.Capture(_size); }

  /// The most that one channel of one pixel differs by, over the whole screen.
  static int LargestDifference(const Picture& a, const Picture& b) {
    int largest = 0;
    for (std::size_t index = 0; index < a.rgba.size(); index += 4) {
      for (int channel = 0; channel < 3; ++channel) {
        largest = std::max(largest, std::abs(a.rgba[index + channel] - b.rgba[index + channel]));
      }
    }
    return largest;
  }

  Painter& painter = System<Painter>();
  Node& canvas = Node::Create("canvas");
  int drawnCount = 0;

 private:
  static Picture Cut(const Picture& picture, int row) {
    Picture line{picture.width, 1};
    const auto start = picture.rgba.begin() + static_cast<std::ptrdiff_t>(row) * picture.width * 4;
    line.rgba.assign(start, start + picture.width * 4);
    return line;
  }

  Vec2 _size;
  SDL_GLContext _context = nullptr;
  SDL_Window* _contextWindow = nullptr;
  SDL_Window* _window = nullptr;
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
    EXPECT_LE(LargestDifference(Shown(), DrawnWhole()), 2) << when;
  };
  expectWhole("first");
  for (int step = 1; step <= 6; ++step) {
    moving.GetNode().SetAnchoredPosition({-60.0f + step * 13, step * 9.0f});
    expectWhole("moving on top");
  }
  for (int step = 1; step <= 4; ++step) {
    fading.SetColor(fading.GetColor().WithAlpha(1 - 0.2f * step));
    moving.GetNode().SetAnchoredPosition({-60.0f - step * 11, step * -7.0f});
    expectWhole("fading beneath");
  }
  // A still layer that changes after all, and one taken away.
  canvas.Child(2).GetComponent<Image>()->SetColor(kBlue);
  expectWhole("a layer below changed");
  moving.GetNode().SetAnchoredPosition({30, 30});
  expectWhole("moving again");
  canvas.Child(0).DestroyNow();
  expectWhole("a layer taken away");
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
  EXPECT_EQ(drawnCount, 0);
  EXPECT_EQ(LargestDifference(Shown(), before), 0);
  RunFrames();
  EXPECT_EQ(drawnCount, 1);
  const Picture shown = Shown();
  EXPECT_LE(LargestDifference(shown, DrawnWhole()), 1);

  arriving.SetSprite(Sprite::Create(CreateAsset<Texture>(Pattern(1024, 2048))));
  const Picture drivers = DrawnWhole();
  EXPECT_LE(LargestDifference(shown, drivers), 3) << "mip levels of our own making differ from the driver's";
}

TEST_F(KeptScreenTest, APictureThatAWorkerDecodesIsShownOnceItIsReady) {
  RunFrames();
  const base::Bytes file = Pattern(300, 200).EncodePng();
  Image& image = AddImage(canvas, Color::White(), {}, {300, 200});
  image.SetSprite(Sprite::Create(Texture::DecodeWhenDrawn(file)));
  RunUntil([&] { return drawnCount > 1; });
  const Picture shown = Shown();
  image.SetSprite(Sprite::Create(Texture::Decode(file)));
  EXPECT_LE(LargestDifference(shown, DrawnWhole()), 1);
}

}  // namespace
}  // namespace tessaly::engine
