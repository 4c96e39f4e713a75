/*
 * Plays one theme at a time on a single source. Each theme goes through Play, which applies the
 * music setting as a mute and starts the clip either way. Without a source, the playback calls do
 * nothing.
 */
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

// The mute must come after PlayMenuMusic, since Play sets it from the music setting.
void BGMusic::Start() {
  Self().MoveToScene(World::Current().PersistentScene());
  PlayMenuMusic();
  // The setting isn't known until the save file is loaded, which unmutes the music if it is on.
  if (!ConfigDataManager::I()->InitDone()) UpdateMusic(false);
}

// Play leaves the pitch alone, so one set during an earlier theme has to be undone here.
void BGMusic::PlayMenuMusic() const {
  SetPitch(1);
  Play(menuMusic);
}

void BGMusic::PauseMusic(bool pause) const {
  audioSource.IfSet([pause](AudioSource& source) { source.SetPaused(pause); });
}

void BGMusic::UpdateMusic(bool value) const {
  audioSource.IfSet([value](AudioSource& source) { source.SetMute(!value); });
}

void BGMusic::SetPitch(float pitch) const {
  audioSource.IfSet([pitch](AudioSource& source) { source.SetPitch(pitch); });
}

void BGMusic::Play(Maybe<const AudioClip*> theme) const {
  AudioSource* const source = audioSource.Get();
  if (!source) return;
  UpdateMusic(GameData::I()->GetMusicStatus());
  source->clip = theme;
  source->Play();
}

}  // namespace zen
