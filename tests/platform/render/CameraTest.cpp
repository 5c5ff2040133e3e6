/*
 * Checks the camera's mapping between world and screen, and how cameras are chosen and ordered.
 * Each test sets a 1280 by 720 screen, whose middle is (640, 360), so expected pixels can be
 * worked out by hand. Screen points carry the distance in front of the camera as z, which is what
 * lets a point be mapped back into the world.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/window/Screen.h"

namespace bf {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetSize(1280, 720); }
  // The screen size is shared by the whole process, so it is put back for the tests that run
  // afterwards.
  void TearDown() override { Screen::SetSize(Screen::kDesignWidth, Screen::kDesignHeight); }

  Camera* MakeCamera(const Vec3& position, bool ortho) {
    GameObject* o = world.CreateGameObject("cam");
    o->transform().SetPosition(position);
    auto* c = o->AddComponent<Camera>();
    c->orthographic = ortho;
    return c;
  }
  World world;
};

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, OrthographicMapsTheViewToTheScreen) {
  Camera* cam = MakeCamera({0.0f, 4.47f, -10.0f}, true);
  cam->orthographicSize = 8.0f;
  // The orthographic size is half the view's height; the width follows from the screen's shape, 8
  // * 1280 / 720 = 14.2.
  const float halfWidth = 8.0f * 1280.0f / 720.0f;
  struct Case {
    Vec3 world;
    Vec3 screen;
  } cases[] = {
      {{0.0f, 4.47f, 0.0f}, {640.0f, 360.0f, 10.0f}},
      {{-halfWidth, 4.47f - 8.0f, 0.0f}, {0.0f, 0.0f, 10.0f}},
      {{halfWidth, 4.47f + 8.0f, 5.0f}, {1280.0f, 720.0f, 15.0f}},
  };
  for (const Case& c : cases) {
    ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
    ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
  }
}

TEST_F(CameraTest, PerspectiveRoundTripsAndWidensWithDistance) {
  Camera* cam = MakeCamera({0.0f, 0.0f, -10.0f}, false);
  cam->fieldOfView = 60.0f;
  for (float distance : {5.0f, 25.0f, 50.0f}) {
    const Vec3 top = cam->ScreenToWorldPoint({640.0f, 720.0f, distance});
    // Row 720 is the top edge, half of the 60 degree view above the axis. At distance 5 that is
    // tan(30) * 5 = 2.89, and it grows in proportion to the distance.
    EXPECT_NEAR(top.y, std::tan(glm::radians(30.0f)) * distance, 1e-3f);
    const Vec3 p = cam->ScreenToWorldPoint({100.0f, 600.0f, distance});
    ExpectNear(cam->WorldToScreenPoint(p), {100.0f, 600.0f, distance}, 1e-2f);
  }
}

TEST_F(CameraTest, ScreenPointRaysHitWhatTheScreenPointShows) {
  for (bool ortho : {true, false}) {
    Camera* cam = MakeCamera({1.0f, 2.0f, -10.0f}, ortho);
    const Vec2 pixel(900.0f, 200.0f);
    const Ray ray = cam->ScreenPointToRay(pixel);
    // Solves origin.z + t * direction.z = 0 for t, which gives the point where the ray crosses the
    // plane z = 0.
    const Vec3 onPlane = ray.GetPoint(-ray.origin.z / ray.direction.z);
    EXPECT_NEAR(onPlane.z, 0.0f, 1e-4f);
    // The depth is 10 because the camera stands at z = -10; it is measured along the view axis,
    // not along the slanted ray.
    ExpectNear(cam->WorldToScreenPoint(onPlane), {pixel.x, pixel.y, 10.0f}, 1e-2f);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
  }
}

TEST_F(CameraTest, RotatedCameraKeepsItsOwnUpOnScreen) {
  Camera* cam = MakeCamera({0.0f, 0.0f, -10.0f}, true);
  cam->transform().SetRotation(QuatFromZ(90.0f));
  // Turned a quarter left, the camera's up is world -x.
  const Vec3 s = cam->WorldToScreenPoint({-2.0f, 0.0f, 0.0f});
  // The point lies straight along the camera's up, so it stays in the middle column and appears
  // above the centre.
  EXPECT_NEAR(s.x, 640.0f, 1e-2f);
  EXPECT_GT(s.y, 360.0f);
}

TEST_F(CameraTest, MainIsTheEnabledCameraMarkedMainAndCamerasRunByDepth) {
  Camera* back = MakeCamera({}, false);
  back->depth = -2.0f;
  Camera* ui = MakeCamera({}, true);
  ui->depth = 5.0f;
  // Created last but expected between the other two, so the list must follow depth and not the
  // order of creation.
  Camera* mainCam = MakeCamera({}, true);
  mainCam->isMain = true;
  EXPECT_EQ(Camera::main(), mainCam);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{back, mainCam, ui}));
  // A disabled camera drops out of both the main lookup and the list, although it is still marked
  // main.
  mainCam->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{back, ui}));
  mainCam->SetEnabled(true);
  world.Destroy(&mainCam->gameObject());
  // The check on main comes after a frame, by which time the destroyed camera must be gone.
  world.Tick(0.016f);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
  Camera* cam = MakeCamera({}, false);
  cam->cullingMask = LayerBit(kLayerBackgroundNear) | LayerBit(kLayerBackgroundFar);
  EXPECT_TRUE(cam->DrawsLayer(30));
  EXPECT_TRUE(cam->DrawsLayer(31));
  EXPECT_FALSE(cam->DrawsLayer(0));
  EXPECT_FALSE(cam->DrawsLayer(kLayerUI));
  // -1 has every bit set, including the sign bit that stands for layer 31.
  cam->cullingMask = -1;
  EXPECT_TRUE(cam->DrawsLayer(31));
}

}  // namespace
}  // namespace bf
