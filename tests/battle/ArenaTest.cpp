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
  const float cloudBefore = cloudOffset();
  const float floorBefore = floorOffset();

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
  constexpr float kWidestHalfView = 120 * 21 / 9.F;
  std::set<std::string> names;
  for (int page = 0; page < 6; ++page) {
    Play(fmt::format("fight STORY 1 16 {}", page * kStagesPerPage));
    const std::string& name = *names.insert(MapInfo::Find()->Self().name).first;
    for (const float wall : {MapInfo::Find()->left, MapInfo::Find()->right}) {
      Camera::Main()->SetPosition({wall, 0});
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

TEST_F(ArenaTest, TheFloorAndTheSkyFillTheTallestView) {
  // On a screen a little wider than 4:3 the fighters may stand 450 apart, so the view is at its tallest.
  Screen::SetSize({1350, 1000});
  for (int page = 0; page < 6; ++page) {
    Play(fmt::format("fight STORY 1 16 {}", page * 6));
    FreezeNpc();
    PlaceApart(450);
    Seconds(3);
    const Rect view = Camera::Main()->View();
    const std::string& name = MapInfo::Find()->Self().name;
    EXPECT_GT(view.Size().y, 370) << name;
    Rect floor = BoundsOf("Floor");
    for (const FloorRenderer* piece : MapInfo::Find()->Self().GetAllInChildren<FloorRenderer>())
      floor = floor.Union(piece->Bounds());
    EXPECT_LT(floor.min.y, view.min.y) << name;
    EXPECT_LT(floor.min.x, view.min.x) << name;
    EXPECT_GT(floor.max.x, view.max.x) << name;
    EXPECT_GT(BoundsOf("Backdrop/Sky").max.y, view.max.y) << name;
  }
  Screen::SetSize(Screen::kDefaultSize);
}

}  // namespace
}  // namespace zen
