#pragma once

#include <vector>

#include "framework/Singleton.h"

namespace zen {

class AudioClip;
class AudioSource;

enum class MenuSoundIndex { None = -1, BACK, FIGHT, READY, KO, CLICK, CHOOSE, BEEP, LONG_BEEP };
enum class MusicIndex { None = -1, MAIN, ARCADE, VERUS, PREPARE, BATTLE };

/// A clip with a source of its own.
struct SourcedClip {
  void Describe(Fields& fields);
  void SetSource(AudioSource& audioSource);
  void Play(float atPitch, bool loop) const;
  void Stop() const;

  /// A sound without one stays silent.
  Maybe<const AudioClip*> clip;
  float volume = 1;
  float pitch = 1;
  Ref<AudioSource> source;
};

struct MenuSound : SourcedClip {
  MenuSound() { volume = 0.7F; }
  void Describe(Fields& fields);

  MenuSoundIndex soundIndex = MenuSoundIndex::None;
};

struct Music : SourcedClip {
  void Describe(Fields& fields);

  MusicIndex musicIndex = MusicIndex::None;
};

/// The sounds of the menus and the announcer. Nothing is played while its setting is off.
class AudioManager final : public SingletonMono<AudioManager> {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;

  void PlaySound(MenuSoundIndex index, float pitch = 1, bool loop = false) const;
  void StopAllSounds() const;
  /// The game's own themes go through `BGMusic`.
  void PlayMusic(MusicIndex index);
  void StopMusic() const;

  std::vector<MenuSound> sounds;
  std::vector<Music> musics;
  MusicIndex currentMusic = MusicIndex::None;
};

}  // namespace zen
