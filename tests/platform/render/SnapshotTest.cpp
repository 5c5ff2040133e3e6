/*
 * Covers drawing a template to a picture without instantiating it. DrawTree turns the template's
 * tree into a draw list, DrawingBounds measures that list, and SnapshotTree frames it and asks the
 * render system's backend for the picture. A recording backend shows the view it was asked for,
 * and a counting component shows that nothing was woken.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Resources.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/Snapshot.h"

namespace bf {
namespace {

// Counts how often a component of a drawn template is brought to life.
int gWakes = 0;
class WakeCounter : public Component {
 public:
  void Awake() override { ++gWakes; }
};
// Registers the type while statics are initialised, so the name is known before a test parses
// kDrawing.
const bool kRegistered = ComponentRegistrar<WakeCounter>("TestWakeCounter").Register();

// Keeps the view it was asked to draw off-screen.
class OffscreenRecorder : public RenderBackend {
 public:
  void BeginFrame(int, int) override {}
  void DrawCamera(const Camera&, const DrawList&) override {}
  void EndFrame() override {}
  std::optional<PngImage> DrawOffscreen(const OffscreenView& view, const DrawList& list) override {
    views.push_back(view);
    commands = list.size();
    // A blank picture of the requested size, four bytes per pixel, is enough: the tests look at
    // the view and the dimensions, not at pixels.
    return PngImage{view.width, view.height, std::vector<std::uint8_t>(view.width * view.height * 4, 0)};
  }
  std::vector<OffscreenView> views;
  std::size_t commands = 0;
};

// A box 2 wide and 4 high at (1, 1), a disc of radius 1 at (-3, 0).
constexpr const char* kDrawing = R"({ "name": "Drawing", "components": [ { "type": "TestWakeCounter" } ],
  "children": [
    { "name": "Box", "position": [1, 1], "components": [ { "type": "ShapeRenderer", "shape": "Box", "size": [2, 4] } ] },
    { "name": "Disc", "position": [-3, 0], "components": [ { "type": "ShapeRenderer", "shape": "Circle", "radius": 1 } ] }
  ] })";

TEST(Snapshot, TheDrawingsBoundsHoldEveryShape) {
  World world;
  auto drawing = world.resources().ParseTemplate(kDrawing, "Drawing");
  DrawList list;
  DrawTree(*drawing->root, list);
  ASSERT_EQ(list.size(), 2u);
  const auto box = DrawingBounds(list);
  ASSERT_TRUE(box.has_value());
  // The box spans x 0 to 2 and y -1 to 3, the disc x -4 to -2 and y -1 to 1. Their union runs from
  // (-4, -1) to (2, 3).
  EXPECT_FLOAT_EQ(box->min.x, -4.0f);
  EXPECT_FLOAT_EQ(box->min.y, -1.0f);
  EXPECT_FLOAT_EQ(box->max.x, 2.0f);
  EXPECT_FLOAT_EQ(box->max.y, 3.0f);
  // An empty list has no bounds at all, rather than a box of size zero.
  EXPECT_FALSE(DrawingBounds(DrawList()).has_value());
}

TEST(Snapshot, APictureFramesTheDrawingAndNeedsABackEnd) {
  // The counter is global, so it is reset before anything here could raise it.
  gWakes = 0;
  World world;
  auto drawing = world.resources().ParseTemplate(kDrawing, "Drawing");
  auto* system = world.AddSystem(std::make_unique<RenderSystem>(world));
  EXPECT_FALSE(SnapshotTree(world, *drawing->root, 200, 100).has_value()) << "headless: no picture";

  auto recorder = std::make_unique<OffscreenRecorder>();
  // Kept because ownership moves to the system on the next line; the pointer is good while the
  // system holds this backend.
  OffscreenRecorder* record = recorder.get();
  system->SetBackend(std::move(recorder));
  const auto picture = SnapshotTree(world, *drawing->root, 200, 100);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 200);
  ASSERT_EQ(record->views.size(), 1u);
  EXPECT_EQ(record->commands, 2u);
  // The drawing (6 x 4) in a 2:1 picture: its height fills the picture bar the margins, centred.
  const glm::mat4& view = record->views[0].viewProjection;
  const Vec4 low = view * Vec4(-4.0f, -1.0f, 0.0f, 1.0f);
  const Vec4 high = view * Vec4(2.0f, 3.0f, 0.0f, 1.0f);
  // Clip space runs from -1 to 1 around the picture's centre, so opposite corners with opposite
  // signs mean the drawing is centred.
  EXPECT_NEAR(low.y, -high.y, 1e-5f);
  EXPECT_NEAR(low.x, -high.x, 1e-5f);
  // Height is the tight side: 4 units high needs 8 units of width at 2:1, and the drawing has 6.
  // So y comes close to 1 and x stays further in.
  EXPECT_GT(high.y, 0.8f);
  EXPECT_LT(high.y, 1.0f);
  EXPECT_LT(high.x, 1.0f);
  EXPECT_EQ(gWakes, 0) << "drawing a template never brings it to life";
}

}  // namespace
}  // namespace bf
