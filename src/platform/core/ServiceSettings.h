#pragma once
// Settings of the outside services (clock hosts, cipher pass phrase, advert and
// analytics keys, store addresses) kept in one file, assets/Settings/services.json,
// so that none of them is written in code. Each service reads its own section.
// Values are never logged: some of them are keys.
#include <nlohmann/json.hpp>

#include <string>

namespace bf {

class Resources;
class World;

class ServiceSettings {
 public:
  // The settings of `world`, read on first use and kept as one of its services.
  static const ServiceSettings& Of(World& world);
  // Reads "Settings/services"; a missing file or one that is not a JSON object
  // logs one line and leaves every section empty.
  static ServiceSettings Load(const Resources& resources);
  explicit ServiceSettings(nlohmann::json document);

  // The named section, or an empty object when it is absent or not an object.
  const nlohmann::json& Section(const std::string& name) const;
  // A positive number under `key` of a section, else `fallback` (logged, naming
  // the section, when something else is there).
  static double PositiveNumber(const nlohmann::json& section, const char* sectionName, const char* key,
                               double fallback);

 private:
  nlohmann::json document_;
};

}  // namespace bf
