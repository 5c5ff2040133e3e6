#pragma once
// Starts the install-attribution service once the advert network has
// finished its start-up (and so the consent question is settled). Its
// application key is a setting ("attribution" section of
// assets/Settings/services.json, "appKey": 16 hexadecimal digits), never
// written to the log. One per world, offered as a world service.
#include <string>

#include "platform/core/Component.h"
#include "platform/remote/AttributionClient.h"

namespace bf {

class SEManager : public Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  // Reads the key, then pre-initialises and initialises the service.
  void InitSDK();
  bool initialised() const { return service_.initialised(); }

 private:
  AttributionClient service_;
};

}  // namespace bf
