/*
 * Checks that an arena's scenery covers what the camera can see and moves along with it. The
 * fixture finds pieces by their path below the current arena, so each helper needs a fight to have
 * been started. One test follows the layers frame by frame while the camera moves, and the others
 * compare the bounds of the scenery with the widest and the tallest view, in the arena of each of
 * the six story pages.
 */
#include <set>

#include "battle/effects/Perspective.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "fight/MapInfo.h"
#include "support/FightTest.h"

namespace zen {
namespace {

class ArenaTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    BootVeteran();
  }

  static Object& Piece(std::string_view path) { return *MapInfo::Find()->Self().FindChild(path); }
  static Rect BoundsOf(std::string_view path) { return Piece(path).Get<Renderer>()->Bounds(); }
  static float CameraX() { return Camera::Main()->Position().x; }
};

TEST_F(ArenaTest, SceneryKeepsInStepWithAMovingCamera) {
  Play("fight STORY 1 16 0");
  FreezeNpc();
  const auto cloudOffset = [] {
    return Piece("Heavens/Cloud3").Position().x - Piece("Heavens").Position().x;
  };
  // The verge's leftmost point is on the back edge of the floor, where the near layer stands.
  const auto floorOffset = [] { return BoundsOf("Verge2").min.x - Piece("Near").Position().x; };
  // Both offsets are taken before the fighters move, as the tests compare distances between pieces
  // and not their places.
  const float cloudBefore = cloudOffset();
  const float floorBefore = floorOffset();

  // Far to the right, so that the camera has to travel; the check after the loop that it got past
  // 100 keeps the test from passing with a camera at rest.
  Player().SetPosition({100, kStanding});
  Npc().SetPosition({180, kStanding});
  for (int frame = 0; frame < 30; ++frame) {
    Frames();
    ASSERT_NEAR(Piece("Backdrop").Position().x, CameraX(), 0.01) << "a frame late";
    ASSERT_NEAR(floorOffset(), floorBefore, 0.05) << "the props slide over the floor";
  }
  EXPECT_GT(CameraX(), 100);
  EXPECT_NEAR(cloudOffset(), cloudBefore, 3) << "the cloud was left behind by its layer";
}

TEST_F(ArenaTest, EachStoryPageHasItsOwnArenaWhichFillsTheWidestViewFromAWall) {
  constexpr int kStagesPerPage = 6;
  // Half the height of the view times its proportion: 122 * 2.4 is 292.8 to either side of the
  // camera.
  constexpr float kWidestHalfView = 122 * 2.4F;
  std::set<std::string> names;
  for (int page = 0; page < 6; ++page) {
    Play(fmt::format("fight STORY 1 16 {}", page * kStagesPerPage));
    // The set keeps each name once, so six entries at the end mean six different arenas.
    const std::string& name = *names.insert(MapInfo::Find()->Self().name).first;
    for (const float wall : {MapInfo::Find()->left, MapInfo::Find()->right}) {
      Camera::Main()->SetPosition({wall, 0});
      // The camera was moved by hand and no frame runs, so the layers have to be told to follow
      // before their bounds are read.
      for (Object* layer : {&Piece("Backdrop"), &Piece("Far"), &Piece("Middle"), &Piece("Near")})
        layer->Get<DepthLayer>()->LateUpdate();
      for (const char* piece : {"Backdrop/Sky", "Far/Band", "Middle/Band", "Near/Band"}) {
        EXPECT_LT(BoundsOf(piece).min.x, wall - kWidestHalfView) << name << ' ' << piece;
        EXPECT_GT(BoundsOf(piece).max.x, wall + kWidestHalfView) << name << ' ' << piece;
      }
    }
  }
  EXPECT_EQ(names.size(), 6U);
}

TEST_F(ArenaTest, TheFloorAndTheSkyFillTheTallestAndTheWidestView) {
  // A square screen has the tallest view, one a little wider than 4:3 the tallest of the wider ones, where
  // the fighters may stand 450 apart, and the widest one the widest.
  const struct {
    Vec2 screen;
    float apart;
    float height;
  } screens[] = {{{1080, 1080}, 375, 430}, {{1350, 1000}, 450, 370}, {{2400, 1000}, 450, 210}};
  for (const auto& [screen, apart, height] : screens) {
    Screen::SetSize(screen);
    for (int page = 0; page < 6; ++page) {
      Play(fmt::format("fight STORY 1 16 {}", page * 6));
      FreezeNpc();
      PlaceApart(apart);
      // One fighter goes up to the arena's ceiling, which makes the camera take in the most
      // height.
      Npc().SetPosition({apart / 2, MapInfo::Find()->sky - kStanding});
      Seconds(3);
      const Rect view = Camera::Main()->View();
      const std::string name = fmt::format("{} at {}x{}", MapInfo::Find()->Self().name, screen.x, screen.y);
      // Makes sure that the view did get as tall as this case claims, since the checks below would
      // mean little in a smaller one.
      EXPECT_GT(view.Size().y, height) << name;
      // The floor may be made of several pieces, so their bounds are joined before the comparison.
      Rect floor = BoundsOf("Floor");
      for (const FloorRenderer* piece : MapInfo::Find()->Self().GetAllInChildren<FloorRenderer>())
        floor = floor.Union(piece->Bounds());
      EXPECT_LT(floor.min.y, view.min.y) << name;
      EXPECT_LT(floor.min.x, view.min.x) << name;
      EXPECT_GT(floor.max.x, view.max.x) << name;
      const Rect sky = BoundsOf("Backdrop/Sky");
      EXPECT_GT(sky.max.y, view.max.y) << name;
      EXPECT_LT(sky.min.x, view.min.x) << name;
      EXPECT_GT(sky.max.x, view.max.x) << name;
    }
  }
  // The screen's size outlasts the fight, so it is put back for whatever runs next.
  Screen::SetSize(Screen::kDefaultSize);
}

}  // namespace
}  // namespace zen
