/*
 * Checks particle emission, playback, spaces, curves and number limits, along with the trail left
 * by a moving object. The tests spawn effects from YAML text, run a set stretch of time and
 * compare particle counts, positions or bounds with worked-out values. Fields that must be refused
 * are checked through the error log instead.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/TrailRenderer.h"
#include "support/WorldTest.h"

namespace zen {
namespace {

class ParticleSystemTest : public WorldTest {
 protected:
  ParticleSystem& System(const std::string& fields) {
    return *Spawn("ParticleSystem: {" + fields + "}").Get<ParticleSystem>();
  }
};

TEST_F(ParticleSystemTest, EmitsByRateAndBursts) {
  // Only whole particles count: a rate of 21 for half a second gives 10. A loop of 0.3 starts at
  // 0, 0.3, 0.6 and 0.9, so bursts of 2 give 8; at half speed only the first two starts are
  // reached, giving 4. Prewarm begins with a full lifetime's worth, 3 a second for 10 seconds.
  const std::pair<const char*, std::size_t> aliveAfterOneSecond[] = {
      {"lifetime: 9, rate: 20.5, duration: 5", 20},
      {"lifetime: 9, rate: 21, duration: 0.5", 10},
      {"lifetime: 9, rate: 21, delay: 0.5", 10},
      {"lifetime: 9, burst: 3, bursts: [{time: 0.5, count: 4}, {time: 2, count: 9}], duration: 5", 7},
      {"lifetime: 9, burst: 2, duration: 0.3, loop: true", 8},
      {"lifetime: 9, burst: 2, duration: 0.3, loop: true, simulationSpeed: 0.5", 4},
      {"lifetime: 9, burst: 50, maxParticles: 12", 12},
      {"lifetime: 0.5, burst: 5", 0},
      {"lifetime: 10, rate: 3, loop: true, prewarm: true", 30},
      {"burst: 5, playOnEnable: false", 0}};
  for (const auto& [fields, alive] : aliveAfterOneSecond) {
    ParticleSystem& system = System(fields);
    Seconds(1);
    EXPECT_NEAR(system.Particles().size(), alive, alive >= 30 ? 1 : 0) << fields;
  }
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheSystemsBelowAndLeaveTheGamesChancesAlone) {
  Object& effect = Spawn(R"(
ParticleSystem: {}
children: [{name: Sparks, ParticleSystem: {loop: true, rate: 50, lifetime: 0.2, speed: [1, 9]}}])");
  ParticleSystem& sparks = *effect.Child(0).Get<ParticleSystem>();
  // A copy of the game's stream, taken before the sparks draw their random speeds. If its next
  // value still matches at the end, the effects took nothing from the original.
  RandomStream untouched = Random::Game();
  Seconds(0.5F);
  effect.Get<ParticleSystem>()->Stop();
  // Stopping ends emission only; sparks already flying keep the system playing until their 0.2
  // seconds are over.
  EXPECT_TRUE(sparks.IsPlaying());
  Seconds(0.3F);
  EXPECT_FALSE(sparks.IsPlaying());

  effect.Get<ParticleSystem>()->Play();
  Seconds(0.1F);
  EXPECT_FALSE(sparks.Particles().empty());
  effect.SetActive(false);
  EXPECT_TRUE(sparks.Particles().empty());
  EXPECT_EQ(Random::Value(), untouched.Value());
}

TEST_F(ParticleSystemTest, AnEffectScalesAndMirrorsAlikeInBothSpacesButOnlyALocalOneFollows) {
  for (const std::string space : {"Local", "World"}) {
    ParticleSystem& system =
        System("burst: 1, lifetime: 9, speed: 2, direction: 0, gravity: [0, -1], space: " + space);
    system.Self().SetScale({-20, 20});
    system.SetPosition({100, 0});
    Seconds(1 + kFrame);
    system.SetPosition({500, 0});
    // After one second the particle is at (2, -0.5) before scaling and (-40, -10) after it. From
    // 100 that makes x 60, which a World effect keeps; a Local one goes along with its object to
    // 500 - 40 = 460.
    const Vec2 position = system.SpaceToWorld().Point(system.Particles()[0].position);
    EXPECT_LT(Distance(position, {space == "Local" ? 460 : 60, -10}), 0.3F) << space;
  }
}

TEST_F(ParticleSystemTest, CurvesAreReadInEachOfTheirForms) {
  const ParticleSystem& system =
      System("sizeOverLife: {0.5: 4, 0.1: 2}, alphaOverLife: [0, 1, 0], startColor: '#ff0000'");
  // The keys are written out of order but read by time: before 0.1 the first value holds, 0.3 is
  // halfway from 2 to 4, and after 0.5 the last value holds.
  EXPECT_FLOAT_EQ(system.sizeOverLife.At(0), 2);
  EXPECT_FLOAT_EQ(system.sizeOverLife.At(0.3F), 3);
  EXPECT_FLOAT_EQ(system.sizeOverLife.At(1), 4);
  // A plain list is spread evenly over the life, so 0.75 lies halfway from 1 to 0.
  EXPECT_FLOAT_EQ(system.alphaOverLife.At(0.75F), 0.5F);
  EXPECT_EQ(system.startColor.At(0.4F), Color::Rgb(0xFF0000));

  Assets::AddFile("Flat.yaml", "ParticleSystem: {sizeOverLife: []}");
  EXPECT_EQ(Assets::Template("Flat"), nullptr);
  EXPECT_THAT(errors.Take(), testing::HasSubstr("expected at least one value"));
}

TEST_F(ParticleSystemTest, ATrailCoversTheRecentPathAndDoesNotSpanAReuse) {
  Object& blast = Spawn("TrailRenderer: {time: 0.21, startWidth: 0}");
  const TrailRenderer& trail = *blast.Get<TrailRenderer>();
  for (int frame = 0; frame < 50; ++frame) {
    blast.Translate({1, 0});
    Frames();
  }
  // The last ten steps of one unit fit in 0.21 seconds, which leaves x from 40 to 50.
  EXPECT_EQ(trail.Bounds(), (Rect{{40, 0}, {50, 0}}));

  blast.SetActive(false);
  blast.SetPosition({});
  blast.SetActive(true);
  Frames();
  EXPECT_EQ(trail.Bounds(), Rect{});
}

TEST_F(ParticleSystemTest, ANumberThatSizesItsWorkIsBoundedAndOneOutOfRangeNamesItsFile) {
  // NaN fails every comparison with a bound, so the range check must ask whether a number lies
  // inside, not whether it lies outside.
  const std::pair<const char*, const char*> cases[] = {
      {"lifetime: [5, 99999999999999999999]", "lifetime: expected a number from 0 to 3600"},
      {"lifetime: -1e999", "lifetime: expected a number from 0 to 3600"},
      {"rate: 1e9", "rate: expected a number from 0 to 10000"},
      {"burst: 100000", "burst: expected a number from 0 to 10000"},
      {"bursts: [{time: 0.5, count: 100000}]", "count: expected a number from 0 to 10000"},
      {"maxParticles: 1000000", "maxParticles: expected a number from 0 to 10000"},
      {"duration: -1", "duration: expected a number from 0 to 3600"},
      {"delay: nan", "delay: expected a number from 0 to 3600"},
      {"simulationSpeed: 1e30", "simulationSpeed: expected a number from 0 to 100"},
  };
  int number = 0;
  for (const auto& [fields, message] : cases) {
    const std::string path = fmt::format("Effect{}", ++number);
    Assets::AddFile(path + ".yaml", fmt::format("ParticleSystem: {{prewarm: true, loop: true, {}}}", fields));
    // An effect with such a number is never built, so it never runs the work that the number would size.
    EXPECT_EQ(Assets::Template(path), nullptr) << fields;
    EXPECT_THAT(errors.Take(), testing::HasSubstr(fmt::format("{}.yaml:1: {}", path, message))) << fields;
  }
}

}  // namespace
}  // namespace zen
