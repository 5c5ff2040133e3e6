/*
 * Scatters pooled copies of one template at random over a rectangle, in two depth bands with a
 * layer each. Create first recycles the earlier copies, so a new map does not add to the old map's
 * quads. Without a template, neither method does anything.
 */
#include "run/RunBackground.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Random.h"

namespace bf {

namespace {

const bool kRegistered =
    ComponentRegistrar<RunBackground>("RunBackground")
        .Field("_QuadTemplate", &RunBackground::settings, &RunBackground::Settings::_QuadTemplate)
        .Register();

constexpr int kMinQuadsPerBand = 40;
constexpr int kMaxQuadsPerBand = 70;  // excluded

}  // namespace

void RunBackground::Create(const Vec3& center, const Vec3& zone) {
  const TemplateRef& quadTemplate = settings._QuadTemplate;
  if (!quadTemplate) return;
  ObjectPool& pool = Pool();
  pool.RecycleAll(quadTemplate);
  struct Band {
    float nearDepth, farDepth;
    int layer;
  };
  for (const Band band : {Band{0.0f, 25.0f, 30}, Band{25.0f, 50.0f, 31}}) {
    // The upper bound is excluded, so a band gets 40 to 69 quads.
    const int count = Random::Range(kMinQuadsPerBand, kMaxQuadsPerBand);
    for (int i = 0; i < count; ++i) {
      // The zone is centred: center.x 5 and zone.x 20 give x from -5 to 15. Depth comes from the
      // band alone; center.z and zone.z are not used.
      const Vec3 at{center.x + Random::Range(-zone.x / 2.0f, zone.x / 2.0f),
                    center.y + Random::Range(-zone.y / 2.0f, zone.y / 2.0f),
                    Random::Range(band.nearDepth, band.farDepth)};
      const float degrees = static_cast<float>(Random::Range(0, 360));
      GameObject* quad = pool.Spawn(quadTemplate, at, QuatFromEuler({0.0f, 0.0f, degrees}));
      if (quad) quad->SetLayer(band.layer);
    }
  }
}

void RunBackground::RecycleQuad() {
  if (settings._QuadTemplate) Pool().RecycleAll(settings._QuadTemplate);
}

}  // namespace bf
