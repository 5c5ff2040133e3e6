#pragma once
// One level: ground, fixed hazards, prop places, spawners, and the framing of
// the prop-placement camera and the background. The run controller keeps one
// copy per chosen map and resets it between runs.
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"
#include "platform/physics/Bounds.h"

namespace bf {

class ArrowShotZone;
class Prop;
class PropHolder;

class Map : public Component {
 public:
  void Awake() override;

  // Appends every prop place among the direct children and returns the list.
  // Read it once per map copy: a second read lists the places twice.
  const std::vector<Ref<PropHolder>>& PropPlace();
  // Starts every spawner among the direct children (at launch).
  void Spawner();
  // Re-arms the arrow traps, re-creates the fixed hazards and stops the spawners.
  void MapReset();
  // The box around the map's own ground (its runs of ground, blocks and
  // walls; not the props), widened by a margin: a body outside it in x, or
  // below it, has left the map for good. None for a map without ground.
  std::optional<Bounds> PlayArea() const;

  int ID = 0;
  std::vector<Ref<PropHolder>> PropPlaceholders;
  Vec3 _CameraPropPosi{0.0f, 0.0f, -10.0f};
  float _CameraPropOrthoSize = 10.0f;
  Vec3 _ZoonBornQuadBG{60.0f, 30.0f, 0.0f};
  Ref<Transform> _PosiCenterToCreateBG;
  std::vector<Ref<ArrowShotZone>> _AllArrowShotZone;
  std::vector<TemplateRef> _PropTemplates;
  std::vector<Ref<Transform>> _ListTranForm;
  std::vector<Ref<Prop>> _AllProp;
};

}  // namespace bf
