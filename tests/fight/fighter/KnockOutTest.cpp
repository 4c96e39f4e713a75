/*
 * Follows a knock-out from the last hit through the fall to the winner's cheer, a revival or the
 * next survival opponent. The tests bring health to zero with Strike or SetHP and then mostly let
 * time pass, because parts of the outcome come later than the hit. A fallen body is watched
 * through a Ref of its own, since it leaves its parent.
 */
#include "battle/hud/BattleMenu.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider.h"
#include "fight/FighterTest.h"

namespace zen {
namespace {

using KnockOutTest = FighterTest;

TEST_F(KnockOutTest, TheFightEndsOnceAndTheWinnerStaysUp) {
  StartDuel();
  Strike(Npc(), 1000);
  EXPECT_TRUE(Npc().isDead());
  EXPECT_FALSE(Npc().bodyCollider->IsEnabled());
  EXPECT_EQ(Player().currentState, Player().winState);

  // The fight is already decided, so a second OnDead and further hits must change nothing; a win
  // count of 1 shows that the ending ran once.
  Npc().OnDead();
  Strike(Npc(), 10);
  Strike(Player(), 5000);  // a blast that was still in flight
  EXPECT_FALSE(Player().isDead());
  EXPECT_EQ(Player().HP(), 1000);
  EXPECT_EQ(profile.GetWinCount(), 1);

  const BasicState* const fallen = Npc().currentState;
  Npc().ChangeState(Npc().idleState);
  EXPECT_EQ(Npc().currentState, fallen);
}

TEST_F(KnockOutTest, TheWinnerHoldsItsBlowAndThenCheers) {
  StartDuel();
  PlaceApart(30);
  Npc().SetHP(1);
  Press("ATK");
  ASSERT_TRUE(Eventually([] { return Npc().isDead(); }, 1));
  const float blow = Player().AnimatorNormalizedTime();
  // The player is in winState from the knock-out on, yet its pose stands still for at least half a
  // second before the cheer plays.
  Seconds(0.5);
  EXPECT_EQ(Player().AnimatorNormalizedTime(), blow);

  Seconds(0.5);
  EXPECT_EQ(Player().AnimatorTransform().Get<SkeletonAnimation>()->AnimationName(), "menu/win");
  EXPECT_GT(Player().AnimatorNormalizedTime(), 0);
}

TEST_F(KnockOutTest, AFighterBeatenInTheAirFallsBackwardAndLiesLevel) {
  StartDuel();
  Npc().SetPosition({60, 150});
  Frames(2);
  Strike(Npc(), 1000);
  const Ref<Object> body = Npc().bodyTrans;
  ASSERT_TRUE(Eventually([&] { return !body->Parent(); }, 1));
  EXPECT_LT(Npc().Position().y, 45);
  EXPECT_GT(Npc().Position().x, 150);
  EXPECT_EQ(body->Position(), Npc().Position() + Vec2(0, 10));
  EXPECT_EQ(body->Angle(), 0);
  EXPECT_EQ(body->Scale().x, -1);
  Seconds(0.2);
  EXPECT_NEAR(body->Position().y, kStanding + 10, 0.01) << "as low as one beaten on the ground";
}

TEST_F(KnockOutTest, ARevivedFighterIsWholeAndCanFallAgain) {
  StartDuel();
  Strike(Player(), 1000);
  BattleMenu::I()->StopAllRoutines();  // or the lose screen would open over the revived fight
  Seconds(0.5);
  Battle().Reborn();
  EXPECT_EQ(Player().HP(), 500);
  EXPECT_EQ(Player().Position().y, kStanding);
  EXPECT_TRUE(Player().bodyCollider->IsEnabled());
  Frames();
  // Equal positions show that the body, let go in the fall, follows its fighter again.
  EXPECT_EQ(Player().bodyTrans->Position(), Player().Position());

  ASSERT_TRUE(Reaches(Player(), IdleStateID, 5));
  Strike(Player(), 500);
  Frames(2);
  EXPECT_TRUE(Player().isDead());
  EXPECT_EQ(Player().bodyTrans->Parent(), nullptr);
}

TEST_F(KnockOutTest, AnUltimateDealsTheKnockOutItself) {
  StartDuel();
  Press("ULTIMATE");
  Npc().SetHP(0);
  // During an ultimate, zero health alone knocks nobody out; the next frame does.
  EXPECT_FALSE(Npc().isDead());
  Frames();
  EXPECT_TRUE(Npc().isDead());
}

TEST_F(KnockOutTest, AnUltimateThatEndsWithItsLastHitStillKnocksOut) {
  StartDuel();
  Press("ULTIMATE");
  Npc().SetHP(0);
  // Leaves the ultimate before the frame that would have dealt the knock-out, which must still
  // come.
  Player().ChangeState(Player().idleState);
  Frames();
  EXPECT_TRUE(Npc().isDead());
  EXPECT_EQ(Player().currentState, Player().winState);
}

TEST_F(KnockOutTest, ASurvivalOpponentLeavesNoBodyBehind) {
  StartDuel("SURVIVAL");
  // Both are fetched before the blow, because Npc() counts as alive again 1.2 s later, while the
  // beaten body is first hidden and then destroyed, which empties the Ref.
  const Ref<Object> body = Npc().bodyTrans;
  const Ref<Object> shadow = Npc().Self().FindChild("Shadow");
  Strike(Npc(), 1000);
  EXPECT_FALSE(Battle().IsFightOver());
  Seconds(1.2);
  EXPECT_FALSE(body->IsActive());
  EXPECT_FALSE(shadow->IsActive());
  EXPECT_FALSE(Npc().isDead());
  Seconds(3);
  EXPECT_FALSE(body);
}

}  // namespace
}  // namespace zen
