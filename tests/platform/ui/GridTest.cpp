/*
 * Checks where a grid places its children and when it does so. The fixture builds a parent with
 * plain child objects, adds the grid to it and reads the children's local positions back. The
 * first test calls Reposition itself to check the arithmetic; the second leaves placing to the
 * frame tick and to enabling.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/ui/Grid.h"

namespace bf {
namespace {

class Grids : public ::testing::Test {
 protected:
  // The children exist before the grid is added. A further call builds a new grid object and
  // points the fixture at it; the earlier one stays in the world.
  Grid& Make(int children) {
    GameObject* g = world.CreateGameObject("grid");
    for (int i = 0; i < children; ++i) world.CreateGameObject("cell" + std::to_string(i), &g->transform());
    grid = g->AddComponent<Grid>();
    return *grid;
  }
  // The index counts children, inactive ones included, so it can differ from the cell's place in
  // the layout.
  Vec2 At(int i) const { return Vec2(grid->transform().GetChild(i)->localPosition()); }
  World world;
  Grid* grid = nullptr;
};

// With 2 per line, horizontal cell 3 falls in column 1 of row 1, at (100, -50); 0 per line means
// one unbroken line. In the last case the centres span 200 x 50, so the first sits at (-100, 25),
// and the short second row starts at -100 too instead of being centred by itself.
TEST_F(Grids, CellsFollowArrangementLineLengthAndPivot) {
  struct Case {
    GridArrangement arrangement;
    int perLine;
    Vec2 pivot;
    std::vector<Vec2> expected;  // for 5 cells of 100 x 50
  };
  const Case cases[] = {
      {GridArrangement::Horizontal, 2, {0, 1}, {{0, 0}, {100, 0}, {0, -50}, {100, -50}, {0, -100}}},
      {GridArrangement::Vertical, 2, {0, 1}, {{0, 0}, {0, -50}, {100, 0}, {100, -50}, {200, 0}}},
      {GridArrangement::Horizontal, 0, {0, 1}, {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}}},
      // Centred: the block of cell centres (200 x 0) sits around the origin.
      {GridArrangement::Horizontal, 0, {0.5f, 0.5f}, {{-200, 0}, {-100, 0}, {0, 0}, {100, 0}, {200, 0}}},
      {GridArrangement::Horizontal, 3, {0.5f, 0.5f}, {{-100, 25}, {0, 25}, {100, 25}, {-100, -25}, {0, -25}}},
  };
  for (const Case& c : cases) {
    Make(5);
    grid->arrangement_ = c.arrangement;
    grid->maxPerLine_ = c.perLine;
    grid->pivot_ = c.pivot;
    grid->cellWidth_ = 100;
    grid->cellHeight_ = 50;
    // No tick follows, so Reposition has to place the cells before it returns.
    grid->Reposition();
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(At(i).x, c.expected[i].x, 1e-4f) << "per line " << c.perLine << ", cell " << i;
      EXPECT_NEAR(At(i).y, c.expected[i].y, 1e-4f) << "per line " << c.perLine << ", cell " << i;
    }
  }
}

TEST_F(Grids, LaysOutAgainWhenReEnabled) {
  Make(3);
  grid->cellWidth_ = 100;
  world.Tick(0.016f);
  EXPECT_EQ(At(2), Vec2(200, 0));

  // Changes alone do not move the cells...
  grid->transform().GetChild(0)->gameObject().SetActive(false);
  GameObject* added = world.CreateGameObject("cell3", &grid->transform());
  world.Tick(0.016f);
  EXPECT_EQ(At(1), Vec2(100, 0));
  EXPECT_EQ(Vec2(added->transform().localPosition()), Vec2(0, 0));

  // ...re-enabling does, skipping inactive children.
  grid->SetEnabled(false);
  grid->SetEnabled(true);
  // Child 0 is inactive and takes up no cell, so child 1 moves to x 0 and child 3 to 200. Enabling
  // lays out at once, without a tick.
  EXPECT_EQ(At(1), Vec2(0, 0));
  EXPECT_EQ(At(2), Vec2(100, 0));
  EXPECT_EQ(At(3), Vec2(200, 0));

  // Re-activating its object counts too, and a child added in that frame is
  // placed by the end of it.
  grid->gameObject().SetActive(false);
  grid->gameObject().SetActive(true);
  GameObject* late = world.CreateGameObject("cell4", &grid->transform());
  world.Tick(0.016f);
  EXPECT_EQ(Vec2(late->transform().localPosition()), Vec2(300, 0));
}

}  // namespace
}  // namespace bf
