#pragma once
// Lays its children out in cells, in sibling order: along rows (Horizontal)
// or columns (Vertical), starting a new line after maxPerLine cells (0: one
// line). The first cell's centre is at the grid's origin and lines go right
// and down; pivot shifts the whole block (0,1 keeps the first cell at the
// origin, 0.5,0.5 centres the block on it).
//
// It lays out whenever it is enabled (switching the component or its object
// off and on again), once more at the end of that frame so that children
// added right after enabling are placed too, and whenever Reposition is called.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Math.h"

namespace bf {

enum class GridArrangement { Horizontal, Vertical };

class Grid : public Component {
 public:
  void Reposition();

  void OnEnable() override;
  void LateUpdate() override;

  GridArrangement arrangement_ = GridArrangement::Horizontal;
  int maxPerLine_ = 0;
  float cellWidth_ = 200.0f;
  float cellHeight_ = 200.0f;
  Vec2 pivot_{0.0f, 1.0f};
  // Inactive children take no cell.
  bool hideInactive_ = true;

 private:
  bool pending_ = false;
};

template <>
struct EnumNames<GridArrangement> {
  static constexpr bool kDefined = true;
  static const std::vector<const char*>& Names();
  static int Value(std::size_t index) { return static_cast<int>(index); }
};

}  // namespace bf
