/*
 * Casts the ultimates of single fighters from set positions and checks where rockets start, where
 * a carried opponent may go and what becomes of effects when a cast is cut short. CastFrom freezes
 * the opponent, places both fighters, gives them a second to settle and enters the ultimate state
 * with full KI. CutShort leaves that state from outside, and the tests then follow the effects
 * that are still about.
 */
#include "engine/render/LineRenderer.h"
#include "fight/MapInfo.h"
#include "fight/PoolingList.h"
#include "fight/states/CharacterSkillStates.h"
#include "skills/SkillTest.h"
#include "skills/addons/SpawnMultiBulletControl.h"

namespace zen {
namespace {

// Character ids for StartFight. Names without a number count on from the one before, so kDeruz is
// 13, kTarrovan 15 and kRirer 20.
enum Fighter { kZaze = 10, kGelvira = 12, kDeruz, kDudozi, kTarrovan, kDuzera = 17, kDuvid, kBee, kRirer };

class CloseRangeUltimatesTest : public SkillTest {
 protected:
  void CastFrom(Vec2 caster, Vec2 victim = {50, kStanding}) {
    FreezeNpc();
    Player().SetPosition(caster);
    Npc().SetPosition(victim);
    Seconds(1);
    Player().SetKI(Player().maxKI());
    Player().ChangeState(Player().ultimateSkillState);
  }
  void Cast() { CastFrom({-50, kStanding}); }
  static void CutShort() { Player().ChangeState(Player().idleState); }
};

TEST_F(CloseRangeUltimatesTest, RocketsLeaveThePodsInTurnFromWhereEachCastStarts) {
  StartFight("TRAINING", kZaze);
  // The second cast starts 200 further right, so spawn points kept from the first would not match
  // the pods.
  for (const float x : {-50.F, 150.F}) {
    CastFrom({x, kStanding});
    const auto& points = Player().pool->Ultimate()->Get<SpawnMultiBulletControl>()->spawnPoints;
    const Vec2 first = Player().rocketSpawnPoint1->Position();
    const Vec2 second = Player().rocketSpawnPoint2->Position();
    EXPECT_THAT(points, testing::ElementsAre(first, second, first, second, first, second));
    CutShort();
    Frames();
  }
}

TEST_F(CloseRangeUltimatesTest, ACarriedOpponentNeverLeavesTheArena) {
  for (const int id : {kGelvira, kDeruz, kDudozi, kTarrovan, kDuzera, kBee}) {
    StartFight("TRAINING", id);
    const MapInfo& arena = *MapInfo::Find();
    const Rect inside{{arena.left + 5, arena.ground + 15}, {arena.right - 5, arena.sky - 15}};
    // Into the corner of the floor, and into that of the sky.
    for (const auto& [from, to] : {std::pair(130.F, kStanding), std::pair(kStanding, 165.F)}) {
      // The victim starts 14 from the right wall and may come no closer than 5, which leaves a
      // carry only 9 to go. The first pass leads from a height of 130 down to the floor, the
      // second from the floor up to 165.
      CastFrom({arena.right - 110, from}, {arena.right - 14, to});
      // Looked at in each frame, because a victim that left the arena in mid-cast could be back by
      // its end.
      for (; IsCasting(); Frames()) ASSERT_TRUE(inside.Contains(Npc().Position())) << "fighter " << id;
      Seconds(1);
    }
  }
}

TEST_F(CloseRangeUltimatesTest, TheLanceLiftsTheOpponentAndLetsItGo) {
  StartFight("TRAINING", kBee);
  Cast();
  const auto offTip = [] { return Distance(Npc().Position(), Player().beeWeapon->Position()); };
  ASSERT_TRUE(Eventually([] { return Npc().Position().y > kStanding + 30; }, 3));
  Seconds(0.3);
  EXPECT_LT(offTip(), 5);
  // The cast must still be running, so that it is the lance that lets go and not the end of the
  // cast.
  EXPECT_TRUE(Eventually([&] { return offTip() > 50 && IsCasting(); }, 3));
}

TEST_F(CloseRangeUltimatesTest, TheShieldOfACastThatIsCutShortFinishesItsFlight) {
  StartFight("TRAINING", kDuvid);
  Cast();
  ASSERT_TRUE(Eventually([] { return Showing("Cog"); }, 4));
  // Kept by reference, since Showing gives null once the shield is hidden and its last position is
  // still needed.
  const Ref<Object> shield = Showing("Cog");
  CutShort();
  EXPECT_TRUE(Eventually([] { return Npc().stateID() == StateID::HitNormalStateID; }, 1));
  EXPECT_TRUE(Eventually([] { return Npc().stateID() == StateID::HitHardStateID; }, 2));
  ASSERT_TRUE(Eventually([&shield] { return !shield->IsActiveInHierarchy(); }, 2));
  // The shield vanishes back at its owner, so the flight includes the way home.
  EXPECT_NEAR(shield->Position().x, Player().Position().x, 15);
}

TEST_F(CloseRangeUltimatesTest, TheBladeOfACastThatIsCutShortLeavesNobodyStunned) {
  StartFight("TRAINING", kDudozi);
  Cast();
  ASSERT_TRUE(Eventually([] { return Showing("Blade"); }, 4));
  CutShort();
  Seconds(2);
  EXPECT_EQ(EnumName(Npc().stateID()), "IdleStateID");
}

TEST_F(CloseRangeUltimatesTest, TheShockSettlesOnEachSurvivalOpponentInItsCastersColour) {
  StartFight("SURVIVAL", kRirer);
  for (int round = 0; round < 2; ++round) {
    const Ref<BaseCharacter> victim = &Npc();
    Cast();
    ASSERT_TRUE(Eventually([] { return Showing("Shock"); }, 4));
    Frames(2);
    Object& shock = *Showing("Shock");
    // The second round has a new opponent, so a shock still tied to the first one's body would
    // fail here.
    EXPECT_EQ(shock.Parent(), victim->bodyTrans.Get());
    EXPECT_EQ(shock.GetInChildren<LineRenderer>()->startColor, Player().currentPowerData().kiColor);
    victim->SetHP(0);
    // The reference turns null when the beaten opponent is destroyed; only then can the next round
    // take hold of its successor.
    ASSERT_TRUE(Eventually([&victim] { return !victim; }, 20));
  }
}

}  // namespace
}  // namespace zen
