#pragma once
// Pictures of the catalogue's items made from their templates once, on the
// first frame: each template is drawn off-screen through the game's own
// renderer and kept under its picture path, so the shops and the map screen
// show the real thing. A world that draws nothing (headless) makes none.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"

namespace bf {

class ItemPictures : public Component {
 public:
  // One picture: the template drawn and the path the picture is kept under
  // ("Pictures/Vehicle/Bicycle" is found by the name "Bicycle").
  struct Order {
    TemplateRef source;
    std::string picture;
  };
  struct Settings {
    std::vector<Order> _Pictures;
    int _Width = 240;  // pixels
    int _Height = 180;
    Color _Background{0.0f, 0.0f, 0.0f, 0.0f};
  };

  void Start() override;
  int made() const { return made_; }

  Settings settings;

 private:
  int made_ = 0;
};

template <>
struct FieldCodec<ItemPictures::Order> {
  static void Read(const nlohmann::json& j, ItemPictures::Order& v, LoadContext& ctx) {
    FieldCodec<TemplateRef>::Read(j.at("template"), v.source, ctx);
    v.picture = j.at("picture").get<std::string>();
  }
  static void Copy(const ItemPictures::Order& src, ItemPictures::Order& dst, const CloneMap& map) {
    FieldCodec<TemplateRef>::Copy(src.source, dst.source, map);
    dst.picture = src.picture;
  }
};

}  // namespace bf
