/*
 * Plays the player's blows against a nearby opponent and checks their timing, reach, energy and
 * damage. A press has to come after a step's changeTime and before its end to start the next step.
 * Lands and MakeNpcBlock put the opponent in a known state first, and Lost measures from full
 * health, so it adds up over a whole test.
 */
#include "engine/physics/Collider.h"
#include "fight/FighterTest.h"
#include "fight/PoolingList.h"
#include "fight/ai/NpcStates.h"
#include "fight/fighter/NpcControl.h"

namespace zen {
namespace {

class ComboTest : public FighterTest {
 protected:
  void SetUp() override {
    StartFight();
    PlaceApart(40);
  }

  static const AtkStateData& Step(int index) { return Player().currentPowerData().atkData[index]; }
  static int Lost() { return Npc().maxHP() - Npc().HP(); }
  static void MakeNpcBlock() {
    static_cast<NpcControl&>(Npc()).BlockState().SetBlockTime(10);
    Npc().ChangeState(Npc().blockState);
  }
  /// Whether an attack armed like that, from standing, reaches a body whose edge is that far away.
  bool Lands(HitDataIndexName index, float gap) {
    const int before = Npc().HP();
    FreezeNpc();
    // The gap runs to the near edge of the body, so half its width is added to get the distance of
    // the centres.
    PlaceApart(gap + Npc().bodyCollider->size.x / 2);
    Player().SetHitDataIndex(index);
    Frames(3);
    return Npc().HP() < before;
  }
};

TEST_F(ComboTest, OnlyAPressInsideTheWindowChains) {
  Press("ATK");
  Seconds(Step(0).changeTime / 2);
  Press("ATK");
  ASSERT_TRUE(Reaches(Player(), IdleStateID));
  EXPECT_THAT(Battle().Battle_Combo, testing::ElementsAre(1, 0, 0, 0, 0)) << "an early press is forgotten";

  Press("ATK");
  Seconds(Step(0).changeTime + kFrame);
  Press("ATK");
  EXPECT_EQ(Player().currentState, Player().atkComboState[1]);
}

TEST_F(ComboTest, EvenTheSlowestChainHoldsItsVictim) {
  Press("ATK");
  ASSERT_TRUE(Reaches(Npc(), HitNormalStateID));
  // Waits almost to the end of the first step; the 0.3 s allow for the time the blow took to land.
  Seconds(Step(0).endTime - 0.3);
  for (int step = 1; step < 5; ++step) {
    Press("ATK");
    ASSERT_EQ(Player().currentState, Player().atkComboState[step]);
    // Stops three frames before the step ends, so that the next press still chains.
    EXPECT_FALSE(Reaches(Npc(), IdleStateID, Step(step).endTime - 3 * kFrame));
  }
  EXPECT_EQ(Lost(), Player().currentPowerData().TotalDamage);
}

TEST_F(ComboTest, OnlyALandedBlowReturnsEnergy) {
  Press("ATK");
  ASSERT_TRUE(Reaches(Npc(), HitNormalStateID));
  // The blow has landed, but its 5 energy come when the step is left, here through a hit on the
  // player: 50 stays 50 and then becomes 55.
  EXPECT_EQ(Player().KI(), 50);
  Strike(Player(), 1);
  EXPECT_EQ(Player().KI(), 55) << "however the step is left";
  Seconds(1);

  const int lost = Lost();
  PlaceApart(40);
  MakeNpcBlock();
  Press("ATK");
  ASSERT_TRUE(Reaches(Player(), IdleStateID));
  EXPECT_EQ(Battle().Battle_Enemy_Defend, 1);
  EXPECT_EQ(Lost(), lost);
  EXPECT_EQ(Player().KI(), 55);

  Player().SetKI(98);
  Player().RecoveryKI();
  EXPECT_TRUE(Player().IsMaxKi());
}

TEST_F(ComboTest, TheLastStepFinishesItsSwingBeforeBlocking) {
  PlaceApart(200);
  Player().ChangeState(Player().atkComboState[4]);
  Seconds(Step(4).changeTime);
  // The button is released a frame later, so the block that follows the swing comes from the
  // remembered press.
  Hold("BLOCK");
  Hold("BLOCK", false);
  ASSERT_TRUE(Eventually([] { return Player().AnimatorNormalizedTime() >= 1; }, 1));
  EXPECT_EQ(Player().stateID(), AtkComboStateID);
  Frames();
  EXPECT_EQ(Player().stateID(), BlockStateID);
}

TEST_F(ComboTest, ABlowReachesItsRangeAndADashAttackFarther) {
  CharacterInfo& info = Player().currentPowerData();
  info.hitRange[0] = 50;
  // A blow needs a hit description to land, so the dash attack is given one. It reaches 20 beyond
  // hitRange[0]: 50 makes 70, so 69 lands and 71 misses.
  info.hitDataList.emplace_back(HitType::Normal, 1).index = DASH_ATK;
  EXPECT_TRUE(Lands(ATK_COMBO_1, 49));
  EXPECT_EQ(Lost(), Player().GetHitData(ATK_COMBO_1)->dame) << "armed once, it lands once";
  EXPECT_FALSE(Lands(ATK_COMBO_1, 51));
  EXPECT_TRUE(Lands(DASH_ATK, 69));
  EXPECT_FALSE(Lands(DASH_ATK, 71));
}

TEST_F(ComboTest, ABlowNeedsItsDescriptionButNoFreeEffect) {
  for (const auto& effect : Player().pool->hitFxPool) effect->SetActive(true);
  EXPECT_TRUE(Lands(ATK_COMBO_1, 20));
  EXPECT_FALSE(Lands(ULTIMATE_MOVE_LOSE, 20));
  EXPECT_THAT(errors.Take(), testing::HasSubstr("ULTIMATE_MOVE_LOSE"));
}

TEST_F(ComboTest, ASuperSkillsBlowLosesToAComboAndBreaksBlocksAfterwards) {
  Player().ChangeState(Player().superSkillState);
  Player().OnAnimationEvent("hit");
  Npc().ChangeState(Npc().atkComboState[0]);
  // An opponent in the middle of a combo takes nothing, whereas a standing one and a blocking one
  // lose the same health.
  Player().hitOpponent({});
  EXPECT_EQ(Lost(), 0);

  FreezeNpc();
  Player().hitOpponent({});
  const int first = Lost();
  MakeNpcBlock();
  Player().hitOpponent({});
  EXPECT_GT(first, 0);
  EXPECT_EQ(Lost(), 2 * first);
}

}  // namespace
}  // namespace zen
