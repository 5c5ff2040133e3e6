/*
 * Builds the store address of a package from the configured host, escaping the package name byte
 * by byte.
 */
#include "services/StorePage.h"

#include <fmt/format.h>

#include <cctype>

#include "platform/core/ServiceSettings.h"

namespace bf {

namespace {

// Letters, digits and "._-" as they are, every other byte escaped.
std::string QueryValue(const std::string& text) {
  std::string out;
  for (const char c : text) {
    // isalnum is undefined for negative values, which a plain char can hold for bytes above 127.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '.' || c == '_' || c == '-') {
      out += c;
    } else {
      out += fmt::format("%{:02X}", byte);
    }
  }
  return out;
}

}  // namespace

std::string AppDetailsPage(World& world, const std::string& packageName) {
  // Trailing slashes are dropped so the path does not start with two; a host of slashes alone ends
  // up empty.
  std::string host = ServiceSettings::Of(world).Section("links").value("storeHost", std::string());
  while (host.ends_with('/')) host.pop_back();
  if (host.empty() || packageName.empty()) return {};
  return fmt::format("{}/store/apps/details?id={}", host, QueryValue(packageName));
}

}  // namespace bf
