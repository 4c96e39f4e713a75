/*
 * Freezes the fight while the popup is up and offers two ways out of it. Init stops the clock and
 * the music. Resume sets the clock running, pops the popup and hands control back to the fight,
 * while Exit goes on to GiveUp, which books a defeat and leaves the battle. The music is let go in
 * OnDisable rather than in a button's handler, so it doesn't depend on which button was used.
 */
#include "battle/results/PausePopup.h"

#include "audio/BGMusic.h"
#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "engine/ui/Button.h"
#include "fight/BattleManager.h"
#include "fight/camera/BattleCamera.h"
#include "fight/camera/ScreenEffectCollection.h"
#include "framework/popups/MessagePopup.h"
#include "framework/ui/CanvasManager.h"
#include "menus/MenuActions.h"
#include "services/ads/GameAds.h"
#include "services/analytics/GameTracking.h"

namespace zen {

ZEN_REGISTER(PausePopup);

void PausePopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("ButtonResume", ButtonResume)("ButtonExit", ButtonExit)("ButtonHelp", ButtonHelp);
}

void PausePopup::Awake() {
  ButtonResume->onClick.Subscribe(this, &PausePopup::Resume);
  ButtonExit->onClick.Subscribe(this, &PausePopup::Exit);
  BindButton(*ButtonHelp, MenuSoundIndex::CLICK, [] { CanvasManager::Open(GlobalInfo::UIPopupControl); });
}

void PausePopup::Init(const InitParams& /*params*/) {
  Time::SetScale(0);
  if (const auto& music = BGMusic::I()) music->PauseMusic(true);
}

void PausePopup::OnDisable() {
  if (const auto& music = BGMusic::I()) music->PauseMusic(false);
}

// Fighting on is the choice that costs nothing, since giving up books a defeat.
void PausePopup::HandleSafeChoice() { ButtonResume->Click(); }

void PausePopup::Resume() {
  // A click that lands once the exit has begun must not restart the clock of a fight already given
  // up.
  if (IsLeaving()) return;
  AudioManager::I()->PlaySound(MenuSoundIndex::BACK);
  Time::SetScale(1);
  Pop();
  BattleManager::I()->OnResume();
}

void PausePopup::Exit() {
  if (IsLeaving()) return;
  AudioManager::I()->PlaySound(MenuSoundIndex::CLICK);
  if (const auto& music = BGMusic::I()) music->PlayMenuMusic();
  BattleCamera::I()->DeactiveFx();
  ScreenEffectCollection::I()->ResetScale();
  // Only a tournament asks first, and not in the first match. GiveUp is static, so the question
  // can hold it without holding this popup.
  if (IsFirstMatch() || GameData::I()->CurrentGameMode() != GameMode::TOURNAMENT) return GiveUp();
  MessagePopup::Ask("Quit Tournament", "You will lose if you quit now. Are you sure?", nullptr, GiveUp);
}

void PausePopup::GiveUp() {
  // Checked again because time may pass between the question and its answer.
  if (IsLeaving()) return;
  // SettleDefeat runs while the argument is being built, so the defeat is booked before Leave
  // starts. Its result is the menu to go to.
  Leave({.menu = SettleDefeat("quit"),
         .report = GameTracking::TrackExitMode,
         .interstitial = GameAds::INTERSTITIAL_LOCATION_EXIT});
}

}  // namespace zen
