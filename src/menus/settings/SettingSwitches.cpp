/*
 * Flips the sound, music and vibration settings and shows their state. Each switch is a pair of
 * buttons, one for on and one for off, of which one is visible at a time. A press stores the
 * opposite value in GameData, applies it, plays the click and then redraws the pair from the
 * stored value.
 */
#include "menus/settings/SettingSwitches.h"

#include "audio/AudioHandle.h"
#include "audio/AudioManager.h"
#include "audio/BGMusic.h"
#include "data/GameData.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"

namespace zen {
namespace {

/// After the change, so that switching the sound on is heard and switching it off isn't.
void Click() { AudioManager::I()->PlaySound(MenuSoundIndex::CLICK); }

}  // namespace

ZEN_REGISTER(SettingSwitches);

void SettingSwitches::Describe(Fields& fields) {
  fields("SoundButton", SoundButton)("MusicButton", MusicButton);
  fields("VibrationButton", VibrationButton);
}

void SettingSwitches::Awake() {
  // Both faces share one handler, which flips whatever is stored, so it needn't know which face
  // was pressed.
  for (const auto& face : SoundButton) face->onClick.Subscribe(this, &SettingSwitches::ChangeSound);
  for (const auto& face : MusicButton) face->onClick.Subscribe(this, &SettingSwitches::ChangeMusic);
  for (const auto& face : VibrationButton) face->onClick.Subscribe(this, &SettingSwitches::ChangeVibration);
}

// Reads the settings again whenever the switches appear, as they may have been changed elsewhere
// in the meantime.
void SettingSwitches::OnEnable() {
  UpdateSoundUI();
  UpdateMusicUI();
  UpdateVibrationUI();
}

void SettingSwitches::ChangeSound() {
  GameData::I()->SetSoundStatus(!GameData::I()->GetSoundStatus());
  // The new status is stored before the handles are told to update, so they don't act on the old
  // one.
  for (AudioHandle* fighterSounds : World::Current().FindAll<AudioHandle>()) fighterSounds->UpdateSound();
  Click();
  UpdateSoundUI();
}

void SettingSwitches::ChangeMusic() {
  const bool on = !GameData::I()->GetMusicStatus();
  GameData::I()->SetMusicStatus(on);
  // There may be no music player at the moment. The stored setting changes all the same.
  if (const auto& music = BGMusic::I()) music->UpdateMusic(on);
  Click();
  UpdateMusicUI();
}

void SettingSwitches::ChangeVibration() {
  const bool on = !GameData::I()->GetVibrationStatus();
  GameData::I()->SetVibrationStatus(on);
  // Gives a sample of the vibration when it is switched on; switching it off stays still.
  if (on) Device::Current().LightImpact();
  Click();
  UpdateVibrationUI();
}

void SettingSwitches::ShowFace(const Faces& faces, bool on) {
  faces[0]->SetActive(on);
  faces[1]->SetActive(!on);
}

void SettingSwitches::UpdateSoundUI() const { ShowFace(SoundButton, GameData::I()->GetSoundStatus()); }

void SettingSwitches::UpdateMusicUI() const { ShowFace(MusicButton, GameData::I()->GetMusicStatus()); }

void SettingSwitches::UpdateVibrationUI() const {
  ShowFace(VibrationButton, GameData::I()->GetVibrationStatus());
}

}  // namespace zen
