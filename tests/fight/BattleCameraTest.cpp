#include "fight/camera/BattleCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "fight/MapInfo.h"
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

TEST_F(BattleCameraTest, WidensWhenTheFightersPart) {
  const struct {
    Vec2 apart;
    float size;
  } cases[] = {{{149, 0}, 70}, {{151, 0}, 100}, {{40, 73}, 70}, {{40, 74}, 100}};
  for (const auto& [apart, size] : cases) {
    Settle({-20, kStanding}, Vec2{-20, kStanding} + apart);
    EXPECT_NEAR(Size(), size, 0.1) << apart.x << ", " << apart.y;
  }
}

TEST_F(BattleCameraTest, StaysInTheArenaUnlessItShowsOneFighter) {
  const MapInfo& map = *Rig().CurrentMapInfo();
  Settle({map.right - 50, map.sky - 20}, {map.right - 10, map.sky - 20});
  EXPECT_NEAR(Camera::Main()->View().max.x, map.right + 20, 0.1);
  EXPECT_NEAR(Camera::Main()->View().max.y, map.sky + 45, 0.1);

  Rig().ShowOnlyP2();
  Seconds(1);
  EXPECT_FLOAT_EQ(Rig().Position().x, Npc().Position().x);

  Rig().ResetShow();
  Settle({map.left + 10, kStanding}, {map.right - 10, kStanding});
  EXPECT_NEAR(Camera::Main()->View().min.x, Player().Position().x - 5, 0.1) << "the player left the view";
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
