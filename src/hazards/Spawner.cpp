/*
 * Drops randomly chosen bodies at random spots in a zone, one after another with random waits.
 * Spawn starts a routine that calls SpawnOne for each body, and ResetSpawn stops it and destroys
 * what was made. They share the routine handle, which stands for the running series, and
 * _ListSpawn, which keeps the bodies for that cleanup.
 */
#include "hazards/Spawner.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"

namespace bf {

namespace {
using S = Spawner::Settings;
const bool kRegistered = ComponentRegistrar<Spawner>("Spawner")
                             .Field("_zone", &Spawner::settings, &S::_zone)
                             .Field("_amount", &Spawner::settings, &S::_amount)
                             .Field("_TemplatesSpawner", &Spawner::settings, &S::_TemplatesSpawner)
                             .Field("_minDelay", &Spawner::settings, &S::_minDelay)
                             .Field("_maxDelay", &Spawner::settings, &S::_maxDelay)
                             .Field("_minStartSpeed", &Spawner::settings, &S::_minStartSpeed)
                             .Field("_maxStartSpeed", &Spawner::settings, &S::_maxStartSpeed)
                             .Method("Spawn", &Spawner::Spawn)
                             .Method("ResetSpawn", &Spawner::ResetSpawn)
                             .Register();
}

void Spawner::Spawn() {
  // A second call replaces the running series instead of adding another beside it; bodies already
  // dropped stay until ResetSpawn.
  if (_DoSpwawn) StopRoutine(_DoSpwawn);
  _DoSpwawn = StartRoutine(SpawnRoutine());
}

void Spawner::ResetSpawn() {
  // Stopped before the bodies are destroyed, so the old series cannot add more after the cleanup.
  if (_DoSpwawn) StopRoutine(_DoSpwawn);
  _DoSpwawn = {};
  for (const Ref<GameObject>& body : _ListSpawn) {
    if (GameObject* b = body.Get()) world().Destroy(b);
  }
  _ListSpawn.clear();
}

bool Spawner::IsSpawning() const { return _DoSpwawn && world().routines().IsRunning(_DoSpwawn); }

Routine Spawner::SpawnRoutine() {
  // An _amount of zero or less drops nothing. The wait also follows the last body, so the series
  // counts as running until that wait is over.
  for (int i = 0; i < settings._amount; ++i) {
    SpawnOne();
    co_await WaitSeconds(Random::Range(settings._minDelay, settings._maxDelay));
  }
  _DoSpwawn = {};
}

void Spawner::SpawnOne() {
  if (settings._TemplatesSpawner.empty()) {
    log::Warn("Spawner {}: nothing to spawn", name());
    return;
  }
  // Relies on the integer Range leaving out its upper bound: three templates give indices 0 to 2.
  const TemplateRef& original =
      settings._TemplatesSpawner[Random::Range(0, static_cast<int>(settings._TemplatesSpawner.size()))];
  const Vec3 centre = transform().position();
  // _zone holds full widths around the spawner: centre 10 and width 6 give x from 7 to 13. The
  // spawner's own rotation does not turn the zone.
  const float x = centre.x + Random::Range(-settings._zone.x / 2.0f, settings._zone.x / 2.0f);
  const float y = centre.y + Random::Range(-settings._zone.y / 2.0f, settings._zone.y / 2.0f);
  const Quat rotation = QuatFromZ(static_cast<float>(Random::Range(0, 360)));
  GameObject* copy = world().Instantiate(original, Vec3(x, y, 0.0f), rotation, &transform());
  if (copy == nullptr) return;
  _ListSpawn.emplace_back(copy);
  const float speed = Random::Range(settings._minStartSpeed, settings._maxStartSpeed);
  // VelocityChange ignores mass, so a speed of 5 adds 5 units per second downward to light and
  // heavy bodies alike.
  if (auto* body = copy->GetComponent<Rigidbody>()) body->AddForce(Vec3(0.0f, -speed, 0.0f), ForceMode::VelocityChange);
}

}  // namespace bf
