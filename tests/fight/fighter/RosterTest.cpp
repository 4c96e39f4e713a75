/*
 * Plays the available fighters in training and checks that their data fits the fight: mounts,
 * skill animations, a full combo and a blast that lands. The five blows must take the sum of their
 * configured damages, and TotalDamage has to equal that sum. A separate test plays animation
 * constants on the player's skeleton and compares what really runs.
 */
#include "data/config/ConfigDataManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "fight/FighterTest.h"
#include "fight/fighter/AnimationIndex.h"

namespace zen {
namespace {

class RosterTest : public FighterTest {
 protected:
  static int ComboDamage() {
    int sum = 0;
    for (const auto blow : {ATK_COMBO_1, ATK_COMBO_2, ATK_COMBO_3, ATK_COMBO_4, ATK_COMBO_5}) {
      sum += Player().GetHitData(blow)->dame;
    }
    return sum;
  }

  void ExpectWholeRig() {
    const BaseCharacter& f = Player();
    for (const auto& mount : {f.leftHand, f.rightHand, f.crossHair, f.head, f.beeWeapon, f.laserPoint,
                              f.laserPoint2, f.rocketSpawnPoint1, f.rocketSpawnPoint2}) {
      EXPECT_TRUE(mount);
    }
    const CharacterInfo& info = f.currentPowerData();
    const Skeleton& skeleton = *f.AnimatorTransform().Get<SkeletonAnimation>()->GetSkeleton();
    EXPECT_TRUE(skeleton.FindAnimation(info.normalSkillAnim));
    EXPECT_TRUE(skeleton.FindAnimation(info.ultimateMoveData.SkillAnimation));
  }
};

TEST_F(RosterTest, EveryFighterChainsFiveBlowsAndLandsABlast) {
  BootVeteran();
  for (const int id : ConfigDataManager::availableFighters) {
    SCOPED_TRACE(id);
    StartFight("TRAINING", id);
    ExpectWholeRig();

    PlaceApart(40);
    // Press runs a frame each time, so pressing on meets the windows in turn until the fifth blow
    // is counted. The assertion leaves the test if the chain breaks, which also keeps the loop
    // from running for ever.
    while (Battle().Battle_Combo[4] == 0) {
      Press("ATK");
      ASSERT_EQ(Player().stateID(), AtkComboStateID);
    }
    ASSERT_TRUE(Reaches(Npc(), HitHardStateID));
    EXPECT_EQ(Npc().maxHP() - Npc().HP(), ComboDamage());
    EXPECT_EQ(Player().currentPowerData().TotalDamage, ComboDamage()) << "the menus show this";

    ASSERT_TRUE(Reaches(Npc(), IdleStateID));
    Press("KI");
    EXPECT_TRUE(Reaches(Npc(), HitNormalStateID));
  }
}

TEST_F(RosterTest, TheSkeletonHasEveryAnimationThatAFightPlays) {
  using namespace AnimationIndex;
  StartFight();
  const auto& puppet = *Player().AnimatorTransform().Get<SkeletonAnimation>();
  for (const int animation : {IDLE, BLOCK, BLOCK_SUCCESS, AnimationIndex::COUNTER, MOVE_FORWARD, MOVE_BACK,
                              HIT_NORMAL_0[0], HIT_NORMAL_0[1], HIT_HARD[0], DEAD, STUN}) {
    Player().PlayAnimation(animation);
    // The constants are hashes of animation names, so the name that plays is hashed to compare
    // them.
    EXPECT_EQ(HashName(puppet.AnimationName()), animation);
  }
}

}  // namespace
}  // namespace zen
