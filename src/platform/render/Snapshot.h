#pragma once
// Pictures of object trees drawn off-screen by the world's render back-end:
// what a tree draws, framed to fit with a small margin, on a transparent
// or given background. The shops show their items this way.
#include <optional>

#include "platform/core/Math.h"
#include "platform/render/PngFile.h"

namespace bf {

class DrawList;
class GameObject;
class World;

struct DrawingBox {
  Vec2 min{0.0f};
  Vec2 max{0.0f};
};

// The box in world x and y that holds every shape and quad of the list
// (texts aside); none for a list without any.
std::optional<DrawingBox> DrawingBounds(const DrawList& list);

// None when the world draws nothing (headless: no back-end) or the tree draws nothing.
std::optional<PngImage> SnapshotTree(World& world, const GameObject& root, int width, int height,
                                     Color background = Color(0.0f, 0.0f, 0.0f, 0.0f));

}  // namespace bf
