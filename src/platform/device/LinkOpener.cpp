/*
 * Checks a web address and hands it to the world's link opener. Open runs the checks and only then
 * calls the virtual Launch, so an implementation installed with Use gets the same filtering as the
 * default one.
 */
#include "platform/device/LinkOpener.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/ProgramLauncher.h"

namespace bf {

namespace {
constexpr std::string_view kHttps = "https://";
}

bool LinkOpener::IsOpenable(std::string_view url) {
  if (!url.starts_with(kHttps) || url.size() == kHttps.size() || url[kHttps.size()] == '/') return false;
  for (const char c : url) {
    // Plain char may be signed; without the cast a UTF-8 byte such as 0xC3 would be negative and
    // count as a control character.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return false;
  }
  return true;
}

bool LinkOpener::Open(const std::string& url) {
  if (!IsOpenable(url)) {
    log::Warn("links: refused to open an address that is not a plain https:// address");
    return false;
  }
  return Launch(url);
}

LinkOpener& LinkOpener::Of(World& world) {
  if (LinkOpener* opener = world.GetService<LinkOpener>()) return *opener;
  return Use(world, std::make_unique<XdgLinkOpener>());
}

LinkOpener& LinkOpener::Use(World& world, std::unique_ptr<LinkOpener> opener) {
  return *world.SetService<LinkOpener>(std::move(opener));
}

bool XdgLinkOpener::Launch(const std::string& url) {
  std::string why;
  // True means only that xdg-open was started; its exit status is not looked at.
  if (!ProgramLauncher::Start({"xdg-open", url}, why)) {
    log::Warn("links: cannot start xdg-open to open the page: {}", why);
    return false;
  }
  return true;
}

}  // namespace bf
