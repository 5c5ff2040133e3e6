/*
 * Checks the draw list from both ends: commands go in through AddShape, AddQuad and AddText, Sort
 * reorders them for a view position and direction, and the tests read them back. Points and text
 * are fetched through the list by command, so they have to follow their command when it moves.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/DrawList.h"

namespace bf {
namespace {

glm::mat4 At(float x, float y, float z) { return glm::translate(glm::mat4(1.0f), Vec3(x, y, z)); }

TEST(DrawListTest, SortsByOrderThenFarFirstThenSubmission) {
  DrawList list;
  ShapeDesc shape;
  // label = index at submission, via the radius.
  struct Item {
    int order;
    float z;
  } items[] = {{1, 0.0f}, {0, 0.0f}, {0, 30.0f}, {1, 0.0f}, {-5, 0.0f}, {0, 10.0f}};
  for (int i = 0; i < 6; ++i) {
    shape.radius = static_cast<float>(i);
    list.AddShape(At(0, 0, items[i].z), shape, items[i].order);
  }
  // The view is at z = -10 looking along +z, so within order 0 the depths are 40, 20 and 10 for
  // items 2, 5 and 1. Items 0 and 3 tie on order and depth and keep their submission order.
  list.Sort(Vec3(0, 0, -10), Vec3(0, 0, 1));
  std::vector<int> order;
  for (const auto& c : list.commands()) order.push_back(static_cast<int>(c.radius));
  EXPECT_EQ(order, (std::vector<int>{4, 2, 5, 1, 0, 3}));
}

TEST(DrawListTest, KeepsPointsAndTextWithTheirCommandsThroughSorting) {
  DrawList list;
  const std::vector<Vec2> tri{{0, 0}, {1, 0}, {0, 1}};
  ShapeDesc poly;
  poly.kind = ShapeKind::Polygon;
  poly.points = tri;
  TextDesc text;
  text.text = "Привет, world";
  list.AddText(At(0, 0, 0), text, 2);
  list.AddShape(At(0, 0, 0), poly, 1);
  QuadDesc quad;
  quad.fillAmount = 1.7f;
  // Orders run against submission, so sorting has to reverse all three commands.
  list.AddQuad(At(0, 0, 0), quad, 0);
  list.Sort(Vec3(0, 0, -10), Vec3(0, 0, 1));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list.commands()[0].kind, DrawKind::Quad);
  EXPECT_FLOAT_EQ(list.commands()[0].fillAmount, 1.0f) << "fill amount is clamped";
  const auto pts = list.Points(list.commands()[1]);
  ASSERT_EQ(pts.size(), 3u);
  EXPECT_EQ(pts[2], Vec2(0, 1));
  EXPECT_EQ(list.Text(list.commands()[2]), "Привет, world");
  list.Clear();
  EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace bf
