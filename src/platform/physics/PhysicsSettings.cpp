/*
 * Holds the layer names and the 32 by 32 collision matrix, and fills them from JSON. Everything
 * starts out colliding, and parsing only ever takes pairs away, so the order of the exclusions
 * does not matter. Parse works on a local object and returns it only when the whole text was
 * accepted; Load falls back to the defaults otherwise.
 */
#include "platform/physics/PhysicsSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/ContentJson.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace bf {

namespace {
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

// Only warns and passes on -1; Parse then rejects the whole text, so a misspelt layer cannot
// quietly drop a rule.
int LayerOf(const PhysicsSettings& s, const std::string& name, const std::string& source) {
  const int layer = s.NameToLayer(name);
  if (layer < 0) log::Warn("{}: unknown physics layer '{}'", source, name);
  return layer;
}
}  // namespace

PhysicsSettings::PhysicsSettings() {
  collisionMatrix.fill(0xFFFFFFFFu);
  layerNames[0] = "Default";
}

bool PhysicsSettings::Collides(int layerA, int layerB) const {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  return (collisionMatrix[static_cast<std::size_t>(layerA)] >> layerB) & 1u;
}

// Clearing the pair 8 and 9 clears bit 9 of row 8 and bit 8 of row 9. An invalid layer changes
// nothing.
void PhysicsSettings::SetCollides(int layerA, int layerB, bool collide) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
  auto set = [collide](std::uint32_t& row, int bit) {
    if (collide) {
      row |= (1u << bit);
    } else {
      row &= ~(1u << bit);
    }
  };
  set(collisionMatrix[static_cast<std::size_t>(layerA)], layerB);
  set(collisionMatrix[static_cast<std::size_t>(layerB)], layerA);
}

int PhysicsSettings::NameToLayer(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  // If two layers share a name, the lower number wins.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i) {
    if (layerNames[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

std::optional<PhysicsSettings> PhysicsSettings::Parse(const std::string& text, const std::string& source) {
  const std::optional<nlohmann::json> parsed = ParseContentJson(text, source);
  if (!parsed) return std::nullopt;
  try {
    const nlohmann::json& j = *parsed;
    PhysicsSettings s;
    if (j.contains("gravity")) {
      const auto& g = j.at("gravity");
      s.gravity = Vec3(ContentValue<float>(g.at(0)), ContentValue<float>(g.at(1)), 0.0f);
    }
    ReadContentMember(j, "velocityIterations", s.velocityIterations);
    ReadContentMember(j, "positionIterations", s.positionIterations);
    ReadContentMember(j, "queriesHitTriggers", s.queriesHitTriggers);
    if (s.velocityIterations < 1 || s.positionIterations < 1) {
      log::Error("{}: iteration counts must be at least 1", source);
      return std::nullopt;
    }
    // Must come before the two rule sections, which look their names up in this table.
    if (j.contains("layers")) {
      for (const auto& [key, value] : j.at("layers").items()) {
        // A key that does not start with a number makes stoi throw, which the catch below turns
        // into a rejected file.
        const int layer = std::stoi(key);
        if (!ValidLayer(layer)) {
          log::Error("{}: layer {} is outside 0..31", source, key);
          return std::nullopt;
        }
        s.layerNames[static_cast<std::size_t>(layer)] = ContentValue<std::string>(value);
      }
    }
    if (j.contains("collidesWith")) {
      for (const auto& [name, list] : j.at("collidesWith").items()) {
        const int layer = LayerOf(s, name, source);
        if (layer < 0) return std::nullopt;
        std::uint32_t row = 0;
        for (const auto& other : list) {
          const int o = LayerOf(s, ContentValue<std::string>(other), source);
          if (o < 0) return std::nullopt;
          row |= 1u << o;
        }
        // Exclusions win: a pair collides only when both rows allow it.
        for (int other = 0; other < 32; ++other) {
          // With layers 0, 8, 11 and 15 listed, the other 28 are switched off in both directions.
          // A layer that leaves itself out of its list stops colliding with itself. Listed pairs
          // are not switched on, which keeps an exclusion made by another row.
          if (((row >> other) & 1u) == 0) s.SetCollides(layer, other, false);
        }
      }
    }
    if (j.contains("ignores")) {
      for (const auto& [name, list] : j.at("ignores").items()) {
        const int layer = LayerOf(s, name, source);
        if (layer < 0) return std::nullopt;
        for (const auto& other : list) {
          const int o = LayerOf(s, ContentValue<std::string>(other), source);
          if (o < 0) return std::nullopt;
          s.SetCollides(layer, o, false);
        }
      }
    }
    return s;
  } catch (const std::exception& e) {
    // Wrong value types and gravity arrays that are too short end up here as exceptions.
    log::Error("{}: bad physics settings ({})", source, e.what());
    return std::nullopt;
  }
}

PhysicsSettings PhysicsSettings::Load(Resources& resources) {
  const auto text = resources.LoadText(kResourcePath);
  if (!text) {
    log::Warn("Physics settings '{}' not found; every layer collides with every other", kResourcePath);
    return {};
  }
  if (auto parsed = Parse(*text, kResourcePath)) return *parsed;
  log::Warn("Physics settings '{}' unusable; every layer collides with every other", kResourcePath);
  return {};
}

}  // namespace bf
