#include "fight/camera/BattleCamera.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "fight/MapInfo.h"
#include "fight/fighter/FighterMoveController2D.h"
#include "support/FightTest.h"

namespace zen {
namespace {

class BattleCameraTest : public FightTest {
 protected:
  void SetUp() override { StartFight(); }

  void Settle(Vec2 player, Vec2 npc) {
    Player().SetPosition(player);
    Npc().SetPosition(npc);
    Seconds(4);
  }
  static BattleCamera& Rig() { return *BattleCamera::I(); }
  static float Size() { return Camera::Main()->orthographicSize; }
  /// The view as the driver reports it.
  Rect ReportedView() {
    const Reply state = Play("state");
    const Data* const view = state["fight"].Find("view");
    if (!view) {
      ADD_FAILURE() << "no view in " << state.ToJson();
      return {};
    }
    const auto side = [&](std::string_view name) { return std::stof(view->Find(name)->text); };
    return {{side("left"), side("bottom")}, {side("right"), side("top")}};
  }
};

TEST_F(BattleCameraTest, TheDriverReportsWhatTheCameraShows) {
  Settle({-30, kStanding}, {30, kStanding});
  const Rect view = ReportedView();
  EXPECT_NEAR(view.Size().y, 140, 0.1);
  EXPECT_NEAR(view.Size().x, 140 * Camera::Aspect(), 0.1);
  EXPECT_NEAR(view.Centre().x, 0, 0.1) << "centred between the fighters";
  EXPECT_NEAR(view.Centre().y, kStanding + 25, 0.1) << "above them";

  Settle({-60, 120}, {90, 120});
  const Rect moved = ReportedView();
  EXPECT_GT(moved.min.y, view.min.y + 50);
  EXPECT_NEAR(moved.Centre().x, 15, 0.1);
}

/// All that is drawn of the fighter's figure.
Rect Figure(BaseCharacter& fighter) {
  const std::vector<SkeletonAnimation*> parts = fighter.Self().GetAllInChildren<SkeletonAnimation>();
  Rect figure = parts.at(0)->Bounds();
  for (const SkeletonAnimation* part : parts) figure = figure.Union(part->Bounds());
  return figure;
}

TEST_F(BattleCameraTest, WidensWhenTheFightersPart) {
  const struct {
    Vec2 apart;
    bool far;
  } cases[] = {{{149, 0}, false}, {{151, 0}, true}, {{40, 73}, false}, {{40, 74}, true}};
  for (const auto& [apart, far] : cases) {
    Settle({-20, kStanding}, Vec2{-20, kStanding} + apart);
    if (far) {
      EXPECT_GT(Size(), 100) << apart.x << ", " << apart.y;
    } else {
      EXPECT_NEAR(Size(), 70, 0.1) << apart.x << ", " << apart.y;
    }
  }
}

TEST_F(BattleCameraTest, HoldsBothFiguresWholeAtTheWidestDistanceOnEveryScreen) {
  const MapInfo& map = *Rig().CurrentMapInfo();
  const float halfBody = Player().physicHandler->PhysicCollider()->size.x / 2;
  const float betweenWalls = map.right - map.left - 2 * halfBody;
  const float low = kStanding;
  const float high = map.sky - kStanding;
  // The widest distance that the mover lets the fighters stand at, on each shape of screen.
  const struct {
    Vec2 screen;
    float widest;
  } screens[] = {{{960, 720}, 375},  {{1350, 1000}, 450}, {{1280, 720}, 450},
                 {{1440, 720}, 525}, {{2290, 1000}, 525}, {{1680, 720}, 450}};
  for (const auto& [screen, widest] : screens) {
    Screen::SetSize(screen);
    const float apart = std::min(widest, betweenWalls);
    const float leftmost = map.left + halfBody;
    const float middle = -apart / 2;
    const float rightmost = map.right - halfBody - apart;
    const struct {
      Vec2 player;
      Vec2 npc;
    } stands[] = {{{leftmost, low}, {leftmost + apart, low}},   {{middle, low}, {middle + apart, low}},
                  {{rightmost, low}, {rightmost + apart, low}}, {{rightmost + apart, high}, {rightmost, low}},
                  {{middle, low}, {middle + apart, high}},      {{-10, low}, {10, high}}};
    for (const auto& [player, npc] : stands) {
      Settle(player, npc);
      const Rect view = ReportedView();
      for (BaseCharacter* fighter : {&Player(), &Npc()}) {
        const Rect figure = Figure(*fighter);
        EXPECT_EQ(view.Intersection(figure), figure)
            << screen.x << "x" << screen.y << ": the fighter at " << fighter->Position().x << ", "
            << fighter->Position().y << " is cut off";
      }
    }

    Settle({-50, low}, {50, low});
    EXPECT_NEAR(ReportedView().Size().y, 140, 0.1) << "a close fight is framed as before";
  }
  Screen::SetSize(Screen::kDefaultSize);
}

TEST_F(BattleCameraTest, StaysInTheArenaUnlessItShowsOneFighter) {
  const MapInfo& map = *Rig().CurrentMapInfo();
  Settle({map.right - 50, map.sky - 20}, {map.right - 10, map.sky - 20});
  EXPECT_NEAR(Camera::Main()->View().max.x, map.right + 20, 0.1);
  EXPECT_NEAR(Camera::Main()->View().max.y, map.sky + 45, 0.1);

  Rig().ShowOnlyP2();
  Seconds(1);
  EXPECT_FLOAT_EQ(Rig().Position().x, Npc().Position().x);
}

TEST_F(BattleCameraTest, GrowsSmoothlyAsTheFightersPartAndNeverLosesThePlayer) {
  const MapInfo& map = *Rig().CurrentMapInfo();
  const float wall = map.left + 12;
  Settle({wall, kStanding}, {wall + 100, kStanding});
  Npc().SetPosition({wall + 450, kStanding});
  float size = Size();
  for (int frame = 0; frame < 90; ++frame) {
    Frames();
    ASSERT_GE(Size(), size) << frame;
    ASSERT_LT(Size() - size, 6) << frame;
    size = Size();
    const Rect view = ReportedView();
    ASSERT_GE(Player().Position().x, view.min.x + 5) << frame;
  }
  EXPECT_TRUE(ReportedView().Contains(Npc().Position()));
}

TEST_F(BattleCameraTest, CloseUpEndsWithoutLiftingAPause) {
  Time::SetScale(0);
  Rig().SlowMo(0.5F, &Npc(), true);
  Frames(40);
  EXPECT_NEAR(Size(), 56, 2);
  EXPECT_EQ(Time::Scale(), 0);

  Time::SetScale(0.5F);
  Rig().SlowMo(0.5F, &Npc(), true);
  Frames(24);
  EXPECT_EQ(Time::Scale(), 0.5F);
  Frames(3);
  EXPECT_EQ(Time::Scale(), 1);
  Seconds(3);
  EXPECT_NEAR(Size(), 70, 0.1);
}

TEST_F(BattleCameraTest, ShakeComesToRestAndTheDarkLiftsAfterAnUltimate) {
  const Object& lens = Camera::Main()->Self();
  Rig().Shake(2, 0.3F);
  Frames();
  EXPECT_NE(lens.LocalPosition(), Vec2{});
  Seconds(0.4);
  EXPECT_EQ(lens.LocalPosition(), Vec2{});
  EXPECT_EQ(lens.LocalAngle(), 0);

  const Color& dark = World::Current().FindByName("BlackOverlay")->Get<SpriteRenderer>()->color;
  Play("set p1 ki 100\npress ULTIMATE");
  EXPECT_TRUE(Eventually([&] { return dark.a >= 0.69F; }, 1));
  EXPECT_TRUE(Eventually([&] { return dark.a <= 0.01F; }, 15));
}

}  // namespace
}  // namespace zen
