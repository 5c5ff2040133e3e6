#pragma once
// The background quads of a map: pooled copies scattered in two depth bands
// that the two perspective background cameras draw (layers 30 and 31).
#include "platform/core/Template.h"
#include "run/RunPart.h"

namespace bf {

class RunBackground : public RunPart {
 public:
  struct Settings {
    TemplateRef _QuadTemplate;
  };
  Settings settings;

  // Recycles the quads there are and scatters fresh ones in a zone of
  // `zone` x and y sizes around `center`.
  void Create(const Vec3& center, const Vec3& zone);
  void RecycleQuad();
};

}  // namespace bf
