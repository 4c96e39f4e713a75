/*
 * Checks the computer's decisions by giving its AI a record of rates and delays and watching what
 * the fighters then do. SetUp points the AI at the fixture's own record and ends the task in hand,
 * so that the next decision is made from the test's values. A test then sets the rates it needs,
 * lets time pass, and reads the outcome from the fighters' states, health and energy.
 */
#include "fight/ai/AIControl.h"

#include "data/config/ConfigAI.h"
#include "fight/FighterTest.h"
#include "fight/ai/NpcStates.h"
#include "fight/fighter/NpcControl.h"

namespace zen {
namespace {

/// Gives the computer a temperament whose chances are all 0 or 100.
class AIControlTest : public FighterTest {
 protected:
  void SetUp() override {
    StartFight("VERSUS");
    AI().aiParam = &temper;
    AI().EndCurrentTask();
  }

  static NpcControl& Computer() { return static_cast<NpcControl&>(Npc()); }
  static AIControl& AI() { return *Computer().GetAIControl(); }

  ConfigAIRecord temper{.melee_range = 32, .strong_atk_range = 70};
};

TEST_F(AIControlTest, ABrawlerClosesInAndChainsAllFiveBlows) {
  temper.melee_rate = 100;
  Player().SetPosition({-60, 120});
  ASSERT_TRUE(Reaches(Player(), HitHardStateID, 6));
  EXPECT_EQ(Battle().Battle_Enemy_combo, 5);
  EXPECT_EQ(Player().maxHP() - Player().HP(), Npc().currentPowerData().TotalDamage);
  EXPECT_THAT(Battle().Battle_Combo, testing::Each(0));
}

TEST_F(AIControlTest, ItWaitsItsDelaysBeforeStriking) {
  temper.melee_rate = 100;
  temper.think_delay = 1;
  temper.action_delay = 1;
  PlaceApart(30);
  // The delays add up to 2 s, and 0.1 s is left for the frames around them. The lower bound lies
  // above 1 s, so one delay alone would fail.
  EXPECT_THAT(TimeInState(Npc()), testing::AllOf(testing::Gt(1.25), testing::Lt(2.1)));
  EXPECT_EQ(Npc().stateID(), AtkComboStateID);
}

TEST_F(AIControlTest, ADelayedAttackFreesItNeitherFromAStunNorFromAHit) {
  temper.melee_rate = 100;
  temper.action_delay = 0.3F;
  PlaceApart(30);
  Frames(3);
  FreezeNpc();
  // TimeInState gives up after 10 s, so this means that the state was never left.
  EXPECT_GE(TimeInState(Npc()), 9.9);

  AI().EndCurrentTask();
  Frames(3);
  // This stun of 1 s outlasts the action delay of 0.3 s, so the attack falls due while the victim
  // still reels.
  Strike(Npc(), Hit(HitType::Normal, 10, {}, 1));
  EXPECT_NEAR(TimeInState(Npc()), 1, 2 * kFrame);
  EXPECT_TRUE(Reaches(Npc(), AtkComboStateID)) << "it thinks again afterwards";
}

TEST_F(AIControlTest, AShooterSpendsItsEnergyAndThenClosesIn) {
  temper.normal_skill_rate = 100;
  ASSERT_TRUE(Reaches(Npc(), MoveStateID, 6));
  EXPECT_EQ(Npc().KI(), 0);
  Seconds(0.4);
  // The 50 energy at the start pays for five blasts of 10, and the 0.4 s let the last one arrive.
  EXPECT_EQ(Player().maxHP() - Player().HP(), 5 * Npc().GetHitData(NORMAL_MOVE)->dame);
}

TEST_F(AIControlTest, AMissOrABlockMayEndTheCombo) {
  struct Case {
    bool blocked;
    int stopRate;
    int afreshRate;
    bool goesOn;
  };
  // A miss heeds stop_atk_rate and a block heeds counter_block_rate; the other rate is set the
  // opposite way to show that it has no say. After a miss, 100 and 0 end the combo, while 0 and
  // 100 lead on to step 2.
  const Case cases[]{
      {false, 100, 0, false}, {false, 0, 100, true}, {true, 0, 100, false}, {true, 100, 0, true}};
  PlaceApart(300);
  for (const auto& [blocked, stopRate, afreshRate, goesOn] : cases) {
    AI().EndCurrentTask();
    temper.stop_atk_rate = stopRate;
    temper.counter_block_rate = afreshRate;
    EXPECT_TRUE(AI().AtkComboThinking(1, false, blocked));
    Seconds(0.15);
    EXPECT_EQ(Npc().currentState == Npc().atkComboState[2], goesOn) << blocked << ' ' << stopRate;
  }
}

TEST_F(AIControlTest, ItBlocksOnlyOnceItHasSeenAnUltimate) {
  temper.melee_rate = temper.defend_rate = 100;
  PlaceApart(400);
  EXPECT_FALSE(Reaches(Npc(), BlockStateID, 0.3));
  Press("ULTIMATE");
  ASSERT_EQ(Npc().stateID(), BlockStateID);
  Player().ChangeState(Player().idleState);

  Computer().BlockState().SetBlockTime(1);
  const Vec2 ground = Npc().Position();
  Strike(Npc(), Hit(HitType::Normal, 10, {300, 0}));
  EXPECT_NEAR(TimeInState(Npc()), 3.5, 2 * kFrame) << "a shorter time never cuts a block short";
  EXPECT_EQ(Npc().Position(), ground);
}

TEST_F(AIControlTest, ItMayAnswerABlockedBlow) {
  temper.block_counter_rate = 100;
  PlaceApart(30);
  Computer().BlockState().SetBlockTime(10);
  Npc().ChangeState(Npc().blockState);
  Strike(Npc(), 10);
  // The block was set to last 10 s, so an attack within 0.1 s is an answer to the blow.
  EXPECT_TRUE(Reaches(Npc(), AtkComboStateID, 0.1));
}

TEST_F(AIControlTest, InTrainingItStandsStill) {
  StartFight("TRAINING");
  EXPECT_GE(TimeInState(Npc()), 9.9);
}

}  // namespace
}  // namespace zen
