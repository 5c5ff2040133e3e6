#pragma once
// The pass phrase and initialisation vector of the small-file cipher: the
// "cipher" section of the service settings, "passPhrase" (9 characters) and
// "initVector" (16 ASCII characters, whose bytes are the vector). They are
// settings so that no secret sits in code; they are never logged.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "platform/crypto/Aes256Cbc.h"

namespace bf {
class World;
}

namespace bf::Pravak::Tolvane {

struct CipherSettings {
  std::string passPhrase;
  AesInitVector initVectorBytes{};

  // None, with a log line naming the missing or malformed key (not its
  // value), when the pass phrase is missing or empty or the vector is not 16
  // ASCII characters.
  static std::optional<CipherSettings> Read(const nlohmann::json& section);
  static std::optional<CipherSettings> Of(World& world);
};

}  // namespace bf::Pravak::Tolvane
