/*
 * Checks the mesh an image builds for its node: sliced borders, kept aspect, partial fills, and
 * changes made by modifiers on the same node. The tests set properties and then read the mesh
 * back, either as the set of distinct vertex coordinates along an axis or by asking whether some
 * triangle covers a point. The last tests turn to the tint, which fades apart from the image's own
 * colour, and to the material an image copies for itself.
 */
#include "engine/drawing/image.h"

#include "engine/drawing/material.h"
#include "engine/drawing/texture.h"
#include "engine/scene/time.h"
#include "support/engine/engine_test.h"

namespace tessaly::engine {
namespace {

class ImageTest : public test::EngineTest {
 protected:
  /// 20 by 10 units, with a border of 4.
  static base::Ref<Sprite> MakeSprite() {
    // The 60 pixels at 300 per unit come out as 20 units, a factor of 100, and the 12 pixel border
    // comes out as 4 in the same way.
    return CreateAsset<Sprite>(CreateAsset<Texture>(60, 30), Rect{0, 0, 60, 30}, 300, Insets{12, 12, 12, 12});
  }

  std::set<float> Coordinates(Axis axis) {
    std::set<float> coordinates;
    // Rounding before the insertion merges vertices that differ only by float error, so that the
    // sets can be compared exactly.
    for (const Vertex& vertex : image.GetMesh(1).vertices) coordinates.insert(std::round(vertex.position[axis]));
    return coordinates;
  }

  bool Covers(Vec2 point) {
    const Mesh& mesh = image.GetMesh(100);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      int leftTurns = 0;
      for (std::size_t edge = 0; edge < 3; ++edge) {
        const Vec2 from = mesh.vertices[mesh.indices[i + edge]].position - point;
        const Vec2 to = mesh.vertices[mesh.indices[i + (edge + 1) % 3]].position - point;
        const float cross = from.x * to.y - from.y * to.x;
        // Each edge adds the sign of its cross product, so a sum of 3 or -3 means that the point
        // lies on the same side of all three, whichever way the triangle winds. A point exactly on
        // an edge adds 0 there and counts as outside.
        leftTurns += (cross > 0) - (cross < 0);
      }
      if (std::abs(leftTurns) == 3) return true;
    }
    return false;
  }

