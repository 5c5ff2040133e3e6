#pragma once
// A stick man of one body part for hazard tests: the part's hits are recorded.
#include <memory>
#include <vector>

#include "HazardTestKit.h"

namespace bf {

class StickMan;
class StickManPart;

namespace test {

// A stick man of one part (a box on layer 9) whose hits are recorded.
struct OnePartStickMan {
  StickMan* stickMan = nullptr;
  StickManPart* part = nullptr;
  GameObject* object = nullptr;
  std::vector<int> hits;  // damage of every hit, in order
};
std::unique_ptr<OnePartStickMan> MakeStickMan(World& world, const Vec3& position, Kind kind = Kind::Dynamic,
                                              Vec2 size = {0.5f, 0.5f});

}  // namespace test
}  // namespace bf
