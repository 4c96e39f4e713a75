/*
 * Checks small scene components that move, turn, fade or hide objects and particles. Each test
 * spawns an object from a line of yaml, lets a set time or number of frames pass, and compares the
 * result with a value worked out by hand. Time runs in fixed steps, which is what makes such exact
 * expectations possible.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/WorldTest.h"

namespace zen {
namespace {

using SceneEffectsTest = WorldTest;

TEST_F(SceneEffectsTest, APooledEffectLastsItsWholeTimeAtEachShowingAndThenLeavesItsParent) {
  Object& effect = Spawn("children: [{AutoDisableFx: {lifeTime: 1}}]").Child(0);
  Seconds(0.6F);
  effect.SetActive(false);
  effect.SetActive(true);
  // The two showings add up to 1.5 seconds, so a timer that wasn't restarted would have hidden the
  // effect by now.
  Seconds(0.9F);
  EXPECT_TRUE(effect.IsActive());
  Seconds(0.2F);
  EXPECT_FALSE(effect.IsActive());
  EXPECT_EQ(effect.Parent(), nullptr);
}

TEST_F(SceneEffectsTest, MoversEndWhereTheyShould) {
  // AutoMoveFX goes down 10 a second for 3 seconds, to -30. The sequence adds its offsets to the
  // start, so (1, 1) plus (10, 0) plus (0, 5) is (11, 6), and an empty one stays put.
  const struct {
    const char* yaml;
    Vec2 after3Seconds;
  } cases[] = {
      {"at: [80, 7], MovingCloud: {TargetPoint: End}", {-60, 7}},
      {"AutoMoveFX: {moveDirection: [0, -1], speed: 10}", {0, -30}},
      {"at: [1, 1], SequenceMoveFX: {MoveData: [{MoveOffset: [10, 0]}, {DelayTime: 0.5, MoveOffset: [0, "
       "5]}]}",
       {11, 6}},
      {"at: [1, 1], SequenceMoveFX: {}", {1, 1}},
  };
  for (const auto& [yaml, expected] : cases) {
    const Object& mover =
        Spawn(fmt::format("children: [{{{}}}, {{name: End, at: [100, 0]}}]", yaml)).Child(0);
    Seconds(3);
    EXPECT_LT(Distance(mover.Position(), expected), 0.01F) << yaml;
  }
}

TEST_F(SceneEffectsTest, OnlySomeSpinnersTurnDuringAPause) {
  Time::SetScale(0);
  const Object& perSecond = Spawn("AutoRotate: {Speed: 30}");
  const Object& perFrame = Spawn("AutoRotation: {speedZ: 1}");
  const Object& repeating = Spawn("rotation: {zRotation: 1}");
  // Fifty frames make one second, so 30 a second gives 30 degrees and 1 a frame gives 50, both in
  // spite of the zero scale. The third spinner waits for the scale to return.
  Frames(50);
  EXPECT_NEAR(perSecond.Angle(), -30, 0.01);
  EXPECT_NEAR(perFrame.Angle(), 50, 0.01);
  EXPECT_LE(repeating.Angle(), 1);
  Time::SetScale(1);
  Frames(50);
  EXPECT_GT(repeating.Angle(), 40);
}

TEST_F(SceneEffectsTest, FadeInOutSwingsBothWays) {
  const Color& color =
      Spawn("{SpriteRenderer: {}, FadeInOut: {srpiteRenderer: .}}").Get<SpriteRenderer>()->color;
  // The quarter second keeps the samples off the turning points. Alpha falls for a second and
  // rises for the next, so it reads 0.75 at 0.25 seconds and 0.25 at 1.25.
  Seconds(0.25F);
  for (const float expected : {0.75F, 0.25F, 0.75F, 0.25F}) {
    EXPECT_NEAR(color.a, expected, 0.1);
    Seconds(1);
  }
}

TEST_F(SceneEffectsTest, AttractorsPullParticlesEachInTheirOwnWay) {
  // A frame lasts 0.02 seconds and the particle starts at (10, 0). Move would cover 100 units but
  // stops at the goal; Linear goes 75 * 0.02 = 1.5 times the way and overshoots to (-5, 15);
  // Spherical goes half the way round the arc; Self goes half the way to its own system.
  const struct {
    const char* yaml;
    Vec2 afterOneFrame;
  } cases[] = {
      {"particleAttractorMove: {target: Goal, speed: 5000}", {0, 10}},
      {"particleAttractorLinear: {target: Goal, speed: 75}", {-5, 15}},
      {"particleAttractorSpherical: {target: Goal, speed: 25}", DirectionOf(45) * 10.F},
      {"particleAttractorSelf: {speed: 25}", {5, 0}},
  };
  for (const auto& [yaml, expected] : cases) {
    auto& system =
        *Spawn(fmt::format("{{ParticleSystem: {{}}, {}, children: [{{name: Goal, at: [0, 10]}}]}}", yaml))
             .Get<ParticleSystem>();
    system.Emit(1);
    system.Particles()[0].position = {10, 0};
    Frames();
    EXPECT_LT(Distance(system.Particles()[0].position, expected), 0.01F) << yaml;
  }
}

}  // namespace
}  // namespace zen
