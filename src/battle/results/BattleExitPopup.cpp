/*
 * Books a defeat according to the game mode and names the menu to open next.
 */
#include "battle/results/BattleExitPopup.h"

#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/TournamentManager.h"
#include "menus/story/StoryModeMenuNew.h"
#include "services/analytics/GameTracking.h"

namespace zen {

bool BattleExitPopup::IsFirstMatch() { return GameData::I()->GetMatchCount() == 1; }

std::string BattleExitPopup::SettleDefeat(const std::string& result) {
  // Tested ahead of the mode, so the first match leads to the main menu whatever mode it was
  // played in.
  if (IsFirstMatch()) {
    GameData::I()->SetCurrentGameMode(GameMode::STORY);
    return GlobalInfo::UIMenuMain;
  }
  switch (GameData::I()->CurrentGameMode()) {
    case GameMode::TOURNAMENT:
      TournamentManager::I()->OnMatchResult(false);
      return GlobalInfo::UIMenuTournament;
    case GameMode::STORY: TrackFirstAttempt(result); return GlobalInfo::UIMenuStoryMode;
    default: return GlobalInfo::UIMenuChooseFighter;
  }
}

void BattleExitPopup::TrackFirstAttempt(const std::string& result) {
  const StoryModeMission* const stage = StoryModeMenuNew::CurrentMission;
  // The stage may be null, and a play count of 1 means that the attempt just ended was the first.
  if (stage && GameData::I()->GetStoryMissionPlayTime(stage->MissionID) == 1) {
    GameTracking::TrackStoryModeLevelFirstPlayResult(stage->MissionID, result);
  }
}

}  // namespace zen
