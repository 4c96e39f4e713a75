/*
 * Checks the health that fighters start with and the health that a hit takes. Starting values are
 * settled as the fight begins, so HP and KI boosters come before StartDuel. A POWER booster and
 * the saved story progress still change the next Strike in mid-fight.
 */
#include "data/GameData.h"
#include "data/config/ConfigStoryMode.h"
#include "fight/FighterTest.h"
#include "menus/story/StoryModeMenuNew.h"
#include "platform/device/HeadlessDevice.h"

namespace zen {
namespace {

using DamageTest = FighterTest;

void UseBooster(BoosterType type) {
  GameData::I()->GainBooster(type, 1);
  GameData::I()->UseBooster(type);
}

TEST_F(DamageTest, LossesRoundHalfToEven) {
  StartDuel();
  Battle().GlobalDamageModifier = 0.5F;
  // 2.5 becomes 2 and 3.5 becomes 4, where rounding halves up would make the first one 3.
  EXPECT_EQ(Strike(Npc(), 5), 2);
  EXPECT_EQ(Strike(Npc(), 7), 4);
  EXPECT_EQ(Strike(Player(), 5), 2);
}

TEST_F(DamageTest, PowerRoundsBeforeTheEarlyStoryAddsHalf) {
  BootVeteran({{"StoryModeProgress", 1}});
  StartDuel("STORY");
  EXPECT_EQ(Strike(Npc(), 1), 1);
  // The added half is cut to a whole number: 1 gains 0, and 3 gains 1, not 1.5 rounded to 2.
  EXPECT_EQ(Strike(Npc(), 3), 4);

  UseBooster(BoosterType::POWER);
  EXPECT_EQ(Strike(Npc(), 5), 9) << "6.5 rounds to 6, and then gains 3";
  EXPECT_EQ(Strike(Npc(), 7), 13) << "9.1 rounds to 9, and then gains 4";

  profile.SetStoryModeProgress(2);
  EXPECT_EQ(Strike(Npc(), 7), 9);
}

TEST_F(DamageTest, AStoryStageScalesItsOpponent) {
  BootVeteran({{"MatchCount", 0}});
  StartDuel("STORY");
  const StoryModeMission& stage = *StoryModeMenuNew::CurrentMission;
  ASSERT_NE(stage.HPScale, 1);
  EXPECT_EQ(Npc().HP(), RoundToInt(1000 * stage.HPScale));
  EXPECT_EQ(Strike(Player(), 100), RoundToInt(100 * stage.DamageScale));
}

TEST_F(DamageTest, OnlyTheFirstMatchIsEased) {
  BootVeteran({{"MatchCount", 0}});
  StartDuel("TRAINING");
  EXPECT_EQ(Npc().maxHP(), 1000);
  StartDuel();
  // The training fight did not use up the easing, which leaves the opponent 300 of 1000 health and
  // the player a fifth of the damage.
  EXPECT_EQ(Npc().HP(), 300);
  EXPECT_EQ(Strike(Player(), 100), 20);
  StartDuel();
  EXPECT_EQ(Npc().HP(), 1000);
  EXPECT_EQ(Strike(Player(), 100), 100);
}

TEST_F(DamageTest, BoostersServeThePlayerOnly) {
  BootVeteran();
  Assets::Load<CharacterInfo>("CharacterInfo/Roza")->maxHP = 1001;
  for (const BoosterType type : {BoosterType::HP, BoosterType::KI, BoosterType::POWER}) UseBooster(type);
  StartDuel();
  // 1001 times 1.5 is 1501.5, so the odd health shows that the result is rounded and not cut.
  EXPECT_EQ(Player().HP(), 1502);
  EXPECT_EQ(Player().KI(), 100);
  EXPECT_EQ(Npc().HP(), 1000);
  EXPECT_EQ(Npc().KI(), 50);
  EXPECT_EQ(Strike(Player(), 10), 10);
  EXPECT_EQ(Strike(Npc(), 10), 13);
}

TEST_F(DamageTest, TrainingRefillsInsteadOfKnockingOut) {
  StartFight("TRAINING");
  for (BaseCharacter* fighter : {&Player(), &Npc()}) {
    float bar = 0;
    // The recorder refers to bar, which dies with this round of the loop, so the HUD's own
    // callback must be put back before then.
    const auto hud = std::exchange(fighter->BattleInfo()->UpdateHP, [&bar](float shown) { bar = shown; });
    Strike(*fighter, 250);
    EXPECT_EQ(bar, 0.75F);
    Strike(*fighter, 750);
    EXPECT_EQ(bar, 1);
    EXPECT_FALSE(fighter->isDead());
    fighter->BattleInfo()->UpdateHP = hud;
  }
}

TEST_F(DamageTest, ThePlayerCannotLoseTheTutorialBattle) {
  StartDuel();
  BattleManager::IsTutorialBattle = true;
  Strike(Player(), 5000);
  EXPECT_EQ(Player().HP(), 1000);
  Strike(Npc(), 5000);
  EXPECT_TRUE(Npc().isDead());
}

TEST_F(DamageTest, OnlyThePlayersDirectedHitsVibrate) {
  StartFight();
  const int& impacts = dynamic_cast<HeadlessDevice&>(Device::Current()).impacts;
  const int before = impacts;
  profile.SetVibrationStatus(true);
  HitData hit = Hit(HitType::Normal);
  Strike(Player(), hit);
  EXPECT_EQ(impacts, before + 1);

  // Three strikes that must not vibrate: on the opponent, with vibration switched off, and without
  // a direction. One check covers them together.
  Strike(Npc(), hit);
  profile.SetVibrationStatus(false);
  Strike(Player(), hit);
  profile.SetVibrationStatus(true);
  hit.hitDirection = HitDirection::None;
  Strike(Player(), hit);
  EXPECT_EQ(impacts, before + 1);
}

}  // namespace
}  // namespace zen
