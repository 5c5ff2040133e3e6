#pragma once
// The connectivity checker as the boot loader and the ad adapter see it. The
// bridge makes the checker at start-up (registered as the component type
// kComponentType, on an object named kObjectName), and the checker offers
// itself as this world service while it lives; a build without one counts
// as offline, which only keeps app-open adverts away.
namespace bf {

class Connectivity {
 public:
  static constexpr const char* kComponentType = "ConnectInternetManager";
  static constexpr const char* kObjectName = "Connect Internet Manager";

  virtual ~Connectivity() = default;
  // The result of the checker's last check (false before the first).
  virtual bool IsOnline() const = 0;
};

}  // namespace bf
