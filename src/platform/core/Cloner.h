#pragma once
// Deep copy of an object tree: names, flags, layers, local poses and every
// registered field of every component. References that point inside the
// copied tree are remapped to the copy; others are kept.
#include <memory>

namespace bf {

class GameObject;

// The copy belongs to no world yet and has not woken.
std::unique_ptr<GameObject> CloneTree(const GameObject& source);

}  // namespace bf
