/*
 * Checks that sound recipes become usable samples and that a playing source shapes the mix. The
 * recipe tests load YAML through the asset loader, then measure the synthesised samples, compare
 * the parsed notes, or match the logged errors. The source test plays a generated tone on a
 * loopback device shared by its suite and judges pitch, pause, mute and activity by counting waves
 * in the rendered output.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synthesiser.h"
#include "engine/device/Background.h"
#include "platform/audio/OpenAlDevice.h"
#include "support/WorldTest.h"

namespace zen {
namespace {

using testing::HasSubstr;

// The projection finds the sample furthest from zero but returns it with its sign, hence the outer
// abs: {-12000, 9000} gives -12000, then 12000. The sound must have at least one sample.
int Loudest(const Pcm& sound) {
  return std::abs(std::ranges::max(sound.samples, {}, [](int sample) { return std::abs(sample); }));
}

using SoundRecipeTest = WorldTest;

TEST_F(SoundRecipeTest, ShippedSoundsAreAudibleAndNeitherClipNorClick) {
  for (const auto& file : std::filesystem::directory_iterator(Assets::Root() / "sounds")) {
    SCOPED_TRACE(file.path().filename());
    const SoundRecipe& recipe = *Assets::Load<SoundRecipe>("sounds/" + file.path().stem().string());
    const Pcm sound = Synthesise(recipe);
    EXPECT_GT(Loudest(sound), 10000);
    EXPECT_LT(Loudest(sound), 32000);
    // A one-shot ends in silence; a loop's seam is no bigger a step than those just before it.
    const auto last = std::span(sound.samples).last(200);
    // Starts at 100, so a loop with a nearly flat ending is still allowed a small step at its
    // seam.
    int steepest = 100;
    for (std::size_t i = 1; i < last.size(); ++i)
      steepest = std::max(steepest, std::abs(last[i] - last[i - 1]));
    const bool loops = recipe.loop > 0 || recipe.loopScore;
    // A loop's last sample is followed by its first, so those two are compared; a one-shot is
    // compared with zero.
    EXPECT_LE(std::abs(last.back() - (loops ? sound.samples.front() : 0)), loops ? steepest : 100);
    if (!recipe.loopScore) continue;
    EXPECT_GE(std::ssize(sound.samples), 30 * sound.sampleRate);
    // Tracks of unequal length would drift apart or leave a gap when the score repeats.
    for (const SoundTrack& track : recipe.tracks) EXPECT_EQ(track.length, recipe.tracks[0].length);
  }
}

TEST_F(SoundRecipeTest, PatternsBecomeNotesAndMistakesAreNamed) {
  // Pattern a lasts four steps: A4 for two, a rest, then two notes together at step 3. Semitones
  // count from A4, so C#5 is 4 and Bb3 is -11. The second entry plays it twice, 12 lower, from
  // steps 4 and 8.
  Assets::AddFile("tune.yaml", "tracks: [{patterns: {a: 'A4:2 . | C#5+Bb3'}, play: a a-12*2}]");
  const SoundTrack& track = Assets::Load<SoundRecipe>("tune")->tracks.at(0);
  std::vector<std::pair<int, int>> notes;
  for (const SoundNote& note : track.notes) notes.emplace_back(note.start, note.semitones);
  EXPECT_EQ(notes,
            (decltype(notes){
                {0, 0}, {3, 4}, {3, -11}, {4, -12}, {7, -8}, {7, -23}, {8, -12}, {11, -8}, {11, -23}}));

  Assets::AddFile("bad.yaml", "tracks:\n  - {patterns: {a: H4}, play: a b}");
  Assets::Load<SoundRecipe>("bad");
  EXPECT_THAT(errors.Take(),
              testing::AllOf(HasSubstr("bad.yaml:2: a: 'H4' is no note"), HasSubstr("can't play 'b'")));

  // What sizes the sound is bounded, so that none takes for ever to make.
  const std::pair<const char*, const char*> oversized[] = {
      {"tempo: 0.001", "tempo: expected a number from 30 to 600"},
      {"loop: 1e9", "loop: expected a number from 0 to 60"},
      {"layers: [{envelope: [0, 0, 1e9]}]", "envelope: expected a number from 0 to 60"},
      {"layers: [{times: 9, every: 1e9}]", "every: expected a number from 0 to 60"},
      {"tracks: [{echo: [1e9, 0.5], patterns: {a: A4}, play: a}]", "echo: expected a number from 0 to 60"},
      {"tracks: [{patterns: {a: 'A4:1000000'}, play: a}]", "play: plays more than 2048 sixteenths"},
      {"tracks: [{patterns: {a: A4}, play: a*1000000000}]", "play: plays more than 2048 sixteenths"},
  };
  int number = 0;
  for (const auto& [recipe, message] : oversized) {
    const std::string path = fmt::format("huge{}", ++number);
    Assets::AddFile(path + ".yaml", recipe);
    Assets::Load<SoundRecipe>(path);
    EXPECT_THAT(errors.Take(), HasSubstr(fmt::format("{}.yaml:1: {}", path, message))) << recipe;
  }
}

class AudioSourceTest : public WorldTest {
 protected:
  static void SetUpTestSuite() { Service<AudioDevice>::Provide(OpenAlDevice::OpenLoopback()); }
  static void TearDownTestSuite() { Service<AudioDevice>::Provide(nullptr); }

  /// Of a tenth of a second of the mix, once a change has settled.
  static int Crossings() {
    // A tenth of a second, so a 500 Hz tone rises past the threshold about 50 times. The second
    // pass overwrites the first, which may still hold the change. The cast relies on the loopback
    // device that the suite provides.
    std::vector<float> mix(OpenAlDevice::kLoopbackRate / 10);
    for (int pass = 0; pass < 2; ++pass) static_cast<OpenAlDevice&>(Service<AudioDevice>::Get()).Render(mix);
    int crossings = 0;
    for (std::size_t i = 1; i < mix.size(); ++i) crossings += mix[i - 1] < 0.01F && mix[i] >= 0.01F;
    return crossings;
  }
};

TEST_F(AudioSourceTest, PitchPauseMuteAndLoopReachTheMix) {
  Background::SetLockstep(true);
  Assets::AddFile("sounds/tone.yaml", "layers: [{pitch: 500, envelope: [0, 0.5, 0]}]");
  AudioSource& source = *Spawn("AudioSource: {clip: tone, loop: true}").Get<AudioSource>();
  source.Play();  // before the clip is ready
  Frames(2);
  EXPECT_NEAR(Crossings(), 50, 1);
  source.SetPitch(2);
  EXPECT_NEAR(Crossings(), 100, 1);
  source.SetPaused(true);
  EXPECT_EQ(Crossings(), 0);
  // Unpaused before muting, so that the next silence can come from the mute alone.
  source.SetPaused(false);
  source.SetMute(true);
  EXPECT_EQ(Crossings(), 0);
  source.SetMute(false);
  // Still 100 rather than 50: the doubled pitch outlasts both pause and mute.
  EXPECT_NEAR(Crossings(), 100, 1);
  source.SetActive(false);
  EXPECT_EQ(Crossings(), 0);
}

}  // namespace
}  // namespace zen
