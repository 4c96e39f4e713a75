/*
 * Moves the player by hand and checks what stops it: the ground, the arena's bounds, the camera's
 * width and the opponent. Moved sets a start, makes one move and returns the distance covered, so
 * an expected 0 means that move() refused the step whole instead of shortening it. The ground and
 * pad tests let frames do the moving and read the mover afterwards.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "fight/FighterTest.h"

namespace zen {
namespace {

class MoverTest : public FighterTest {
 protected:
  void SetUp() override { StartFight(); }

  static FighterMoveController2D& Mover() { return *Player().physicHandler; }
  static Vec2 HalfBody() { return Player().bodyCollider->size / 2.F; }
  /// How far the player gets from there.
  static Vec2 Moved(Vec2 from, const std::function<void()>& move) {
    Player().SetPosition(from);
    move();
    return Player().Position() - from;
  }
  static Vec2 Moved(Vec2 from, Vec2 delta) {
    return Moved(from, [delta] { Mover().move(delta, false); });
  }
};

TEST_F(MoverTest, TheGroundIsTouchedFromLessThanTwoUnits) {
  const auto standAt = [this](float gap) {
    Player().SetPosition({-60, HalfBody().y + gap});
    Frames();
  };
  standAt(2);
  EXPECT_FALSE(Mover().isGrounded());
  standAt(1.9F);
  EXPECT_TRUE(Mover().isGrounded() && Mover().becameGroundedThisFrame());
  Frames();
  EXPECT_TRUE(Mover().isGrounded() && !Mover().becameGroundedThisFrame());
}

TEST_F(MoverTest, ABoundStopsOnlyItsOwnAxis) {
  // One unit clear of both bounds: a step of 4 would cross by 3, so that axis stays put while the
  // other moves its full 4.
  const Vec2 corner = Vec2{Arena().left, Arena().sky} + (HalfBody() + 1.F) * Vec2{1, -1};
  EXPECT_EQ(Moved(corner, {-4, -4}), Vec2(0, -4));
  EXPECT_EQ(Moved(corner, {4, 4}), Vec2(4, 0));
  EXPECT_EQ(Moved({-60, kStanding}, {4, -4}), Vec2(4, 0));
}

TEST_F(MoverTest, TheScreensShapeLimitsHowFarApartTheFightersGet) {
  // Beyond 16:9 a wider screen gives no more room. With 450 the edge is at 210, since the opponent
  // stands at -240.
  const std::pair<float, float> widths[]{{4.F / 3, 375}, {16.F / 9, 450}, {2.4F, 450}};
  for (const auto& [aspect, width] : widths) {
    SCOPED_TRACE(aspect);
    Screen::SetSize({aspect * 600, 600});
    Npc().SetPosition({-240, kStanding});
    const Vec2 edge{width - 240, kStanding};
    EXPECT_EQ(Moved(edge - Vec2{5, 0}, {4, 0}).x, 4);
    EXPECT_EQ(Moved(edge, {4, 0}).x, 0);
    EXPECT_EQ(Moved(edge, {-4, 0}).x, -4);
    EXPECT_EQ(Moved(edge, [] { Mover().move({4, 0}, false, true); }).x, -4) << "a falling body bounces back";
  }
}

TEST_F(MoverTest, TheOpponentIsInTheWayOfAllButAThrow) {
  Npc().SetPosition({0, kStanding});
  // The bodies are 5 apart, yet a step of 4 towards the opponent is already refused.
  const Vec2 near{-2 * HalfBody().x - 5, kStanding};
  EXPECT_EQ(Moved(near, {4, 0}).x, 0);
  EXPECT_EQ(Moved(near, {-4, 0}).x, -4);
  EXPECT_EQ(Moved(near, [] { Mover().move({4, 0}, true); }).x, 4);

  // Unlike move, moveATK shortens the way instead of refusing it: the lunge ends where the two
  // bodies touch.
  Moved({-60, kStanding}, [] { Mover().moveATK({100, 0}); });
  EXPECT_NEAR(Player().Position().x, -2 * HalfBody().x, 0.01) << "a lunge stops at the body, however fast";
}

TEST_F(MoverTest, ThePadGivesADirectionAndChasingIsFaster) {
  const Vec2 top = Player().currentPowerData().moveSpd;
  const auto speed = [this](Vec2 pad) {
    Player().SetPosition({-100, 100});
    Pad(pad.x, pad.y);
    Seconds(0.3);
    return Mover().velocity;
  };
  // A pad at 0.3 already gives full speed, so its tilt sets the direction and not the pace.
  EXPECT_NEAR(speed({-0.3F, 0}).x, -top.x, 1);
  EXPECT_NEAR(speed({0, 1}).y, top.y, 1);
  EXPECT_NEAR(speed({0, -1}).y, -top.y - 50, 1);
}

}  // namespace
}  // namespace zen
