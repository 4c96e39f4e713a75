/*
 * Checks the camera's mapping between world and screen, and that an object is told when it leaves
 * the last view that shows it. Watcher counts those calls while the test moves its object and
 * steps frames.
 */
#include "engine/render/Camera.h"

#include "engine/render/SpriteRenderer.h"
#include "support/WorldTest.h"

namespace zen {
namespace {

class CameraTest : public WorldTest {};

struct Watcher final : Behaviour {
  void OnBecameInvisible() override { ++calls; }
  int calls = 0;
};

TEST_F(CameraTest, MapsBetweenTheWorldAndTheScreen) {
  Spawn("Camera: {depth: 5}");
  const Camera& camera =
      *Spawn("{tag: MainCamera, at: [10, 20], scale: 3, Camera: {orthographicSize: 90}}").Get<Camera>();
  EXPECT_EQ(Camera::Main(), &camera);
  // The size of 90 is half the height, and the object's scale of 3 has no effect: y runs from 20 -
  // 90 to 20 + 90, and x reaches 160 to each side at 16:9.
  EXPECT_EQ(camera.View(), (Rect{{-150, -70}, {170, 110}}));
  EXPECT_LT(Distance(camera.WorldToScreen({170, 110}), Screen::Size()), 0.01F);

  camera.Self().SetAngle(90);
  EXPECT_LT(Distance(camera.ScreenToWorld({1280, 360}), {10, 180}), 0.01F);
}

TEST_F(CameraTest, AnObjectIsToldOnceWhenItLeavesEveryView) {
  Spawn("Camera: {orthographicSize: 90}");
  Spawn("{at: [300, 0], Camera: {orthographicSize: 90}}");
  Spawn("{at: [600, 0], Camera: {orthographicSize: 90, cullingMask: [UI]}}");
  Object& shot = Spawn("SpriteRenderer: {size: 20}");
  const Watcher& watcher = *shot.Add<Watcher>();

  // The first two views end at x 160 and 460 and the shot reaches 10 to each side, so at 469 it is
  // still seen and at 471 it is not. At 600 only the camera for the UI layer looks, which does not
  // count. At -900 it has never been seen, so it leaves nothing.
  const std::pair<float, int> steps[] = {{-900, 0}, {0, 0},   {300, 0}, {469, 0},
                                         {471, 1},  {600, 1}, {0, 1},   {-171, 2}};
  for (const auto& [x, calls] : steps) {
    shot.SetPosition({x, 0});
    Frames();
    EXPECT_EQ(watcher.calls, calls) << x;
  }

  // A pooled object that is used again outside the view has not left it.
  shot.SetPosition({});
  Frames();
  shot.SetActive(false);
  shot.SetPosition({-900, 0});
  shot.SetActive(true);
  Frames();
  EXPECT_EQ(watcher.calls, 2);
}

}  // namespace
}  // namespace zen
