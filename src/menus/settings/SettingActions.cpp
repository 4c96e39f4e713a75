#include "menus/settings/SettingActions.h"

#include "audio/AudioManager.h"
#include "audio/BGMusic.h"
#include "data/GameData.h"
#include "engine/device/Device.h"

namespace zen::SettingActions {
namespace {

/// After the switch, so that turning the sound off is silent and turning it on is heard.
void Click() { AudioManager::I()->PlaySound(MenuSoundIndex::CLICK); }

}  // namespace

void ToggleSound() {
  GameData::I()->SetSoundStatus(!GameData::I()->GetSoundStatus());
  Click();
}

void ToggleMusic() {
  const bool on = !GameData::I()->GetMusicStatus();
  GameData::I()->SetMusicStatus(on);
  if (BGMusic::IsInstanceValid()) BGMusic::I()->UpdateMusic(on);
  Click();
}

void ToggleVibration() {
  const bool on = !GameData::I()->GetVibrationStatus();
  GameData::I()->SetVibrationStatus(on);
  if (on) Device::Current().LightImpact();
  Click();
}

}  // namespace zen::SettingActions
