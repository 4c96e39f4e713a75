/*
 * Checks the menu's button sounds and the background music against the saved settings. Both are
 * started from a booted game, and the tests look at the audio sources themselves, so a sound
 * counts by what its source does. Music that is off is muted but keeps playing, which is why
 * turning it on needs no restart.
 */
#include "audio/AudioManager.h"
#include "audio/BGMusic.h"
#include "engine/audio/AudioSource.h"
#include "support/ProfileTest.h"

namespace zen {
namespace {

using MenuAudioTest = ProfileTest;

TEST_F(MenuAudioTest, AButtonSoundsOnlyWhileTheSettingIsOn) {
  BootVeteran({{"SoundStatus", false}});
  const std::vector<MenuSound>& sounds = AudioManager::I()->sounds;
  const auto isPlaying = [&](MenuSoundIndex index) {
    return std::ranges::find(sounds, index, &MenuSound::soundIndex)->source->IsPlaying();
  };
  Play("until MainMenu\ntap StartButton");
  EXPECT_FALSE(isPlaying(MenuSoundIndex::CLICK));

  profile.SetSoundStatus(true);
  Play("back");
  EXPECT_TRUE(isPlaying(MenuSoundIndex::BACK));
  // CLICK was tapped while the setting was off, and turning it on mustn't bring it back.
  EXPECT_FALSE(isPlaying(MenuSoundIndex::CLICK));
  AudioManager::I()->StopAllSounds();
  EXPECT_FALSE(isPlaying(MenuSoundIndex::BACK));
}

TEST_F(MenuAudioTest, MusicThatIsOffIsNeverHeardButPlaysOn) {
  // The save is written before the game starts, so that the run below watches the boot from its
  // first frame.
  SaveCodec::WriteFile(SavePath(), SaveCodec::Encode({{"SaveGameData", Veteran({{"MusicStatus", false}})}}));
  const auto isHeard = [] {
    // There may be no music object yet this early, which counts as not heard.
    const AudioSource* const source = BGMusic::I() ? BGMusic::I()->audioSource.Get() : nullptr;
    return source && source->IsPlaying() && !source->IsMuted();
  };
  EXPECT_FALSE(Game().RunUntil(isHeard, 1)) << "not even before the save is loaded";
  BGMusic::I()->PlayBattleMusic();
  EXPECT_FALSE(isHeard());
  BGMusic::I()->UpdateMusic(true);
  EXPECT_TRUE(isHeard());
}

TEST_F(MenuAudioTest, TheMenuThemeUndoesAllThatAFightDidToTheMusic) {
  BootVeteran();
  const BGMusic& music = *BGMusic::I();
  const AudioSource& source = *music.audioSource.Get();
  EXPECT_FALSE(source.IsMuted());

  music.PlayBattleMusic();
  music.SetPitch(1.25F);
  music.PauseMusic(true);
  EXPECT_EQ(source.clip.Get(), music.battleMusic.Get());
  EXPECT_FALSE(source.IsPlaying());

  music.PlayMenuMusic();
  EXPECT_EQ(source.clip.Get(), music.menuMusic.Get());
  // Clip, pitch and pause were all changed above, and one call has to undo the three.
  EXPECT_EQ(source.Pitch(), 1);
  EXPECT_TRUE(source.IsPlaying() && source.IsLooping());
}

}  // namespace
}  // namespace zen
