/*
 * Runs whole fights in several modes and checks the rules around them: damage that grows with
 * time, knock-outs, the revive, the line of survival opponents and the marks of a mirror match.
 * Tests change health, ki or positions directly and then let time pass, since the manager reacts
 * over the following frames. In survival the opponent is replaced by a new object, so a test holds
 * the beaten one in a Ref and compares it with Npc().
 */
#include <set>

#include "battle/hud/BattleMenu.h"
#include "battle/hud/CharacterIndicator.h"
#include "boot/GameManager.h"
#include "engine/ui/CanvasQuery.h"
#include "fight/MapInfo.h"
#include "fight/PoolingList.h"
#include "fight/camera/BattleCamera.h"
#include "framework/popups/MessagePopup.h"
#include "framework/ui/CanvasManager.h"
#include "support/FightTest.h"

namespace zen {
namespace {

class BattleManagerTest : public FightTest {
 protected:
  /// Knocks the opponent out and waits for the next.
  void BeatOpponent() {
    const Ref<BaseCharacter> beaten = &Npc();
    beaten->SetHP(0);
    ASSERT_TRUE(Eventually([&] { return &Npc() != beaten; }, 1.1));
    // The newcomer is another object, so freezing the one before it has no effect on this one.
    FreezeNpc();
  }
  static int Indicators() { return static_cast<int>(World::Current().FindAll<CharacterIndicator>().size()); }
};

TEST_F(BattleManagerTest, DamageGrowsEvery35SecondsWithoutAPopup) {
  StartFight("VERSUS");
  FreezeNpc();
  // The fight may have run for a while already, so only the rest is waited for. This stops a tenth
  // of a second before the step.
  Seconds(34.9 - Battle().FightTime());
  MessagePopup::Show("Title", "Text");
  // Five seconds under a popup would take the count well past 35 if it kept running.
  Seconds(5);
  EXPECT_EQ(Battle().GlobalDamageModifier, 1);
  EXPECT_NEAR(Battle().FightTime(), 34.9, 0.05);

  CanvasManager::PopAllLayer(eUILayer::Popup);
  Seconds(0.2);
  EXPECT_EQ(Battle().GlobalDamageModifier, 2);
  EXPECT_THAT(Play("state").ToJson(), testing::HasSubstr("DAMAGE UP!"));
  Seconds(3.3);
  EXPECT_THAT(Play("state").ToJson(), testing::Not(testing::HasSubstr("DAMAGE UP!")));
  // 34.9 + 0.2 + 3.3 + 32 = 70.4, just past the second step at 70.
  Seconds(32);
  EXPECT_EQ(Battle().GlobalDamageModifier, 3);
}

TEST_F(BattleManagerTest, NothingOfTheDamageChangesOnceTheFightIsOver) {
  // A knock-out a second before the damage grows, and half a second after, while its news is up.
  for (const double sinceStep : {-1.0, 0.5}) {
    StartFight("VERSUS");
    FreezeNpc();
    Seconds(35 + sinceStep - Battle().FightTime());
    const float multiplier = Battle().GlobalDamageModifier;
    std::vector<const Object*> thunder;
    BattleMenu::I()->Self().Visit([&thunder](Object& object) {
      if (object.name == "Thunder") thunder.push_back(&object);
    });
    // Without this, a renamed object would leave the loop below with nothing to check.
    ASSERT_EQ(thunder.size(), 2U);
    const bool thundering = thunder[0]->IsActiveInHierarchy();
    Npc().SetHP(0);
    ASSERT_TRUE(Battle().IsFightOver());
    // Through the K.O. and into YOU WIN, before the win screen stops every count.
    for (const double end = Time::Now() + 3; Time::Now() < end;) {
      // A popup stops the count by itself, and the checks would then pass for the wrong reason.
      ASSERT_FALSE(CanvasManager::IsPopupShown());
      Frames();
      ASSERT_EQ(Battle().GlobalDamageModifier, multiplier) << sinceStep;
      ASSERT_EQ(std::ranges::count(CanvasQuery::Texts(), "DAMAGE UP!"), 0) << sinceStep;
      for (const Object* bar : thunder) ASSERT_EQ(bar->IsActiveInHierarchy(), thundering) << sinceStep;
    }
  }
}

TEST_F(BattleManagerTest, DamageNeverGrowsInTrainingOrBeforeTheTutorialIsDone) {
  StartFight("TRAINING");
  Seconds(36);
  EXPECT_EQ(Battle().GlobalDamageModifier, 1);

  // Changed before the fight starts, so the whole of it runs with the tutorial undone.
  profile.SetDoneFightTutorial(false);
  StartFight("VERSUS");
  FreezeNpc();
  Seconds(36);
  EXPECT_EQ(Battle().GlobalDamageModifier, 1);
}

TEST_F(BattleManagerTest, ReviveWorksOnceAndReopensTheFight) {
  StartFight("VERSUS");
  Player().SetHP(0);
  EXPECT_TRUE(Battle().IsFightOver());
  EXPECT_EQ(Time::TargetFrameRate(), 30);
  Npc().SetHP(0);
  EXPECT_EQ(Battle().GetDefeatNumber(), 0) << "a knock-out after the end counted";
  // Health is given back so that the opponent can be knocked out again after the revive, when it
  // has to count.
  Npc().SetHP(100);

  Seconds(1);
  Battle().Reborn();
  EXPECT_EQ(Player().HP(), Player().maxHP() / 2);
  EXPECT_FALSE(Battle().CanReborn());
  EXPECT_EQ(Time::TargetFrameRate(), 45);
  // An odd value that a second revive would overwrite with half the maximum.
  Player().SetHP(7);
  Battle().Reborn();
  EXPECT_EQ(Player().HP(), 7);

  Npc().SetHP(0);
  EXPECT_EQ(Battle().GetDefeatNumber(), 1);
}

TEST_F(BattleManagerTest, SurvivalBringsThreeDifferentOpponentsAndLeavesNothingOfTheBeaten) {
  StartFight("SURVIVAL");
  Player().SetKI(12);
  // Holding 1 and 16 from the start, the set turns down a newcomer with either id as well as one
  // met before.
  std::set<int> seen{1, 16};
  const Ref<BaseCharacter> first = &Npc();
  // A projectile from the first opponent's pool, which must disappear together with its owner.
  const Ref<Object> firstBlast = Npc().pool->normalSKLProjectiles.at(0);

  for (int beaten = 1; beaten <= 2; ++beaten) {
    BeatOpponent();
    EXPECT_TRUE(seen.insert(Npc().CharacterId()).second);
    EXPECT_EQ(Battle().GetDefeatNumber(), beaten);
    // The player's ki is carried over unchanged, while each newcomer starts with half of its own.
    EXPECT_EQ(Player().KI(), 12);
    EXPECT_EQ(Npc().KI(), Npc().maxKI() / 2);
    Seconds(3.1);
  }
  EXPECT_FALSE(first);
  EXPECT_FALSE(firstBlast);

  // The third knock-out ends the run, and no newcomer is waited for.
  Npc().SetHP(0);
  EXPECT_TRUE(Battle().IsFightOver());
  EXPECT_EQ(Battle().GetDefeatNumber(), 3);
}

TEST_F(BattleManagerTest, KiBoosterRefillsForEachSurvivalOpponentWhoEntersInsideTheWalls) {
  BootVeteran();
  // The booster is gained and used before the fight, which then opens with full ki.
  profile.GainBooster(BoosterType::KI, 1);
  profile.UseBooster(BoosterType::KI);
  StartFight("SURVIVAL");
  EXPECT_EQ(Player().KI(), Player().maxKI());

  // Emptied, so that full ki later can only come from the refill.
  Player().SetKI(0);
  Player().SetPosition({20, kStanding});
  Npc().SetPosition({250, kStanding});
  FreezeNpc();
  Seconds(2);
  // The camera is on the opponent alone, out at 250, and the newcomer must still come in to the
  // left of the wall.
  BattleCamera::I()->ShowOnlyP2();
  BeatOpponent();
  EXPECT_EQ(Player().KI(), Player().maxKI());
  EXPECT_THAT(Npc().Position().x, testing::AllOf(testing::Gt(200), testing::Lt(Battle().currentMap->right)));
}

TEST_F(BattleManagerTest, ASurvivalRunLostBeforeTheNextOpponentBringsNoneUntilARevive) {
  BootVeteran();
  profile.GainBooster(BoosterType::KI, 1);
  profile.UseBooster(BoosterType::KI);
  StartFight("SURVIVAL");
  FreezeNpc();
  const Ref<BaseCharacter> beaten = &Npc();
  beaten->SetHP(0);
  // The next opponent would enter within about a second, so the player falls while that is still
  // pending.
  Seconds(0.5);
  // A refill would show against this low value. It must wait for the newcomer, who comes only
  // after the revive.
  Player().SetKI(3);
  Player().SetHP(0);
  ASSERT_TRUE(Battle().IsFightOver());

  // Far longer than a newcomer takes in a running fight, so one that was merely late would be
  // noticed.
  Seconds(4);
  EXPECT_EQ(&Npc(), beaten) << "a newcomer stepped into the ended fight";
  EXPECT_EQ(GameManager::I()->P2FighterID, std::vector{16}) << "the HUD shows another opponent";
  EXPECT_EQ(Player().KI(), 3);
  EXPECT_EQ(Battle().GetDefeatNumber(), 1);

  Battle().Reborn();
  // The revived player's ready sequence is its own: the newcomer enters once it can act, across from it.
  ASSERT_TRUE(Eventually([&] { return &Npc() != beaten; }, 6));
  EXPECT_EQ(Player().stateID(), StateID::IdleStateID) << "the newcomer came in before the player could act";
  EXPECT_GT(std::abs(Npc().Position().x - Player().Position().x), 80) << "the newcomer stands on the player";
  EXPECT_FALSE(Npc().isDead());
  EXPECT_NE(GameManager::I()->P2FighterID, std::vector{16});
  EXPECT_EQ(Player().KI(), Player().maxKI());
  Seconds(3.1);
  EXPECT_FALSE(beaten);
  EXPECT_TRUE(Eventually([] { return Npc().stateID() == StateID::IdleStateID; }, 5));
}

TEST_F(BattleManagerTest, OnlyAMirrorMatchMarksTheFighters) {
  StartFight("TRAINING", 1, 16);
  EXPECT_EQ(Indicators(), 0);
  // The same id on both sides makes it a mirror match, and each fighter gets a mark.
  StartFight("TRAINING", 3, 3);
  EXPECT_EQ(Indicators(), 2);
  Npc().SetPosition({100, 90});
  Frames(2);
  const Vec2 marker = World::Current().FindByName("P2Indicator")->Position();
  EXPECT_NEAR(marker.x, 100, 15);
  // The fighter is at 90, so the mark must hang more than 20 above it.
  EXPECT_GT(marker.y, 110);
}

}  // namespace
}  // namespace zen
