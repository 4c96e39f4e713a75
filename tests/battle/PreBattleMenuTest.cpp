/*
 * Checks the screen shown before a fight: when black covers it, what it records about the fight,
 * how a random opponent is drawn and which reward it previews. The fight to show travels through
 * shared state, since Open writes the mode to the profile and the fighters to GameManager before
 * it opens the menu. Left alone, the screen closes by itself and the battle takes over, which
 * UntilClosed waits for.
 */
#include "battle/PreBattleMenu.h"
#include "boot/GameManager.h"
#include "data/GlobalInfo.h"
#include "data/config/ConfigStoryMode.h"
#include "engine/ui/CanvasQuery.h"
#include "framework/ui/CanvasManager.h"
#include "menus/story/StoryModeMenuNew.h"
#include "support/FightTest.h"

namespace zen {
namespace {

class PreBattleMenuTest : public FightTest {
 protected:
  static bool IsBlack() { return World::Current().FindByName("BlackScreen") != nullptr; }

  // An opponent of -1 asks for a random one, which has replaced the -1 in P2FighterID by the time
  // this returns.
  void Open(GameMode mode, int player, int opponent) {
    profile.SetCurrentGameMode(mode);
    GameManager::I()->P1FighterID = {player};
    GameManager::I()->P2FighterID = {opponent};
    PreBattleMenu::Open();
  }
  // A failed ASSERT leaves only this helper, so the calling test still runs on after it.
  void UntilClosed() {
    ASSERT_TRUE(Eventually([] { return !Driver::IsOpen("PreBattle"); }));
  }
};

TEST_F(PreBattleMenuTest, OnlyTheTutorialFightIsCoveredInBlack) {
  Play("until PreBattle");
  EXPECT_TRUE(IsBlack());
  UntilClosed();
  EXPECT_EQ(Player().CharacterId(), 1);
  EXPECT_EQ(Npc().CharacterId(), 16);
  EXPECT_THAT(profile.LastSelectFighter(), testing::ElementsAre(1));

  Open(GameMode::VERSUS, 3, 4);
  EXPECT_FALSE(IsBlack());
}

TEST_F(PreBattleMenuTest, BooksEachFightOnceAndReplacesTheLastBattle) {
  StartFight("TRAINING", 3, 16);
  EXPECT_EQ(profile.GetMatchCount(), 5);
  EXPECT_THAT(profile.LastSelectFighter(), testing::ElementsAre(3));
  // Held across the next fight to show that the old battle is really destroyed: the Ref must then
  // read as false.
  const Ref<BaseCharacter> lastOpponent = &Npc();

  const double opened = Time::Now();
  Open(GameMode::VERSUS, 12, -1);
  Play("until PreBattle");
  UntilClosed();
  EXPECT_GT(Time::Now() - opened, 1);
  EXPECT_FALSE(lastOpponent);
  // Fighter 12's battle adds exactly one to the 5 counted above.
  EXPECT_EQ(profile.GetMatchCount(), 6);
  EXPECT_THAT(Driver::Screens(), testing::ElementsAre("BattleMenu"));
  // Pausing makes the game write its save, which Stored then reads.
  Play("pause");
  EXPECT_EQ(Stored("dailytask")["FreeTryUsed"], 1) << "only the locked fighter costs a trial";
}

TEST_F(PreBattleMenuTest, ARandomOpponentIsNeverThePlayersFighter) {
  BootVeteran();
  // Repetition makes a rare clash show: a one in thirty chance of drawing fighter 3 would escape
  // 200 draws only about once in a thousand runs.
  for (int draw = 0; draw < 200; ++draw) {
    Open(GameMode::TRAINING, 3, -1);
    ASSERT_THAT(GameManager::I()->P2FighterID[0], testing::AllOf(testing::Gt(0), testing::Ne(3)));
    CanvasManager::Pop("PreBattle");
  }
}

TEST_F(PreBattleMenuTest, AnOwnedFighterRewardIsPreviewedAsItsStandIn) {
  BootVeteran();
  Play("until MainMenu");
  const auto& stages = GlobalInfo::I()->GetConfigStoryMode().Data;
  const auto stage = std::ranges::find_if(stages, [](const auto& s) { return s.Reward.IsFighter(); });
  ASSERT_NE(stage, stages.end());
  StoryModeMenuNew::SetNextMission(&*stage);
  const std::string standIn = std::to_string(stage->AlterReward.OriginAmount());

  Open(GameMode::STORY, 1, 16);
  Seconds(0.5);
  // MissionID counts from zero and the label from one, so mission 0 reads STAGE 1.
  EXPECT_THAT(CanvasQuery::Texts(), testing::Contains(fmt::format("STAGE {}", stage->MissionID + 1)));
  EXPECT_THAT(CanvasQuery::Texts(), testing::Not(testing::Contains(standIn)));
  CanvasManager::Pop("PreBattle");

  Play(fmt::format("reward CHARACTER {}", stage->Reward.OriginAmount()));
  // The battle that the first showing loaded is left first.
  Open(GameMode::STORY, 1, 16);
  Play("until PreBattle");
  EXPECT_THAT(CanvasQuery::Texts(), testing::Contains(standIn));
  // Both showings count as plays of the stage, including the first, which was popped early.
  EXPECT_EQ(profile.GetStoryMissionPlayTime(stage->MissionID), 2);
}

}  // namespace
}  // namespace zen
