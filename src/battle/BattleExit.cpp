#include "battle/BattleExit.h"

#include "battle/PreBattleMenu.h"
#include "battle/effects/ParticleAttractor.h"
#include "boot/GameManager.h"
#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/CanvasManager.h"
#include "services/ads/AdsManager.h"

namespace zen {
namespace {

/// The versus page put them out.
void RestoreMenuParticles() {
  Object& canvas = CanvasManager::UICanvas()->Self();
  for (const auto* effect : canvas.GetAllInChildren<particleAttractorLinear>(Search::All))
    effect->SetActive(true);
}

}  // namespace

void BattleExit::Leave(Departure departure) {
  if (std::exchange(sLeaving, true)) return;
  // The routine closes the screen that started it, so it needs a host that stays.
  GameManager::I()->StartRoutine(CRLeave(std::move(departure)));
}

Routine BattleExit::CRLeave(Departure departure) {
  // However the routine ends, failed or stopped, the next way out is open.
  struct Open {
    ~Open() { sLeaving = false; }
  } const open;
  // However short, until a later frame: the screen that asked may still be opening or closing.
  co_await Wait(departure.delay);
  // Before anything closes: a way back that can't be built, which was logged, would leave nothing on screen.
  const bool fightsOn = departure.menu == GlobalInfo::UIMenuPreBattle;
  if (!fightsOn && !CanvasManager::GetMenu(departure.menu, /*autoCreated=*/true)) {
    CanvasManager::ShowDamageNotice();
    departure.menu = GlobalInfo::UIMenuMain;
  }
  RunIfSet(departure.report);
  if (!departure.interstitial.empty() && GameManager::CanShowInterstitial()) {
    AdsManager::I()->ShowInterstitial(nullptr, departure.interstitial);
  }
  Time::SetTargetFrameRate(GlobalInfo::MaxFPS_Menu);
  Time::SetScale(1);

  // First, since the versus page's own routine waits on the battle.
  CanvasManager::PopAllLayer(eUILayer::AlwaysOnTop);
  World& world = World::Current();
  const bool battleLoaded = world.FindScene(GlobalInfo::BattleSceneName) != nullptr;
  if (battleLoaded) {
    const SceneOperation unloading = world.UnloadScene(GlobalInfo::BattleSceneName);
    while (!unloading.IsDone()) co_await NextFrame();
  }
  world.SetActiveScene(*Ref(world.FindScene(GlobalInfo::MainSceneName)));
  // The battle's screens. A fight given up before its battle loaded leaves the menus beneath it as they are.
  if (battleLoaded) {
    CanvasManager::PopAllLayer(eUILayer::Popup);
    CanvasManager::PopAllLayer(eUILayer::Menu);
  }
  CanvasManager::SetRenderCamera(GameManager::I()->UICamera);
  RestoreMenuParticles();
  GameManager::I()->UpdateAdThread();
  // Before the next menu opens, which may show the boosters. Going straight on to another fight, as the
  // story's Next and Replay do, keeps them for it.
  if (departure.fought && !fightsOn) GameData::I()->ResetCurrentBooster();

  sLeaving = false;
  if (fightsOn) {
    PreBattleMenu::Open();
  } else {
    Arrive(departure.menu);
  }
  RunIfSet(departure.onArrived);
}

void BattleExit::Arrive(const std::string& menu) {
  if (CanvasManager::IsSpecificUIShown(menu) || CanvasManager::Push(menu)) return;
  // It failed as it started. The main menu is whole, or the game wouldn't have launched.
  CanvasManager::ShowDamageNotice();
  if (!CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuMain)) CanvasManager::Push(GlobalInfo::UIMenuMain);
}

}  // namespace zen
