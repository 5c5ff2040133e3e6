#pragma once
// The boot loader as the ad adapter sees it: once the ad network is ready
// (and consent is settled) the adapter starts the loading of the game scene.
// The loader of the boot scene offers itself as this world service.
namespace bf {

class BootLoader {
 public:
  virtual ~BootLoader() = default;
  // Starts the boot sequence; later calls do nothing.
  virtual void LoadScene() = 0;
};

}  // namespace bf
