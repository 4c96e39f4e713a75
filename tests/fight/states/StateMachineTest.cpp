/*
 * Drives the fighter's state machine through buttons, pad and direct state changes, and checks
 * which state follows, how long it lasts and what energy it costs. The player begins with 50
 * energy, the basis of the amounts expected below. Press runs a frame itself, so the new state can
 * be read straight after it; buttons that must act together go through Controls::Press, followed
 * by a single frame.
 */
#include "engine/anim/SkeletonGhost.h"
#include "fight/FighterTest.h"
#include "fight/PoolingList.h"
#include "fight/effects/GhostEffectSkeleton.h"
#include "fight/states/CharacterSkillStates.h"
#include "fight/states/ReloadStateParam.h"

namespace zen {
namespace {

class StateMachineTest : public FighterTest {
 protected:
  void SetUp() override { StartFight(); }

  static CharacterInfo& Info() { return Player().currentPowerData(); }
  static auto BlastsInFlight() {
    return std::ranges::count_if(Player().pool->normalSKLProjectiles, [](auto& o) { return o->IsActive(); });
  }
};

TEST_F(StateMachineTest, ButtonsPressedTogetherHaveAnOrder) {
  struct Case {
    std::vector<std::string_view> buttons;
    float ki;
    StateID state;
  };
  // BLOCK comes before CHARGE, then the ultimate, DASH, KI and ATK. An ultimate needs 50 energy,
  // so at 49 it gives way to DASH. DASH and KI do not give way: at 4 of 5 energy, or 9 of 10, the
  // fighter stays idle although ATK was pressed too.
  const Case cases[]{
      {{"ATK", "CHARGE", "BLOCK"}, 100, BlockStateID},
      {{"ULTIMATE", "CHARGE"}, 100, ChargeEnergyStateID},
      {{"ULTIMATE", "DASH"}, 49, DashStateID},
      {{"KI", "DASH"}, 100, DashStateID},
      {{"ATK", "KI"}, 10, NormalSkillStateID},
      {{"ATK", "KI"}, 9, IdleStateID},
      {{"ATK", "DASH"}, 4, IdleStateID},
      {{"ULTIMATE", "DASH"}, 50, UltimateSkillStateID},
  };
  Info().dashStateData.KiCost = 5;
  for (const auto& [buttons, ki, state] : cases) {
    Player().ChangeState(Player().idleState);
    Player().SetKI(ki);
    for (const auto button : buttons) Controls::Press(button);
    Frames();
    EXPECT_EQ(Player().stateID(), state) << buttons.front() << " and " << buttons.back() << " at " << ki;
    Frames();
  }
}

TEST_F(StateMachineTest, AFlyingFighterMustStopToBlock) {
  Pad(0, 1);
  Seconds(0.2);
  Hold("BLOCK");
  EXPECT_EQ(Player().stateID(), MoveStateID);
  Pad(0, 0);
  // BLOCK is still held, so it acts once the fighter has come to a stop.
  Frames(2);
  EXPECT_EQ(Player().stateID(), BlockStateID);
}

TEST_F(StateMachineTest, AStrayFighterIsPutBackInTheArena) {
  Player().SetPosition({Arena().left - 50, Arena().ground});
  Frames();
  EXPECT_EQ(Player().Position(), Vec2(Arena().left + 5, Arena().ground + 35));
}

TEST_F(StateMachineTest, APausedFighterTakesNoInput) {
  Player().OnPause();
  Press("ATK");
  EXPECT_EQ(Player().stateID(), IdleStateID);
}

TEST_F(StateMachineTest, QueuedStatesReplaceAllChangesButHitReactions) {
  Player().SwitchToMultipleState(std::array{Player().dashState, Player().moveState});
  EXPECT_EQ(Player().stateID(), DashStateID);
  // A hit reaction goes ahead without using up the queue. The next change asks for idle and gets
  // the queued move; with the queue empty, idle is granted.
  Strike(Player(), 1);
  EXPECT_EQ(Player().stateID(), HitNormalStateID);
  Player().ChangeState(Player().idleState);
  EXPECT_EQ(Player().stateID(), MoveStateID);
  Player().ChangeState(Player().idleState);
  EXPECT_EQ(Player().stateID(), IdleStateID);
}

TEST_F(StateMachineTest, ADashFollowsThePadOrElseTheOpponentAndIsFree) {
  const DashStateData& dash = Info().dashStateData;
  const bool& trail = Player().ghostEffect->SkeletonObject->ghostingEnabled;
  const std::pair<Vec2, Vec2> cases[]{{{0, 0}, {1, 0}}, {{0, 1}, {0, 1}}};
  for (const auto& [pad, direction] : cases) {
    PlaceApart(300);
    const Vec2 start = Player().Position();
    Pad(pad.x, pad.y);
    Press("DASH");
    EXPECT_TRUE(trail);
    EXPECT_NEAR(TimeInState(Player()), dash.endTime, 1.5 * kFrame);
    const Vec2 expected = start + direction * dash.speed * dash.endTime;
    EXPECT_LT(Distance(Player().Position(), expected), 1.5 * dash.speed * kFrame);
    EXPECT_FALSE(trail);
  }
  EXPECT_EQ(Player().KI(), 50);
}

TEST_F(StateMachineTest, ADashGetsClearOfAnOverlappingOpponent) {
  // At 4 apart the bodies overlap, so an opponent who blocked the way would hold the dash where it
  // began.
  PlaceApart(4);
  Pad(-1, 0);
  Press("DASH");
  TimeInState(Player());
  EXPECT_LT(Player().Position().x, -100);
}

TEST_F(StateMachineTest, TheChargeStanceLeadsToMovesThatEnd) {
  const auto timeOf = [this](std::string_view button, StateID state) {
    Hold("CHARGE");
    Press(button);
    EXPECT_EQ(Player().stateID(), state);
    return TimeInState(Player());
  };
  EXPECT_NEAR(timeOf("ATK", SuperSkillStateID), Info().superMoveData.endMoveTime, 1.5 * kFrame);
  EXPECT_NEAR(timeOf("ATK", SuperSkillStateID), Info().superMoveData.endMoveTime, 1.5 * kFrame);
  EXPECT_NEAR(timeOf("BLOCK", CounterStateID), Info().counterStateData.endTime, 1.5 * kFrame);
  EXPECT_NEAR(timeOf("BLOCK", CounterStateID), kFrame, 0.001) << "only the first counter lasts";
  // Neither the charge stance nor the moves it leads to change the energy.
  EXPECT_EQ(Player().KI(), 50);
}

TEST_F(StateMachineTest, ABlastIsPaidForEvenWithNoneLeftToFire) {
  PlaceApart(400);
  // With 400 to cross, the first blast still holds the one slot when KI is pressed again: the
  // second shot costs 10 and is counted, but one blast arrives.
  Player().pool->normalSKLProjectiles.resize(1);
  for (const float ki : {40.F, 30.F}) {
    Press("KI");
    ASSERT_TRUE(Reaches(Player(), IdleStateID));
    EXPECT_EQ(Player().KI(), ki);
  }
  Seconds(2);
  EXPECT_EQ(BlastsInFlight(), 0);
  EXPECT_EQ(Battle().Battle_Shot_skill, 2);
  EXPECT_EQ(Battle().Battle_Enemy_shot_skill, 1);
}

TEST_F(StateMachineTest, NoUltimateAgainstAnOpponentWhoReelsOrCasts) {
  const CharacterUltimateSkillState& ultimate = *Player().ultimateSkillState;
  // Shows first that the ultimate is open to the player, so the refusals below come from the
  // opponent's state.
  EXPECT_TRUE(ultimate.CanEnterState());
  for (const HitType type : {HitType::Normal, HitType::Hard}) {
    Strike(Npc(), Hit(type));
    EXPECT_FALSE(ultimate.CanEnterState());
  }
  Npc().ChangeState(Npc().ultimateSkillState);
  EXPECT_FALSE(ultimate.CanEnterState());
}

TEST_F(StateMachineTest, AnUltimateCountsOnceAndHeedsOnlyItsOwnEnd) {
  Press("ULTIMATE");
  EXPECT_EQ(Player().KI(), 0);
  for (const auto index : {ULTIMATE_MOVE_0, ULTIMATE_MOVE_1}) Strike(Npc(), *Player().GetHitData(index));
  EXPECT_EQ(Battle().Battle_Enemy_Ulti_skill, 1);

  // Flipping the lowest bit gives an id that cannot be the ultimate's own, such as 7 for 6;
  // flipping it again restores it.
  SuperSkillReloadParam end(Player().ultimateSkillState->SkillId() ^ 1, true, false, false);
  Player().currentState->ReloadState(&end);
  EXPECT_EQ(Player().stateID(), UltimateSkillStateID);
  end.skillId ^= 1;
  Player().currentState->ReloadState(&end);
  EXPECT_EQ(Player().stateID(), IdleStateID);
}

}  // namespace
}  // namespace zen
