/*
 * Looks after the children of one map: gathers its hazards on waking, measures its ground, starts
 * its spawners and rebuilds it between runs. Awake and MapReset share _AllProp, which the first
 * fills from the direct children and the second empties and refills from the templates. A reset
 * therefore removes the hazards found on waking as well as the copies made by the reset before it.
 */
#include "hazards/Map.h"

#include "game/GroundMarker.h"
#include "hazards/ArrowShotZone.h"
#include "hazards/Prop.h"
#include "hazards/PropHolder.h"
#include "hazards/Spawner.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace bf {

namespace {
const bool kRegistered = ComponentRegistrar<Map>("Map")
                             .Field("ID", &Map::ID)
                             .Field("_CameraPropPosi", &Map::_CameraPropPosi)
                             .Field("_CameraPropOrthoSize", &Map::_CameraPropOrthoSize)
                             .Field("_ZoonBornQuadBG", &Map::_ZoonBornQuadBG)
                             .Field("_PosiCenterToCreateBG", &Map::_PosiCenterToCreateBG)
                             .Field("_AllArrowShotZone", &Map::_AllArrowShotZone)
                             .Field("_PropTemplates", &Map::_PropTemplates)
                             .Field("_ListTranForm", &Map::_ListTranForm)
                             .Method("Spawner", &Map::Spawner)
                             .Method("MapReset", &Map::MapReset)
                             .Register();

// Room beyond the ground's box before a body counts as off the map.
constexpr float kPlayAreaMargin = 2.0f;

// Looks at direct children only, and skips those without a T. The walk goes by index, so fn must
// not add or remove children of `parent`.
template <class T, class Fn>
void ForEachChildWith(const Transform& parent, Fn&& fn) {
  for (int i = 0; i < parent.childCount(); ++i) {
    if (T* found = parent.GetChild(i)->gameObject().GetComponent<T>()) fn(*found);
  }
}
}  // namespace

void Map::Awake() {
  ForEachChildWith<Prop>(transform(), [&](Prop& prop) { _AllProp.emplace_back(&prop); });
}

const std::vector<Ref<PropHolder>>& Map::PropPlace() {
  ForEachChildWith<PropHolder>(transform(), [&](PropHolder& holder) { PropPlaceholders.emplace_back(&holder); });
  return PropPlaceholders;
}

std::optional<Bounds> Map::PlayArea() const {
  Vec3 lo(0.0f), hi(0.0f);
  bool any = false;
  for (int i = 0; i < transform().childCount(); ++i) {
    const GameObject& child = transform().GetChild(i)->gameObject();
    // A hazard is left out even if it counts as ground, so it cannot stretch the area.
    if (child.GetComponent<Prop>() != nullptr || !IsGroundObject(child)) continue;
    for (const Collider* collider : child.GetComponents<Collider>()) {
      const Bounds box = collider->bounds();
      // The first box seeds both corners; starting from the zero vectors would pull the origin
      // into the area.
      lo = any ? glm::min(lo, box.min()) : box.min();
      hi = any ? glm::max(hi, box.max()) : box.max();
      any = true;
    }
  }
  if (!any) return std::nullopt;
  lo -= Vec3(kPlayAreaMargin, kPlayAreaMargin, 0.0f);
  hi += Vec3(kPlayAreaMargin, kPlayAreaMargin, 0.0f);
  // Centre and half size: ground from x = 10 to 30 is widened to 8 to 32, giving centre 20 and
  // half size 12.
  return Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void Map::Spawner() {
  // The bf:: is needed because plain Spawner names this method inside Map.
  ForEachChildWith<bf::Spawner>(transform(), [](bf::Spawner& spawner) { spawner.Spawn(); });
}

void Map::MapReset() {
  for (const Ref<ArrowShotZone>& zone : _AllArrowShotZone) {
    if (ArrowShotZone* z = zone.Get()) z->ResetArrowZone();
  }
  for (const Ref<Prop>& prop : _AllProp) {
    if (Prop* p = prop.Get()) world().Destroy(&p->gameObject());
  }
  _AllProp.clear();
  for (std::size_t i = 0; i < _PropTemplates.size(); ++i) {
    // Template i belongs to pose i. A missing pose costs only its own hazard, and the loop goes on
    // with the rest.
    Transform* pose = i < _ListTranForm.size() ? _ListTranForm[i].Get() : nullptr;
    if (pose == nullptr) {
      log::Error("Map {}: fixed hazard {} has no pose in _ListTranForm; left out", ID, i);
      continue;
    }
    // Placed before it wakes, so its bodies start where they belong.
    const Vec3 position = transform().TransformPoint(pose->localPosition());
    // The pose's local values are read as relative to the map, whatever its real parent is. The
    // map's rotation goes on the left so that it applies after the local one.
    const Quat rotation = transform().rotation() * QuatFromEuler(pose->localEulerAngles());
    GameObject* copy = world().Instantiate(_PropTemplates[i], position, rotation, &transform());
    if (copy == nullptr) continue;
    Prop* prop = copy->GetComponent<Prop>();
    if (prop == nullptr) {
      // Tracked anyway, or the next reset would leave it behind.
      log::Warn("Map {}: fixed hazard {} has no Prop root", ID, copy->name());
      prop = copy->AddComponent<Prop>();
    }
    _AllProp.emplace_back(prop);
  }
  ForEachChildWith<bf::Spawner>(transform(), [](bf::Spawner& spawner) { spawner.ResetSpawn(); });
}

}  // namespace bf
