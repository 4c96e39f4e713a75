#include "audio/BGMusic.h"

#include "data/GameData.h"
#include "data/config/ConfigDataManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace zen {

ZEN_REGISTER(BGMusic);

void BGMusic::Describe(Fields& fields) {
  fields("audioSource", audioSource)("menuMusic", menuMusic)("characterSelectMusic", characterSelectMusic);
  fields("battleMusic", battleMusic);
}

void BGMusic::Start() {
  Self().MoveToScene(World::Current().PersistentScene());
  PlayMenuMusic();
  // The setting isn't known until the save file is loaded, which unmutes the music if it is on.
  if (!ConfigDataManager::I()->InitDone()) UpdateMusic(false);
}

void BGMusic::PlayMenuMusic() const {
  SetPitch(1);
  Play(menuMusic);
}

void BGMusic::PauseMusic(bool pause) const {
  if (audioSource) audioSource->SetPaused(pause);
}

void BGMusic::UpdateMusic(bool value) const {
  if (audioSource) audioSource->SetMute(!value);
}

void BGMusic::SetPitch(float pitch) const {
  if (audioSource) audioSource->SetPitch(pitch);
}

void BGMusic::Play(const AudioClip* theme) const {
  if (!audioSource) return;
  UpdateMusic(GameData::I()->GetMusicStatus());
  audioSource->clip = theme;
  audioSource->Play();
}

}  // namespace zen
