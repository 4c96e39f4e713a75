#pragma once

#include <span>

#include "audio/SoundIndex.h"
#include "engine/scene/Behaviour.h"

namespace zen {

class AudioSource;

/// One of a fighter's sounds, with the source that plays it.
class Sound {
 public:
  explicit Sound(const SoundData& data) : soundData(data) {}

  void SetSource(AudioSource& audioSource);
  void SetSoundData(const SoundData& data);
  /// From the start and at full volume, also in the middle of a fade.
  void Play() const;
  void Stop() const;
  void StopSmooth() const;
  void Pause() const;
  void Resume() const;

  SoundData soundData;
  Ref<AudioSource> source;
};

/// A fighter's own sound player. While the sound setting is off, all that it is asked is ignored.
class AudioHandle final : public Behaviour {
 public:
  void OnDestroy() override;

  void InitAudio(std::span<const SoundData> datas);
  /// Swaps the sounds for those of another power level.
  void LoadAudio(std::span<const SoundData> datas);
  /// Reads the sound setting again.
  void UpdateSound();

  // Of several sounds in one slot, these take the first.
  void PlaySound(SoundIndex index) const { Apply(index, &Sound::Play); }
  void StopSound(SoundIndex index) const { Apply(index, &Sound::Stop); }
  void StopSoundSmooth(SoundIndex index) const { Apply(index, &Sound::StopSmooth); }
  // These take all the sounds, whatever the slot.
  void PauseSound(SoundIndex index = SoundIndex::None) const;
  void ResumeSound(SoundIndex index = SoundIndex::None) const;

  std::vector<Sound> sounds;
  bool isMute = false;

 private:
  void Apply(SoundIndex index, void (Sound::*action)() const) const;
};

}  // namespace zen
