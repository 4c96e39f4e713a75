#include "battle/results/BattleExitPopup.h"

#include "battle/effects/ParticleAttractor.h"
#include "boot/GameManager.h"
#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/TournamentManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/CanvasManager.h"
#include "menus/story/StoryModeMenuNew.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameTracking.h"

namespace zen {
namespace {

/// The versus page put them out.
void RestoreMenuParticles() {
  Object& canvas = CanvasManager::UICanvas()->Self();
  for (const auto* effect : canvas.GetAllInChildren<particleAttractorLinear>(Search::All))
    effect->SetActive(true);
}

void ReturnToMenus() {
  World& world = World::Current();
  world.SetActiveScene(*Ref(world.FindScene(GlobalInfo::MainSceneName)));
  CanvasManager::PopAllLayer(eUILayer::Popup);
  CanvasManager::PopAllLayer(eUILayer::Menu);
  CanvasManager::SetRenderCamera(GameManager::I()->UICamera);
  RestoreMenuParticles();
  GameManager::I()->UpdateAdThread();
  // Before the next menu opens, which may show the boosters.
  GameData::I()->ResetCurrentBooster();
}

}  // namespace

void BattleExitPopup::Leave(Departure departure) {
  if (std::exchange(sIsUnloadScene, true)) return;
  // The routine closes the screen that started it, so it needs a host that stays.
  GameManager::I()->StartRoutine(CRUnloadBattleScene(std::move(departure)));
}

Routine BattleExitPopup::CRUnloadBattleScene(Departure departure) {
  if (departure.delay > 0) co_await Wait(departure.delay);
  RunIfSet(departure.report);
  if (!departure.interstitial.empty() && GameManager::CanShowInterstitial()) {
    AdsManager::I()->ShowInterstitial(nullptr, departure.interstitial);
  }
  Time::SetTargetFrameRate(GlobalInfo::MaxFPS_Menu);
  Time::SetScale(1);

  const SceneOperation unloading = World::Current().UnloadScene(GlobalInfo::BattleSceneName);
  while (!unloading.IsDone()) co_await NextFrame();

  ReturnToMenus();
  CanvasManager::Push(departure.menu);
  sIsUnloadScene = false;
  RunIfSet(departure.onArrived);
}

bool BattleExitPopup::IsFirstMatch() { return GameData::I()->GetMatchCount() == 1; }

std::string BattleExitPopup::SettleDefeat(const std::string& result) {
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
  if (stage && GameData::I()->GetStoryMissionPlayTime(stage->MissionID) == 1) {
    GameTracking::TrackStoryModeLevelFirstPlayResult(stage->MissionID, result);
  }
}

}  // namespace zen
