#pragma once
// Host name resolution, the connectivity checker's probe of the network.
// Resolve blocks, so callers run it off the main thread; an implementation
// must be safe to call from another thread. The world holds one as a service
// so tests can answer without a network; without one the system's serves.
#include <memory>
#include <optional>
#include <string>

namespace bf {

class World;

class HostResolver {
 public:
  virtual ~HostResolver() = default;
  // None when the name resolves; otherwise why it does not.
  virtual std::optional<std::string> Resolve(const std::string& host) = 0;

  // Shared, so a lookup still running on its thread keeps it alive.
  static std::shared_ptr<HostResolver> Of(World& world);
  static void Use(World& world, std::shared_ptr<HostResolver> resolver);
};

// getaddrinfo: the system's resolver, its cache and its configured servers.
class SystemHostResolver final : public HostResolver {
 public:
  std::optional<std::string> Resolve(const std::string& host) override;
};

// Every lookup fails: for runs that must replay exactly and never use the network.
class NoNetworkResolver final : public HostResolver {
 public:
  std::optional<std::string> Resolve(const std::string& host) override;
};

}  // namespace bf
