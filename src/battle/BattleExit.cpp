#include "battle/BattleExit.h"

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
  // However short, until a later frame: the screen that asked may still be opening or closing.
  co_await Wait(departure.delay);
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
  // Before the next menu opens, which may show the boosters.
  if (departure.fought) GameData::I()->ResetCurrentBooster();

  if (!CanvasManager::IsSpecificUIShown(departure.menu)) CanvasManager::Push(departure.menu);
  sLeaving = false;
  RunIfSet(departure.onArrived);
}

}  // namespace zen
