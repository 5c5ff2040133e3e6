/*
 * Keeps one host name resolver per world in a service slot and supplies two kinds, one asking the
 * system and one refusing at once. Of installs the system resolver when the slot is absent.
 * Callers that already took a pointer from Of keep that resolver after Use installs another.
 */
#include "platform/net/HostResolver.h"

#include <netdb.h>
#include <sys/socket.h>

#include "platform/core/World.h"

namespace bf {

namespace {
// The world's resolver, held as a shared pointer so lookups in flight can outlive a swap.
struct ResolverSlot {
  std::shared_ptr<HostResolver> resolver;
};
}  // namespace

std::shared_ptr<HostResolver> HostResolver::Of(World& world) {
  if (ResolverSlot* slot = world.GetService<ResolverSlot>()) return slot->resolver;
  Use(world, std::make_shared<SystemHostResolver>());
  return world.GetService<ResolverSlot>()->resolver;
}

void HostResolver::Use(World& world, std::shared_ptr<HostResolver> resolver) {
  world.SetService(std::make_unique<ResolverSlot>(ResolverSlot{std::move(resolver)}));
}

std::optional<std::string> SystemHostResolver::Resolve(const std::string& host) {
  addrinfo hints{};
  // Either IPv4 or IPv6 counts as resolved.
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const int failed = getaddrinfo(host.c_str(), "443", &hints, &found);
  // Only success matters, so the address list is released unread; the check avoids passing null to
  // freeaddrinfo.
  if (found != nullptr) freeaddrinfo(found);
  if (failed != 0) return std::string(gai_strerror(failed));
  return std::nullopt;
}

std::optional<std::string> NoNetworkResolver::Resolve(const std::string& /*host*/) {
  return std::string("this run does not use the network");
}

}  // namespace bf
