#pragma once
// Drops a number of bodies into a rectangle once the vehicle is launched:
// falling crates, barrels, bombs.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"

namespace bf {

class Spawner : public Component {
 public:
  // Starts spawning; the first body comes at once.
  void Spawn();
  // Stops spawning and removes the bodies spawned so far, so a replay starts
  // from a clean map.
  void ResetSpawn();
  bool IsSpawning() const;
  const std::vector<Ref<GameObject>>& Spawned() const { return _ListSpawn; }

  // What scene data sets.
  struct Settings {
    Vec2 _zone{1.0f, 1.0f};  // width and height of the spawn rectangle, centred on the spawner
    int _amount = 10;
    std::vector<TemplateRef> _TemplatesSpawner;
    float _minDelay = 0.0f;  // scaled seconds between two spawns
    float _maxDelay = 1.0f;
    float _minStartSpeed = 0.0f;  // downward speed given to each body
    float _maxStartSpeed = 10.0f;
  };
  Settings settings;

  RoutineHandle _DoSpwawn;
  std::vector<Ref<GameObject>> _ListSpawn;

 private:
  Routine SpawnRoutine();
  void SpawnOne();
};

}  // namespace bf
