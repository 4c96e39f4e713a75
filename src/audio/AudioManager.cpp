/*
 * Plays menu sounds and music by index, each clip on a source of its own. Awake creates those
 * sources under this object, so it must run before anything is played or stopped. The settings are
 * read at each request to play, while stopping ignores them.
 */
#include "audio/AudioManager.h"

#include "data/GameData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace zen {
namespace {

// Names count from 0, as in sound_0 and sound_1.
template <class Clip>
void MakeSources(std::vector<Clip>& clips, std::string_view prefix, Object& parent) {
  for (std::size_t i = 0; i < clips.size(); ++i) {
    clips[i].SetSource(*Object::Create(fmt::format("{}{}", prefix, i), &parent)->Add<AudioSource>());
  }
}

}  // namespace

ZEN_REGISTER(AudioManager);

void SourcedClip::Describe(Fields& fields) { fields("clip", clip)("volume", volume)("pitch", pitch); }

// The clip is handed over only here, so changing it later takes another call.
void SourcedClip::SetSource(AudioSource& audioSource) {
  source = &audioSource;
  source->clip = clip;
}

// The pitch comes from the caller: PlayMusic passes the entry's own, PlaySound its argument.
void SourcedClip::Play(float atPitch, bool loop) const {
  source->SetVolume(volume);
  source->SetPitch(atPitch);
  source->SetLoop(loop);
  source->Play();
}

void SourcedClip::Stop() const { source->Stop(); }

void MenuSound::Describe(Fields& fields) { SourcedClip::Describe(fields("soundIndex", soundIndex)); }

void Music::Describe(Fields& fields) { SourcedClip::Describe(fields("musicIndex", musicIndex)); }

void AudioManager::Describe(Fields& fields) { fields("sounds", sounds)("musics", musics); }

void AudioManager::Awake() {
  MakeSources(sounds, "sound_", Self());
  MakeSources(musics, "music_", Self());
}

void AudioManager::PlaySound(MenuSoundIndex index, float pitch, bool loop) const {
  const auto sound = std::ranges::find(sounds, index, &MenuSound::soundIndex);
  if (sound != sounds.end() && GameData::I()->GetSoundStatus()) sound->Play(pitch, loop);
}

void AudioManager::StopAllSounds() const { std::ranges::for_each(sounds, &MenuSound::Stop); }

void AudioManager::PlayMusic(MusicIndex index) {
  const auto music = std::ranges::find(musics, index, &Music::musicIndex);
  if (music == musics.end() || !GameData::I()->GetMusicStatus()) return;
  music->Play(music->pitch, true);
  // Set only once the music was found and allowed, so a refused request leaves StopMusic aimed at
  // the one before.
  currentMusic = index;
}

void AudioManager::StopMusic() const {
  // None, the value at the start, finds nothing unless an entry has that index.
  const auto music = std::ranges::find(musics, currentMusic, &Music::musicIndex);
  if (music != musics.end()) music->Stop();
}

}  // namespace zen
