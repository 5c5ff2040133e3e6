#pragma once
// Opens web addresses (store pages, the maker's pages) in the desktop's
// browser. Only https:// addresses are opened; anything else is refused with
// a log line. Addresses are never written to the log: some are settings the
// game keeps out of it. The world holds one as a service so tests can record
// what would be opened; without one the desktop's opener serves.
#include <memory>
#include <string>
#include <string_view>

namespace bf {

class World;

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // Hands an https:// address to the browser; false (logged) when refused or it could not start.
  bool Open(const std::string& url);
  // An https:// address with a host and no control characters.
  static bool IsOpenable(std::string_view url);

  static LinkOpener& Of(World& world);
  static LinkOpener& Use(World& world, std::unique_ptr<LinkOpener> opener);

 protected:
  // Starts the browser on an address that passed the checks.
  virtual bool Launch(const std::string& url) = 0;
};

// xdg-open with the address as its one argument.
class XdgLinkOpener final : public LinkOpener {
 protected:
  bool Launch(const std::string& url) override;
};

}  // namespace bf
