/*
 * Checks gradient effects by the mesh they leave on a 100 by 100 image: its total area shows what
 * is covered, and its vertex colours show which end is which. Each test adds one effect to the
 * fixture's image, sets its points or colours and asks for the mesh. The last test uses the
 * widgets of the effects page instead and switches themes under them.
 */
#include <algorithm>

#include "engine/drawing/image.h"
#include "support/ui/kit_test.h"
#include "ui/gradients/axis_gradient.h"
#include "ui/gradients/linear_gradient.h"
#include "ui/gradients/radial_gradient.h"
#include "ui/gradients/ui_gradient.h"

namespace tessaly::ui {
namespace {

using engine::Color;
using engine::Color32;

// Red starts a quarter of the way along and blue ends at three quarters, so the band between them
// is half of the image: 5000 of 10000.
const GradientPoints kRedToBlue{{0.25f, {1, 0, 0, 1}}, {0.75f, {0, 0, 1, 1}}};

// Adds up half the cross product of two sides of each triangle. The absolute value makes winding
// irrelevant, while an overlap raises the sum and a gap lowers it. The index count has to be a
// multiple of three.
float Area(const engine::Mesh& mesh) {
  float area = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
    const engine::Vec2 a = corner(1) - corner(0);
    const engine::Vec2 b = corner(2) - corner(0);
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  return area;
}

/// A plain image of 100 by 100.
class Gradients : public test::KitTest {
 protected:
  // The node has to be declared before the image, because members are initialised in this order
  // and the image is added to the node.
  engine::Node& node = engine::Node::Create("swatch");
  engine::Image& image = node.AddComponent<engine::Image>();
};

TEST_F(Gradients, AnAxisGradientCoversOnlyTheBandBetweenItsPoints) {
  auto& effect = node.AddComponent<ZorGradientMeshEffect>();
  EXPECT_FLOAT_EQ(Area(image.GetMesh(1)), 10000);

  effect.Scriptable = engine::CreateAsset<ZorGradientScriptable>();
  effect.Scriptable->Points = kRedToBlue;
  // The mesh has already been read once without points, so the effect is marked dirty before it is
  // read again.
  effect.SetDirty();
  EXPECT_FLOAT_EQ(Area(image.GetMesh(1)), 5000);
  // Each vertex must have full red or none. One between the two edges of the band would carry a
  // mixture and fail.
  for (const auto& vertex : image.GetMesh(1).vertices) EXPECT_EQ(vertex.color.r, vertex.position.x < 0 ? 255 : 0);
}

TEST_F(Gradients, ARadialGradientEndsAtItsLastRing) {
  auto& effect = node.AddComponent<ZorRadialGradientMeshEffect>();
  effect.Scriptable = engine::CreateAsset<ZorRadialGradientScriptable>();
  effect.Scriptable->PointsCount = 4;
  effect.Scriptable->Points = {kRedToBlue[0], kRedToBlue[1], {3, Color::White()}};
  // A four-cornered ring with a radius of 50 covers 2 × 50 × 50 = 5000, which is the expected area
  // even though the last point is given at 3.
  EXPECT_NEAR(Area(image.GetMesh(1)), 5000, 0.1f);
}

TEST_F(Gradients, AnAngledGradientCutsWithoutGapsOrOverlaps) {
  auto& effect = node.AddComponent<ZorLinearGradient>();
  effect.Data.SetPoints(kRedToBlue);
  // Zero comes last on purpose: the colour check after the loop reads the mesh that the final
  // angle left, where red is at the bottom.
  for (const float angle : {45.0f, 90.0f, -90.0f, 179.9f, 200.0f, 0.0f}) {
    effect.Data.SetAngle(angle);
    effect.SetDirty();
    EXPECT_NEAR(Area(image.GetMesh(1)), 10000, 0.5f) << angle;
    // A plain rectangle has 6 indices, so more than that proves that the image was really cut.
    EXPECT_GT(image.GetMesh(1).indices.size(), 6u) << angle;
  }
  for (const auto& vertex : image.GetMesh(1).vertices) EXPECT_EQ(vertex.color.r, vertex.position.y < 0 ? 255 : 0);
}

TEST_F(Gradients, TheTintPutsItsFirstColourOnTopAndLeavesAFlatRectangleAlone) {
  auto& tint = node.AddComponent<UIGradient>();
  tint.Color2 = Color::Black();
  for (const auto& vertex : image.GetMesh(1).vertices) EXPECT_EQ(vertex.color.g, vertex.position.y > 0 ? 255 : 0);

  engine::Mesh mesh;
  // A rectangle without extent leaves no height to spread the colours over. The effect is called
  // directly, and the vertex has to keep its white.
  mesh.AddQuad({}, {}, Color32::From(Color::White()));
  node.SetSize({0, 100});
  tint.ModifyMesh(mesh);
  EXPECT_EQ(mesh.vertices.front().color.ToColor(), Color::White());
}

TEST_F(Gradients, ThemedOnesFollowTheThemeAtOnce) {
  ShowPage("effects");
  for (const int theme : {0, test::kNightTheme}) {
    presentation::ThemeManager::SetThemeStatic(theme);
    const Color32 accent = Color32::From(presentation::ThemeManager::ColorOf("MainColor"));
    for (const char* name : {"themed_axis", "themed_radial", "themed_angled"}) {
      const auto& vertices = test::FindComponent<engine::Image>(name).GetMesh(1).vertices;
      // At least one vertex must carry the new theme's accent exactly. No frame runs after the
      // switch, so the effects cannot wait for the next update.
      EXPECT_GT(std::ranges::count(vertices, accent, &engine::Vertex::color), 0) << name << theme;
    }
  }
}

}  // namespace
}  // namespace tessaly::ui
