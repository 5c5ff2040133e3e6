#pragma once
// Builds an object tree from template JSON.
//
//   { "name": "Saw", "active": true, "layer": 0,
//     "position": [x, y, z], "rotation": z-degrees or [x, y, z], "scale": s or [x, y, z],
//     "components": [ { "type": "Saw", "enabled": true, "_force": 100, ... } ],
//     "children": [ { ... },
//                   { "template": "Props/Bomb", "name": "Bomb 2", "position": [4, 0],
//                     "set": { "Bomb": { "_blowDelay": 0.5 }, "Body:SpriteRenderer": { "color": "#ff0000" } } } ] }
//
// A child with "template" is a copy of that template; "set" changes fields of
// its components ("Type" on its root, "path:Type" below it). Field paths and
// references are resolved once the whole tree exists, relative to its root.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace bf {

class GameObject;
class Resources;

// Never fails: bad parts are logged and left out. `json` comes from
// ParseContentJson, which bounds how deep this recurses.
std::unique_ptr<GameObject> ReadTemplateTree(const nlohmann::json& json, Resources& resources,
                                             const std::string& source);

}  // namespace bf
