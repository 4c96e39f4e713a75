#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Behaviour.h"

namespace zen {

class AudioClip;

/// Plays one clip at a time, regardless of the time scale. When its object goes inactive a loop stops, and
/// any other sound rings out.
class AudioSource : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Update() override;
  void OnDisable() override;

  /// From the start.
  void Play();
  void Stop();
  void SetPaused(bool paused);
  /// Played, and since then neither stopped, paused nor heard to end.
  bool IsPlaying() const;

  float Volume() const { return volume; }
  void SetVolume(float value) { Set(volume, value); }
  float Pitch() const { return pitch; }
  void SetPitch(float value) { Set(pitch, value); }
  bool IsLooping() const { return loop; }
  void SetLoop(bool value) { Set(loop, value); }
  /// A muted source plays on unheard.
  bool IsMuted() const { return mute; }
  void SetMute(bool value) { Set(mute, value); }

  Maybe<const AudioClip*> clip;

 private:
  /// `Waiting` is for the clip to be synthesised, or for good without a device.
  enum class State { Stopped, Waiting, Sounding };

  template <class T>
  void Set(T& setting, T value) {
    setting = value;
    if (mState == State::Sounding) Service<AudioDevice>::Get().Change(mVoice, Settings());
  }
  VoiceSettings Settings() const { return {mute ? 0 : volume, pitch, loop}; }

  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;

  State mState = State::Stopped;
  bool mPaused = false;
  VoiceId mVoice{};
};

}  // namespace zen
