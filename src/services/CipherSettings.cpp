/*
 * Turns the "cipher" section of the service settings into one ready-to-use value for the cipher.
 * The pass phrase is checked first, then the vector, and the first failure logs the key's name and
 * ends the read. The result is therefore complete or absent, never half filled.
 */
#include "services/CipherSettings.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/ServiceSettings.h"

namespace bf::Pravak::Tolvane {

namespace {
constexpr const char* kSection = "cipher";
constexpr const char* kPassPhrase = "passPhrase";
constexpr const char* kInitVector = "initVector";

std::optional<std::string> TextAt(const nlohmann::json& section, const char* key) {
  const auto it = section.find(key);
  if (it == section.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}
}  // namespace

std::optional<CipherSettings> CipherSettings::Read(const nlohmann::json& section) {
  const auto passPhrase = TextAt(section, kPassPhrase);
  if (!passPhrase || passPhrase->empty()) {
    log::Error("Tolvane: the {} settings have no \"{}\"; text files cannot be written or read", kSection, kPassPhrase);
    return std::nullopt;
  }
  const auto initVector = TextAt(section, kInitVector);
  CipherSettings settings;
  // The size test comes first, so the copy below exactly fills the array. The cast matters where
  // char is signed: byte 0xC3 would be -61 there and pass as below 0x80, while as unsigned it is
  // 195 and is refused.
  if (!initVector || initVector->size() != settings.initVectorBytes.size() ||
      !std::all_of(initVector->begin(), initVector->end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    log::Error("Tolvane: the {} settings' \"{}\" is not 16 ASCII characters; text files cannot be written or read",
               kSection, kInitVector);
    return std::nullopt;
  }
  settings.passPhrase = *passPhrase;
  std::copy(initVector->begin(), initVector->end(), settings.initVectorBytes.begin());
  return settings;
}

std::optional<CipherSettings> CipherSettings::Of(World& world) {
  return Read(ServiceSettings::Of(world).Section(kSection));
}

}  // namespace bf::Pravak::Tolvane
