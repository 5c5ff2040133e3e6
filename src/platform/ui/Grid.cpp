/*
 * Gathers the children that take a cell, works out the rows and columns, and writes each child's
 * local x and y. OnEnable does this at once and sets a flag, which the next LateUpdate clears as
 * it lays out a second time.
 */
#include "platform/ui/Grid.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"

namespace bf {
namespace {
const bool kRegistered = ComponentRegistrar<Grid>("Grid")
                             .Field("arrangement", &Grid::arrangement_)
                             .Field("maxPerLine", &Grid::maxPerLine_)
                             .Field("cellWidth", &Grid::cellWidth_)
                             .Field("cellHeight", &Grid::cellHeight_)
                             .Field("pivot", &Grid::pivot_)
                             .Field("hideInactive", &Grid::hideInactive_)
                             .Method("Reposition", &Grid::Reposition)
                             .Register();
}  // namespace

// The names must stay in the enum's order, because a name's index is used as its value.
const std::vector<const char*>& EnumNames<GridArrangement>::Names() {
  static const std::vector<const char*> names{"Horizontal", "Vertical"};
  return names;
}

void Grid::OnEnable() {
  Reposition();
  pending_ = true;
}

void Grid::LateUpdate() {
  if (!pending_) return;
  pending_ = false;
  Reposition();
}

void Grid::Reposition() {
  std::vector<Transform*> cells;
  Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    Transform* child = t.GetChild(i);
    // Only the child's own switch is asked, so children still take cells while a parent of the
    // grid is off.
    if (hideInactive_ && !child->gameObject().activeSelf()) continue;
    cells.push_back(child);
  }
  if (cells.empty()) return;
  const int count = static_cast<int>(cells.size());
  // With at least one cell this is never below 1, so the divisions hold. Seven cells at three per
  // line give (7 + 2) / 3 = 3 lines.
  const int perLine = maxPerLine_ > 0 ? std::min(maxPerLine_, count) : count;
  const int lines = (count + perLine - 1) / perLine;
  const bool rows = arrangement_ == GridArrangement::Horizontal;
  const int columns = rows ? perLine : lines;
  const int rowCount = rows ? lines : perLine;
  // Span between the first and last cell centres.
  const Vec2 span(static_cast<float>(columns - 1) * cellWidth_, static_cast<float>(rowCount - 1) * cellHeight_);
  // Example: three columns and two rows of 200-unit cells span 400 by 200. A pivot of 0.5,0.5
  // starts at (-200, 100), putting columns at -200, 0 and 200 and rows at 100 and -100.
  const Vec2 offset(-pivot_.x * span.x, (1.0f - pivot_.y) * span.y);
  for (int i = 0; i < count; ++i) {
    const int along = i % perLine;
    const int line = i / perLine;
    const int column = rows ? along : line;
    const int row = rows ? line : along;
    const Vec3 p = cells[i]->localPosition();
    cells[i]->SetLocalPosition(Vec3(offset.x + static_cast<float>(column) * cellWidth_,
                                    offset.y - static_cast<float>(row) * cellHeight_, p.z));
  }
}

}  // namespace bf
