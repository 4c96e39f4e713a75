#pragma once

#include "framework/Singleton.h"

namespace zen {

class AudioClip;
class AudioSource;

/// The background music. While the setting is off it plays on muted, so switching it on doesn't restart it.
class BGMusic final : public ManualSingletonMono<BGMusic> {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

  /// Each of these starts its theme from the beginning; the menu theme also resets the pitch.
  void PlayMenuMusic() const;
  void PlayBattleMusic() const { Play(battleMusic); }
  void playCharacterSelectMusic() const { Play(characterSelectMusic); }
  void PauseMusic(bool pause) const;
  void UpdateMusic(bool value) const;
  void SetPitch(float pitch) const;

  // Without a source there is no music; without a theme, silence in its place.
  Maybe<Ref<AudioSource>> audioSource;
  Maybe<const AudioClip*> menuMusic;
  Maybe<const AudioClip*> characterSelectMusic;
  Maybe<const AudioClip*> battleMusic;

 private:
  void Play(Maybe<const AudioClip*> theme) const;
};

}  // namespace zen
