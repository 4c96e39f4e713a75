/*
 * Strikes a fighter with hand-made or configured hits and checks the damage, push, stun and
 * animation that follow. A positive x in a push points away from the striker. State and velocity
 * change within Strike, but the body moves with the frames after it, so positions are read once
 * frames have run.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "fight/FighterTest.h"

namespace zen {
namespace {

class HitReactionTest : public FighterTest {
 protected:
  void SetUp() override { StartFight(); }

  static std::string_view Animation(const BaseCharacter& fighter) {
    return fighter.AnimatorTransform().Get<SkeletonAnimation>()->AnimationName();
  }
};

TEST_F(HitReactionTest, ABlockStopsAllButABrokenHit) {
  Hold("BLOCK");
  HitData hit = Hit(HitType::Normal, 10, {200, 0});
  // The flag alone does not get through a block, since this strike takes 0; the type Broken does.
  hit.canBreakBlock = true;
  const float x = Player().Position().x;
  EXPECT_EQ(Strike(Player(), hit), 0);
  Frames();
  EXPECT_NEAR(Player().Position().x, x - 100 * kFrame, 0.01) << "pushed at half the speed";
  EXPECT_EQ(Animation(Player()), "basic/guard_success");

  EXPECT_EQ(Strike(Player(), Hit(HitType::Hard)), 0);
  EXPECT_EQ(Battle().Battle_Defend, 1) << "a blocked throw isn't counted";
  EXPECT_EQ(Strike(Player(), Hit(HitType::Broken)), 10);
  EXPECT_EQ(Player().stateID(), HitHardStateID);
}

TEST_F(HitReactionTest, TheFirstHitPushesHardestAndEachRestartsTheStun) {
  HitData hit = Hit(HitType::Normal, 10, {100, 0}, 0.4F);
  Strike(Npc(), hit);
  // The first hit pushes at 2.5 times its vector; the later one, which finds the victim already
  // stunned, pushes at 100 as given.
  EXPECT_NEAR(Npc().physicHandler->velocity.x, 250, 0.1);
  Seconds(0.3);

  hit.index = ULTIMATE_MOVE_2;
  Strike(Npc(), hit);
  EXPECT_NEAR(Npc().physicHandler->velocity.x, 100, 0.1);
  EXPECT_EQ(Animation(Npc()), "basic/stun");
  // The full 0.4 s run again from the second hit; without a restart only 0.1 s of the first stun
  // would be left.
  EXPECT_NEAR(TimeInState(Npc()), 0.4, 1.5 * kFrame);
  EXPECT_EQ(Npc().stateID(), IdleStateID);
}

TEST_F(HitReactionTest, TheFinisherBouncesItsVictimOffAWall) {
  // Gaps from 20 to 98 make the victim meet the wall at different moments of its flight.
  for (float gap = 20; gap < 100; gap += 3) {
    SCOPED_TRACE(gap);
    Npc().SetPosition({Arena().right - gap, kStanding});
    Player().SetPosition({Arena().right - gap - 30, kStanding});
    Frames();
    Strike(Npc(), *Player().GetHitData(ATK_COMBO_5));
    const Vec2& velocity = Npc().physicHandler->velocity;
    ASSERT_TRUE(Eventually([&] { return velocity.x <= 0; }, 0.5));
    Frames();
    EXPECT_LT(velocity.x, 0) << "it never hangs in front of the wall";
    ASSERT_TRUE(Reaches(Npc(), IdleStateID));
  }
}

TEST_F(HitReactionTest, AThrowHaltsWhereTheCameraEndsWithoutBouncing) {
  // With the walls out of reach, only the camera's widest distance is in the way.
  Battle().currentMap->left = -10'000;
  Battle().currentMap->right = 10'000;
  Player().SetPosition({0, kStanding});
  Npc().SetPosition({40, kStanding});
  Frames();
  FighterMoveController2D& mover = *Npc().physicHandler;
  // Probes the limit in steps of 5 until a step no longer moves the fighter. The bound of 5000
  // ends the loop if nothing halts it.
  for (float x = 0; x != Npc().Position().x && x < 5'000;) {
    x = Npc().Position().x;
    mover.move({5, 0}, false);
  }
  const float widest = Npc().Position().x;
  ASSERT_LT(widest, 5'000);

  Npc().SetPosition({widest - 60, kStanding});
  Frames();
  const HitData& throwing = *Player().GetHitData(ATK_COMBO_5);
  Strike(Npc(), throwing);
  const auto spark = [] {
    return World::Current().FindObject(
        [](Object& object) { return object.name == "WallHit" && object.IsActive(); });
  };
  for (float x = Npc().Position().x; Npc().stateID() == HitHardStateID; x = Npc().Position().x) {
    Frames();
    ASSERT_GE(Npc().Position().x, x) << "it bounced off nothing";
    ASSERT_FALSE(spark()) << "a wall was hit where there is none";
  }
  // The probe moved by whole steps, so the true limit may lie up to 5 farther.
  EXPECT_NEAR(Npc().Position().x, widest, 5);
}

TEST_F(HitReactionTest, AThrowIntoTheGroundEndsLyingDown) {
  Player().SetPosition({-30, 130});
  Npc().SetPosition({0, 90});
  Frames();
  Strike(Npc(), *Player().GetHitData(ATK_COMBO_5));
  ASSERT_TRUE(Eventually([] { return Npc().physicHandler->isGrounded(); }, 1));
  const float x = Npc().Position().x;
  EXPECT_EQ(Animation(Npc()), "basic/knockdown_1");
  ASSERT_TRUE(Reaches(Npc(), IdleStateID));
  // A victim thrown down from above must not slide on from the spot where it touched the ground.
  EXPECT_EQ(Npc().Position().x, x);
}

TEST_F(HitReactionTest, WhoeverStruckLastIsDrawnInFront) {
  EXPECT_GT(Player().CharacterRenderer->sortingOrder, Npc().CharacterRenderer->sortingOrder);
  Strike(Player(), 1);
  EXPECT_LT(Player().CharacterRenderer->sortingOrder, Npc().CharacterRenderer->sortingOrder);
}

}  // namespace
}  // namespace zen
