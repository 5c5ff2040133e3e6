/*
 * Runs the render system inside a real World with a backend that draws nothing and writes down
 * what it was given. Each Tick adds one Frame holding the camera names and, per camera, one number
 * per command. Tests build objects with MakeCamera and MakeShape, tick, then compare those numbers
 * to see which renderers were drawn and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace bf {
namespace {

// Records, per camera drawn, the object names of its commands in draw order.
struct Frame {
  std::vector<std::string> cameras;
  std::vector<std::vector<float>> radii;  // one tag per command
};

// Turns the backend calls into plain data. BeginFrame opens a Frame and DrawCamera appends to the
// last one, so DrawCamera relies on BeginFrame having come first. The frames live in the fixture,
// because the render system owns the recorder itself.
class Recorder : public RenderBackend {
 public:
  explicit Recorder(std::vector<Frame>& frames) : frames_(frames) {}
  void BeginFrame(int, int) override { frames_.emplace_back(); }
  void DrawCamera(const Camera& camera, const DrawList& list) override {
    frames_.back().cameras.push_back(camera.gameObject().name());
    auto& tags = frames_.back().radii.emplace_back();
    // Shapes are tagged by radius and quads by negated width, so both kinds fit in one list and
    // cannot be confused: a quad 4 wide is recorded as -4.
    for (const auto& c : list.commands()) tags.push_back(c.kind == DrawKind::Quad ? -c.size.x : c.radius);
  }
  void EndFrame() override {}

 private:
  std::vector<Frame>& frames_;
};

class RenderSystemTest : public ::testing::Test {
 protected:
  RenderSystemTest() { world.AddSystem(std::make_unique<RenderSystem>(world, std::make_unique<Recorder>(frames))); }

  // The camera stands at z = -10, in front of shapes left at z = 0.
  Camera* MakeCamera(const std::string& name, float depth, int mask) {
    auto* c = world.CreateGameObject(name)->AddComponent<Camera>();
    c->depth = depth;
    c->cullingMask = mask;
    c->transform().SetPosition({0, 0, -10});
    return c;
  }
  // A circle whose radius tags it in the recording.
  ShapeRenderer* MakeShape(float tag, int layer, int order = 0) {
    // The tag also goes into the object name, which is not used for comparison.
    GameObject* o = world.CreateGameObject("s" + std::to_string(tag));
    o->SetLayer(layer);
    auto* s = o->AddComponent<ShapeRenderer>();
    s->shape = ShapeKind::Circle;
    s->radius = tag;
    s->sortingOrder = order;
    return s;
  }
  // Declared before world so that it is destroyed after it: the recorder inside world keeps a
  // reference to this vector.
  std::vector<Frame> frames;
  World world;
};

TEST_F(RenderSystemTest, EachCameraDrawsItsLayersInDepthOrder) {
  // Cameras are created out of depth order, so the result below can only come from sorting by
  // depth: -5, 0, 10.
  MakeCamera("ui", 10.0f, LayerBit(kLayerUI));
  MakeCamera("back", -5.0f, LayerBit(30) | LayerBit(31));
  // Takes every layer except those the other two cameras draw, so no shape shows up twice.
  MakeCamera("main", 0.0f, ~(LayerBit(kLayerUI) | LayerBit(30) | LayerBit(31)));
  MakeShape(1, 0);
  MakeShape(2, 30);
  MakeShape(3, 31);
  MakeShape(4, kLayerUI);
  MakeShape(5, 8);
  world.Tick(1.0f / 60.0f);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].cameras, (std::vector<std::string>{"back", "main", "ui"}));
  EXPECT_EQ(frames[0].radii[0], (std::vector<float>{2, 3}));
  EXPECT_EQ(frames[0].radii[1], (std::vector<float>{1, 5}));
  EXPECT_EQ(frames[0].radii[2], (std::vector<float>{4}));
}

TEST_F(RenderSystemTest, HiddenDisabledAndInactiveRenderersDrawNothing) {
  // A mask of -1 has all bits set, so layers cannot be the reason a shape is left out.
  MakeCamera("main", 0.0f, -1);
  MakeShape(1, 0)->SetVisible(false);
  MakeShape(2, 0)->SetEnabled(false);
  ShapeRenderer* child = MakeShape(3, 0);
  GameObject* parent = world.CreateGameObject("parent");
  // The child itself stays active and enabled; it must vanish because its parent is inactive.
  child->transform().SetParent(&parent->transform());
  parent->SetActive(false);
  MakeShape(4, 0);
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(frames[0].radii[0], (std::vector<float>{4}));
  parent->SetActive(true);
  world.Tick(1.0f / 60.0f);
  // Reactivating the parent brings the child back ahead of shape 4, while shapes 1 and 2 stay out.
  EXPECT_EQ(frames[1].radii[0], (std::vector<float>{3, 4}));
}

TEST_F(RenderSystemTest, SortingOrderPutsLowerOrdersBehind) {
  MakeCamera("main", 0.0f, -1);
  MakeShape(1, 0, 5);
  MakeShape(2, 0, -1);
  MakeShape(3, 0, 5);
  MakeShape(4, 0, 0);
  world.Tick(1.0f / 60.0f);
  // Orders -1 and 0 come first, then the two shapes of order 5 in the order they were created.
  EXPECT_EQ(frames[0].radii[0], (std::vector<float>{2, 4, 1, 3}));
}

TEST_F(RenderSystemTest, ShapesAndSpritesLoadFromSceneData) {
  MakeCamera("main", 0.0f, -1);
  // The polygon carries a radius of 9 merely as its tag in the recording. The sprite is listed
  // second but has the lower sorting order, so the draw order must differ from the order in the
  // data.
  auto tpl = world.resources().ParseTemplate(R"({
    "name": "art", "layer": 0, "position": [2, 3, 0],
    "components": [
      {"type": "ShapeRenderer", "shape": "Polygon", "points": [[0, 0], [1, 0], [0, 2]], "color": "#ff000080",
                        "outlineWidth": 0.05, "outlineColor": [0, 0, 1, 1], "sortingOrder": 3, "radius": 9},
      {"type": "SpriteRenderer", "size": [4, 2], "fillMethod": "Radial", "fillAmount": 0.25, "visible": true}
    ]
  })", "art");
  GameObject* art = world.Instantiate(TemplateRef(tpl));
  ASSERT_NE(art, nullptr);
  auto* shape = art->GetComponent<ShapeRenderer>();
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->shape, ShapeKind::Polygon);
  EXPECT_EQ(shape->points.size(), 3u);
  // The last two hex digits of the colour are alpha: 0x80 is 128 of 255.
  EXPECT_NEAR(shape->color.a, 128.0f / 255.0f, 1e-3f);
  EXPECT_EQ(shape->sortingOrder, 3);
  auto* sprite = art->GetComponent<SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->fillMethod, FillMethod::Radial);
  EXPECT_EQ(sprite->picture(), nullptr) << "no texture: a plain quad";
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(frames[0].radii[0], (std::vector<float>{-4, 9})) << "the quad (order 0) under the shape (order 3)";
}

TEST_F(RenderSystemTest, MissingTextureDrawsAPlainQuad) {
  MakeCamera("main", 0.0f, -1);
  GameObject* o = world.CreateGameObject("pic");
  auto* sprite = o->AddComponent<SpriteRenderer>();
  sprite->texture = "NoSuch/picture";
  sprite->size = {3, 3};
  EXPECT_EQ(sprite->picture(), nullptr);
  sprite->SetNativeSize();
  // With no picture there is no native size to take, so the size set above has to remain.
  EXPECT_EQ(sprite->size, Vec2(3, 3));
  world.Tick(1.0f / 60.0f);
  // The object is still drawn: one quad, 3 wide.
  EXPECT_EQ(frames[0].radii[0], (std::vector<float>{-3}));
}

}  // namespace
}  // namespace bf