  // No size is set here: the expected coordinates rest on the node's default of 100 by 100 about a
  // central pivot.
  Node& node = Node::Create("image");
  Image& image = node.AddComponent<Image>();
};

struct Shifter final : Component, IMeshModifier {
  void ModifyMesh(Mesh& mesh) override {
    ++runCount;
    for (Vertex& vertex : mesh.vertices) vertex.position.x += 5;
  }
  int runCount = 0;
};

TEST_F(ImageTest, SlicesKeepTheirSizeUntilTheyNoLongerFit) {
  image.SetSprite(MakeSprite());
  image.SetSliced(true);
  EXPECT_EQ(Coordinates(Axis::Horizontal), (std::set<float>{-50, -46, 46, 50}));
  image.SetPixelsPerUnitMultiplier(0.5f);
  EXPECT_EQ(Coordinates(Axis::Horizontal), (std::set<float>{-50, -42, 42, 50}));
  // The borders are now 8 each, and 16 do not fit into a height of 4. They shrink by 4 / 16 on
  // both axes, which leaves 2 at the sides as well.
  node.SetSize({100, 4});
  EXPECT_EQ(Coordinates(Axis::Horizontal), (std::set<float>{-50, -48, 48, 50}));
}

TEST_F(ImageTest, KeepsItsAspectAboutThePivotAndTakesItsNativeSize) {
  image.SetSprite(MakeSprite());
  image.SetPreserveAspect(true);
  // The sprite is twice as wide as high, so a width of 100 leaves a height of 50.
  EXPECT_EQ(Coordinates(Axis::Vertical), (std::set<float>{-25, 25}));
  node.SetPivot({0.5f, 1});
  EXPECT_EQ(Coordinates(Axis::Vertical), (std::set<float>{-50, 0}));
  image.SetNativeSize();
  EXPECT_FLOAT_EQ(node.Size().x, 20);
  EXPECT_FLOAT_EQ(node.Size().y, 10);
}

TEST_F(ImageTest, FillsFromEachOriginInBothDirections) {
  using enum FillMethod;
  using enum FillOrigin;
  // The points keep off the diagonals, where an edge between triangles could run and Covers would
  // miss them. Radial from the left, clockwise by 0.55, sweeps 198 degrees: it takes in 4 and 1
  // but ends 18 degrees past the right, short of 2 at about 38.
  const std::pair<char, Vec2> quarters[] = {{'1', {31, 24}}, {'2', {31, -24}}, {'3', {-31, -24}}, {'4', {-31, 24}}};
  const struct {
    ImageFill fill;
    /// Numbered clockwise from the top right.
    std::string covered;
  } cases[] = {
      {{Radial, Top, true, 0.25f}, "1"},
      {{Radial, Top, false, 0.25f}, "4"},
      {{Radial, Right, true, 0.75f}, "234"},
      {{Radial, Bottom, false, 0.5f}, "12"},
      {{Radial, Left, true, 0.55f}, "14"},
      {{Radial, Left, false, 0.95f}, "1234"},
      {{Radial, Top, true, 0}, ""},
      {{Horizontal, Left, true, 0.3f}, "34"},
      {{Horizontal, Right, true, 0.3f}, "12"},
      {{Vertical, Top, true, 0.5f}, "14"},
      {{Vertical, Bottom, true, 0.2f}, ""},
  };
  for (const auto& [fill, expected] : cases) {
    image.SetFillMethod(fill.method);
    image.SetFillOrigin(fill.origin);
    image.SetFillClockwise(fill.isClockwise);
    image.SetFillAmount(fill.amount);
    std::string covered;
    for (const auto& [name, point] : quarters) covered += Covers(point) ? std::string(1, name) : "";
    EXPECT_EQ(covered, expected) << base::EnumName(fill.origin) << ' ' << fill.amount;
  }
}

TEST_F(ImageTest, AModifierRunsOncePerRebuildWhileEnabled) {
  Shifter& shifter = node.AddComponent<Shifter>();
  EXPECT_EQ(Coordinates(Axis::Horizontal), (std::set<float>{-45, 55}));
  image.SetTint(Color::Black());
  // Neither the new tint nor the other argument may cause a rebuild, so the count stays at the one
  // run that Coordinates caused.
  image.GetMesh(2);
  EXPECT_EQ(shifter.runCount, 1);

  shifter.SetEnabled(false);
  image.SetVerticesDirty();
  EXPECT_EQ(Coordinates(Axis::Horizontal), (std::set<float>{-50, 50}));
}

TEST_F(ImageTest, ALaterCrossFadeReplacesAnEarlierOne) {
  // Scaled time stands still, so these fades advance only because their third argument makes them
  // ignore the scale.
  Time::SetScale(0);
  image.CrossFadeAlpha(0, 1, true);
  RunSeconds(0.5);
  EXPECT_NEAR(image.Tint().a, 0.5f, 0.02f);

  // The last argument leaves alpha out of this fade. Alpha then stays at 0.5 for a whole second,
  // which shows that the first fade has ended and not merely been joined by a second.
  image.CrossFadeColor(Color::Black(), 0.1f, true, false);
  RunSeconds(1);
  EXPECT_EQ(image.Tint().r, 0);
  EXPECT_NEAR(image.Tint().a, 0.5f, 0.02f);
  EXPECT_EQ(image.GetColor(), Color::White());
}

TEST_F(ImageTest, ItsOwnMaterialIsACopyThatDiesWithIt) {
  const auto shared = CreateAsset<Material>();
  shared->SetColor("rim", Color::Black());
  image.SetMaterial(shared);
  const base::Ref<Material> own = &image.OwnMaterial();
  own->SetColor(Color::Clear());

  // A second request returns the same copy, so changes made to it earlier are kept.
  EXPECT_EQ(own, &image.OwnMaterial());
  EXPECT_EQ(own->GetColor("rim"), Color::Black());
  EXPECT_EQ(shared->GetColor(), Color::White());
  node.DestroyNow();
  // The reference turns false once its material has been destroyed, and the shared material must
  // outlive the image.
  EXPECT_FALSE(own);
  EXPECT_TRUE(shared);
}

}  // namespace
}  // namespace tessaly::engine
