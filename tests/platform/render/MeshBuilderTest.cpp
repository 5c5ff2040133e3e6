/*
 * Feeds draw lists to MeshBuilder and checks the triangles that come out, mainly by area, since
 * area does not depend on how a shape is cut up. Other tests look at vertex positions, colours and
 * the batches that group indices by what they are drawn with. Most cases use an identity model
 * matrix, so local sizes can be compared directly with vertex coordinates.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Font.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Texture.h"

namespace bf {
namespace {

constexpr float kPi = 3.14159265f;

// Curves fine enough for the areas below to come out within a fraction of a percent.
const PixelScale kFine{true, 100.0f};

// Half the cross product of two edges, read through the index buffer from position index. For
// (0,0), (2,0), (0,3) it gives 0.5 * (2 * 3 - 0) = 3, and swapping two corners gives -3.
float TriangleArea(const MeshBuilder& mesh, std::size_t index) {
  const auto& v = mesh.vertices();
  const auto& i = mesh.indices();
  const Vertex &a = v[i[index]], &b = v[i[index + 1]], &c = v[i[index + 2]];
  return 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}
// Sum of the signed triangle areas (counter-clockwise positive) of indices [first, first + count).
float SignedArea(const MeshBuilder& mesh, std::size_t first, std::size_t count) {
  float area = 0.0f;
  for (std::size_t i = first; i + 2 < first + count; i += 3) area += TriangleArea(mesh, i);
  return area;
}
// Ignores winding, so a triangle folded back over others adds to this sum while it lowers
// SignedArea. The two agree with the true area only when nothing overlaps or flips.
float AbsArea(const MeshBuilder& mesh) {
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < mesh.indices().size(); i += 3) area += std::abs(TriangleArea(mesh, i));
  return area;
}

// Each shape is built alone and its area compared with the exact formula. Curved shapes get a
// wider tolerance, because straight segments cut off a little of the curve.
TEST(MeshBuilderTest, ShapesCoverTheirArea) {
  std::vector<Vec2> lShape{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};  // concave, area 5
  // The same outline walked backwards: the builder has to accept either winding and still give
  // counter-clockwise triangles.
  std::vector<Vec2> lClockwise(lShape.rbegin(), lShape.rend());
  struct Case {
    const char* what;
    ShapeDesc shape;
    float area;
    float tolerance;
  };
  auto make = [](ShapeKind kind, Vec2 size, float radius, std::span<const Vec2> points = {}) {
    ShapeDesc d;
    d.kind = kind;
    d.size = size;
    d.radius = radius;
    d.points = points;
    return d;
  };
  // Rounding loses (4 - pi) * r * r over the four corners: a 4 by 2 box with radius 0.5 keeps
  // about 7.79. Radius 5 is capped at 1, half the short side, leaving about 7.14. A 3 by 1 capsule
  // is a 2 by 1 middle plus a disc of radius 0.5, about 2.79 in all.
  const Case cases[] = {
      {"box", make(ShapeKind::Box, {2, 3}, 0), 6.0f, 1e-4f},
      {"circle", make(ShapeKind::Circle, {}, 1.5f), kPi * 2.25f, 0.03f},
      {"rounded box", make(ShapeKind::RoundedBox, {4, 2}, 0.5f), 8.0f - (4.0f - kPi) * 0.25f, 0.01f},
      {"rounded box radius capped at half the short side", make(ShapeKind::RoundedBox, {4, 2}, 5.0f),
       8.0f - (4.0f - kPi) * 1.0f, 0.03f},
      {"capsule", make(ShapeKind::Capsule, {3, 1}, 0), 2.0f + kPi * 0.25f, 0.01f},
      {"upright capsule", make(ShapeKind::Capsule, {1, 3}, 0), 2.0f + kPi * 0.25f, 0.01f},
      {"concave polygon", make(ShapeKind::Polygon, {}, 0, lShape), 5.0f, 1e-4f},
      {"concave polygon, clockwise", make(ShapeKind::Polygon, {}, 0, lClockwise), 5.0f, 1e-4f},
      {"polygon with two points draws nothing", make(ShapeKind::Polygon, {}, 0, std::span(lShape).first(2)), 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    DrawList list;
    list.AddShape(glm::mat4(1.0f), c.shape, 0);
    MeshBuilder mesh;
    mesh.Build(list, kFine);
    EXPECT_NEAR(AbsArea(mesh), c.area, c.tolerance) << c.what;
    // A wrongly wound triangle would count as negative here and pull the sum below the area just
    // checked.
    EXPECT_NEAR(SignedArea(mesh, 0, mesh.indices().size()), c.area, c.tolerance)
        << c.what << ": no triangle folds back";
  }
}

TEST(MeshBuilderTest, CurvesGetMoreSegmentsTheLargerTheyShow) {
  std::vector<Vec2> small, large, huge;
  // The three circles differ only in radius, so the point count can be compared across sizes. It
  // must stay between a floor of 12, where a tiny circle still looks round, and a ceiling of 96,
  // which keeps a huge one from flooding the mesh.
  ShapeOutline(ShapeKind::Circle, {}, 0.1f, 72.0f, small);
  ShapeOutline(ShapeKind::Circle, {}, 2.0f, 72.0f, large);
  ShapeOutline(ShapeKind::Circle, {}, 2000.0f, 72.0f, huge);
  EXPECT_GE(small.size(), 12u);
  EXPECT_GT(large.size(), small.size());
  EXPECT_LE(huge.size(), 96u);
  // Points lie on the circle itself, centred on the origin, not inside or outside it.
  for (const Vec2& p : large) EXPECT_NEAR(glm::length(p), 2.0f, 1e-4f);
}

TEST(MeshBuilderTest, OutlineSitsBehindTheFill) {
  DrawList list;
  ShapeDesc d;
  d.kind = ShapeKind::Box;
  d.size = {2, 2};
  d.color = Color(1, 0, 0, 1);
  d.outlineColor = Color(0, 0, 1, 1);
  d.outlineWidth = 0.5f;
  list.AddShape(glm::mat4(1.0f), d, 0);
  MeshBuilder mesh;
  mesh.Build(list, kFine);
  // Two boxes of two triangles each: indices 0 to 5 are the outline, 6 to 11 the fill. Later
  // triangles are drawn over earlier ones, so this order is what keeps the fill visible.
  ASSERT_EQ(mesh.indices().size(), 12u);
  EXPECT_EQ(mesh.vertices()[mesh.indices()[0]].b, 255) << "outline first";
  // The width is added outside on every side: 2 + 2 * 0.5 = 3, so the outline box covers 3 * 3 = 9
  // and the fill keeps its 4.
  EXPECT_NEAR(SignedArea(mesh, 0, 6), 9.0f, 1e-4f);
  EXPECT_EQ(mesh.vertices()[mesh.indices()[6]].r, 255) << "fill on top";
  EXPECT_NEAR(SignedArea(mesh, 6, 6), 4.0f, 1e-4f);
}

TEST(MeshBuilderTest, FillAmountShowsThatShareOfTheQuad) {
  // Radial fill is by angle; on a square, every eighth of a turn is an eighth of the area.
  struct Case {
    FillMethod method;
    Vec2 size;
    float amount;
  } cases[] = {
      {FillMethod::Horizontal, {4, 2}, 0.0f}, {FillMethod::Horizontal, {4, 2}, 0.1f},
      {FillMethod::Horizontal, {4, 2}, 0.6f}, {FillMethod::Horizontal, {4, 2}, 1.0f},
      {FillMethod::Radial, {2, 2}, 0.0f},     {FillMethod::Radial, {2, 2}, 0.125f},
      {FillMethod::Radial, {2, 2}, 0.375f},   {FillMethod::Radial, {2, 2}, 0.5f},
      {FillMethod::Radial, {2, 2}, 0.875f},   {FillMethod::Radial, {4, 2}, 0.25f},
      {FillMethod::Radial, {4, 2}, 0.75f},    {FillMethod::Full, {4, 2}, 0.3f},
  };
  for (const Case& c : cases) {
    DrawList list;
    QuadDesc q;
    q.size = c.size;
    q.fill = c.method;
    q.fillAmount = c.amount;
    list.AddQuad(glm::mat4(1.0f), q, 0);
    MeshBuilder mesh;
    mesh.Build(list, kFine);
    const float whole = c.size.x * c.size.y;
    // Full ignores the amount. For Radial, share of angle equals share of area only at certain
    // stops: any multiple of an eighth on the square, but just whole quarters on the 4 by 2 quad.
    // A new radial case at another amount would need its own expected area.
    const float expected = c.method == FillMethod::Full ? whole : whole * c.amount;
    EXPECT_NEAR(AbsArea(mesh), expected, 1e-3f) << static_cast<int>(c.method) << " " << c.amount;
  }
  // Radial fill starts at twelve o'clock and sweeps clockwise: a quarter is the top-right.
  DrawList list;
  QuadDesc q;
  q.size = {2, 2};
  q.fill = FillMethod::Radial;
  q.fillAmount = 0.25f;
  list.AddQuad(glm::mat4(1.0f), q, 0);
  MeshBuilder mesh;
  mesh.Build(list, kFine);
  // With the quad centred on the origin, the top-right quarter has no negative coordinates; the
  // small allowance absorbs rounding in the angle.
  for (const Vertex& v : mesh.vertices()) {
    EXPECT_GE(v.x, -1e-5f);
    EXPECT_GE(v.y, -1e-5f);
  }
}

TEST(MeshBuilderTest, ModelMatrixPlacesTheGeometry) {
  DrawList list;
  ShapeDesc d;
  d.size = {2, 1};
  // The rotation applies first and the translation last. The 2 by 1 box turns into 1 wide by 2
  // high about its own centre, then moves to (5, -1), so x runs from 4.5 to 5.5 and y from -2 to
  // 0.
  const glm::mat4 model = glm::rotate(glm::translate(glm::mat4(1.0f), Vec3(5, -1, 20)), glm::radians(90.0f), Vec3(0, 0, 1));
  list.AddShape(model, d, 0);
  MeshBuilder mesh;
  mesh.Build(list, kFine);
  // The extremes start inverted, so the first vertex replaces all of them.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const Vertex& v : mesh.vertices()) {
    minX = std::min(minX, v.x);
    maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y);
    maxY = std::max(maxY, v.y);
    EXPECT_FLOAT_EQ(v.z, 20.0f);
  }
  EXPECT_NEAR(minX, 4.5f, 1e-5f);
  EXPECT_NEAR(maxX, 5.5f, 1e-5f);
  EXPECT_NEAR(minY, -2.0f, 1e-5f);
  EXPECT_NEAR(maxY, 0.0f, 1e-5f);
}

// The list mixes sources on purpose: neighbours that share a source and texture merge, and each
// line of text gets a batch of its own.
TEST(MeshBuilderTest, BatchesFollowTexturesAndTextLines) {
  Texture picture;
  picture.serial = 99;
  DrawList list;
  ShapeDesc shape;
  QuadDesc plain, pictured;
  pictured.texture = &picture;
  TextDesc text;
  text.text = "Счёт\nscore";
  text.fontSize = 0.5f;
  list.AddShape(glm::mat4(1.0f), shape, 0);
  list.AddQuad(glm::mat4(1.0f), plain, 0);
  list.AddQuad(glm::mat4(1.0f), pictured, 0);
  list.AddQuad(glm::mat4(1.0f), pictured, 0);
  list.AddText(glm::mat4(1.0f), text, 0);
  list.AddShape(glm::mat4(1.0f), shape, 0);
  MeshBuilder mesh;
  mesh.Build(list, PixelScale{true, 72.0f});
  using S = Batch::Source;
  std::vector<S> sources;
  for (const Batch& b : mesh.batches()) sources.push_back(b.source);
  // The plain shape and plain quad share the first White batch. The last shape is White too but
  // cannot join them, because it has to be drawn after the picture and the text.
  ASSERT_EQ(sources, (std::vector<S>{S::White, S::Picture, S::TextLine, S::TextLine, S::White}));
  EXPECT_EQ(mesh.batches()[1].indexCount, 12u) << "two pictured quads in one batch";
  EXPECT_EQ(mesh.Text(mesh.batches()[2]), "Счёт");
  EXPECT_EQ(mesh.Text(mesh.batches()[3]), "score");
  // Font size 0.5 at 72 pixels per unit gives 36 pixels.
  EXPECT_EQ(mesh.batches()[2].pixelSize, 36);
  // Lines stack downwards, centred on the origin.
  const Vertex& firstLineTop = mesh.vertices()[mesh.indices()[mesh.batches()[2].firstIndex + 2]];
  const Vertex& secondLineTop = mesh.vertices()[mesh.indices()[mesh.batches()[3].firstIndex + 2]];
  const float lineHeight = Font::Default().LineHeight(0.5f);
  EXPECT_NEAR(firstLineTop.y, lineHeight, 1e-4f);
  EXPECT_NEAR(secondLineTop.y, 0.0f, 1e-4f);
}

TEST(MeshBuilderTest, TextAlignsInsideItsBox) {
  const float width = Font::Default().LineWidth("ab", 1.0f);
  struct Case {
    TextAlign align;
    float left;
  } cases[] = {{TextAlign::Left, -5.0f}, {TextAlign::Center, -width / 2}, {TextAlign::Right, 5.0f - width}};
  for (const Case& c : cases) {
    DrawList list;
    TextDesc t;
    t.text = "ab";
    t.align = c.align;
    t.maxWidth = 10.0f;
    list.AddText(glm::mat4(1.0f), t, 0);
    MeshBuilder mesh;
    mesh.Build(list, kFine);
    ASSERT_FALSE(mesh.indices().empty());
    // The first index of a line refers to a left corner, so its x is where the text starts.
    EXPECT_NEAR(mesh.vertices()[mesh.indices()[0]].x, c.left, 1e-4f) << static_cast<int>(c.align);
  }
}

}  // namespace
}  // namespace bf
