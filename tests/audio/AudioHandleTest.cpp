/*
 * Runs a fighter's sound component against real audio sources and reads back which of them play.
 * The fixture turns the sound setting on and loads three sounds before each test, and `Playing`
 * reports positions in that list. The tests then cover how a slot finds its sound, pausing,
 * fading, the setting, and the life of the sources.
 */
#include "audio/AudioHandle.h"

#include "data/GameData.h"
#include "engine/audio/AudioSource.h"
#include "support/WorldTest.h"

namespace zen {
namespace {

using enum SoundIndex;
using testing::ElementsAre;

class AudioHandleTest : public WorldTest {
 protected:
  AudioHandleTest() {
    GameData::I()->SetSoundStatus(true);
    handle->InitAudio(sounds);
  }

  AudioSource& Source(int position) const { return *handle->sounds.at(position).source; }
  std::vector<int> Playing() const {
    std::vector<int> positions;
    for (int i = 0; i < std::ssize(sounds); ++i) {
      if (Source(i).IsPlaying()) positions.push_back(i);
    }
    return positions;
  }

  // JUMP is listed twice, with pitches that tell the two apart, and DASH isn't listed at all.
  std::vector<SoundData> sounds{{.soundIndex = JUMP, .pitch = 2},
                                {.soundIndex = JUMP},
                                {.soundIndex = KI_CHARGE_LOOP, .volume = 0.5F, .isLoop = true}};
  Ref<AudioHandle> handle = Object::Create("Fighter")->Add<AudioHandle>();
};

TEST_F(AudioHandleTest, ASlotPlaysItsFirstSoundAndAPauseTakesThemAll) {
  for (const SoundIndex slot : {DASH, JUMP, KI_CHARGE_LOOP}) handle->PlaySound(slot);
  // DASH has no sound, so it adds nothing, and JUMP takes position 0 and never 1.
  EXPECT_THAT(Playing(), ElementsAre(0, 2));
  EXPECT_EQ(Source(0).Pitch(), 2);
  EXPECT_TRUE(Source(2).IsLooping());

  handle->PauseSound(KI_CHARGE_LOOP);
  EXPECT_THAT(Playing(), ElementsAre());
  // The slot named doesn't matter to a resume: DASH has no sound, and yet the loop at 2 plays
  // again.
  handle->ResumeSound(DASH);
  handle->StopSound(JUMP);
  EXPECT_THAT(Playing(), ElementsAre(2));
}

TEST_F(AudioHandleTest, AFadeEndsALoopUnlessItIsPlayedAgain) {
  handle->PlaySound(KI_CHARGE_LOOP);
  handle->StopSoundSmooth(KI_CHARGE_LOOP);
  Seconds(0.3F);
  // The loop starts at 0.5, so it has lost over half of that after 0.3 seconds.
  EXPECT_LT(Source(2).Volume(), 0.25F);
  handle->PlaySound(KI_CHARGE_LOOP);
  Seconds(1);
  EXPECT_THAT(Playing(), ElementsAre(2));
  EXPECT_EQ(Source(2).Volume(), 0.5F);

  handle->StopSoundSmooth(KI_CHARGE_LOOP);
  Seconds(0.5F);
  EXPECT_THAT(Playing(), ElementsAre());
}

TEST_F(AudioHandleTest, TheSettingCountsOnlyOnceItIsReadAgain) {
  GameData::I()->SetSoundStatus(false);
  handle->PlaySound(JUMP);
  handle->UpdateSound();
  handle->PlaySound(KI_CHARGE_LOOP);
  // With the setting read as off, even a stop does nothing, so position 0 plays on.
  handle->StopSound(JUMP);
  EXPECT_THAT(Playing(), ElementsAre(0));
}

TEST_F(AudioHandleTest, AnotherPowerLevelReusesTheSourcesAndTheyGoWithTheFighter) {
  const Ref<AudioSource> first = &Source(0);
  // One sound more than before, and the old first source still serves position 0.
  handle->LoadAudio(std::vector<SoundData>(sounds.size() + 1, {.soundIndex = DASH}));
  handle->PlaySound(DASH);
  EXPECT_TRUE(first->IsPlaying());

  Destroy(&handle->Self());
  Frames(2);
  EXPECT_FALSE(first);
}

}  // namespace
}  // namespace zen
