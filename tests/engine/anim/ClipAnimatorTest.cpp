/*
 * Drives a small scene with ClipAnimator and checks the keyed values at chosen times. The chest
 * holds the animator, and its clips key the chest itself or its children Lid and Gleam. Open runs
 * once and leads to the looping Wobble, while Shut has a fixed length and no successor. The tests
 * let time pass, then compare positions, colours and activity with values worked out from the
 * keys.
 */
#include "engine/anim/ClipAnimator.h"

#include "engine/render/SpriteRenderer.h"
#include "support/WorldTest.h"

namespace zen {
namespace {

using testing::HasSubstr;

class ClipAnimatorTest : public WorldTest {
 protected:
  Object& chest = Spawn(R"(
ClipAnimator:
  play: Open
  parameter: Mood
  states: [Open, Wobble]
  clips:
    Open:
      next: Wobble
      tracks:
        - target: Lid
          x: [[0, 0], [1, 100, InQuad]]
          alpha: [[0, 0], [1, 1]]
          fields: {unit: [[0, 2], [1, 4]]}
        - {target: Gleam, active: [[0, false], [0.7, true]]}
    Wobble: {loop: true, tracks: [{angle: [[0, 0], [0.4, 40]]}]}
    Shut: {length: 0.5, tracks: [{target: Lid, x: [[0, 9], [0.1, -5]]}]}
children:
  - {name: Lid, at: [7, 8], SpriteRenderer: {color: "#ff0000"}}
  - {name: Gleam})");
  ClipAnimator& animator = *chest.Get<ClipAnimator>();
  Object& lid = chest.Child(0);
  const Object& gleam = chest.Child(1);
};

TEST_F(ClipAnimatorTest, KeysItsChannelsThenGoesOnToTheNextClip) {
  // The first keys apply at once. Only x is keyed, so y keeps the 8 from the template.
  EXPECT_EQ(lid.LocalPosition(), Vec2(0, 8));
  Seconds(0.5F);
  const SpriteRenderer& sprite = *lid.Get<SpriteRenderer>();
  // InQuad squares the progress: halfway is 0.25 of 100.
  EXPECT_NEAR(lid.LocalPosition().x, 25, 0.01F);
  EXPECT_NEAR(sprite.color.a, 0.5F, 0.001F);
  EXPECT_EQ(sprite.color.g, 0);
  EXPECT_NEAR(sprite.unit, 3, 0.001F);
  EXPECT_FALSE(gleam.IsActive());

  // At 1.5 seconds Open is over and Wobble is 0.5 seconds in. Its loop of 0.4 leaves 0.1, which is
  // an angle of 10.
  Seconds(1);
  EXPECT_EQ(lid.LocalPosition().x, 100);
  EXPECT_TRUE(gleam.IsActive());
  EXPECT_EQ(animator.CurrentState(), "Wobble");
  EXPECT_NEAR(chest.LocalAngle(), 10, 0.01F);
}

TEST_F(ClipAnimatorTest, OnlyRestartingOrShowingItAgainRewinds) {
  Seconds(0.5F);
  // Playing the current clip, choosing its state again and pausing the component all keep the
  // time. It stands still while disabled, hence 0.5 and not 0.7.
  animator.Play(HashName("Open"));
  animator.SetInteger("Mood", 0);
  animator.SetEnabled(false);
  Seconds(0.2F);
  animator.SetEnabled(true);
  EXPECT_NEAR(animator.NormalizedTime(), 0.5F, 0.001F);
  animator.Restart("Open");
  EXPECT_EQ(animator.NormalizedTime(), 0);

  // The parameter is an index into states, so 1 picks Wobble.
  animator.SetInteger("Mood", 1);
  EXPECT_EQ(animator.CurrentLength(), 0.4F);
  // Showing the object again goes back to the clip named by play.
  chest.SetActive(false);
  chest.SetActive(true);
  EXPECT_EQ(animator.CurrentState(), "Open");
}

TEST_F(ClipAnimatorTest, AFinishedClipLetsGo) {
  animator.Play("Shut");
  Seconds(0.6F);
  EXPECT_EQ(lid.LocalPosition().x, -5);
  // If the finished clip still wrote its last key, x would return to -5 on the next frame.
  lid.SetLocalPosition({1, 1});
  Frames();
  EXPECT_EQ(lid.LocalPosition().x, 1);
}

TEST_F(ClipAnimatorTest, ACopyDrivesItsOwnObjectsAndMayIgnoreAPause) {
  Object& copy = *Instantiate(chest);
  copy.Get<ClipAnimator>()->unscaledTime = true;
  copy.Get<ClipAnimator>()->speed = 2;
  Time::SetScale(0);
  // With time stopped, the copy still advances 0.2 × 2 = 0.4, while the original stays at 0.
  Seconds(0.2F);
  EXPECT_NEAR(copy.Child(0).Get<SpriteRenderer>()->color.a, 0.4F, 0.001F);
  EXPECT_EQ(lid.Get<SpriteRenderer>()->color.a, 0);
}

TEST_F(ClipAnimatorTest, NamesWhatIsMissing) {
  animator.Play("Dance");
  // There are two states, so index 2 is out of range.
  animator.SetInteger("Mood", 2);
  Assets::AddFile("Broken.yaml", "ClipAnimator: {clips: {A: {next: B, tracks: [{alpha: [[0, 1]]}]}}}");
  EXPECT_EQ(Assets::Template("Broken"), nullptr);
  const std::string log = errors.Take();
  for (const char* part : {"no clip 'Dance'", "Mood = 2", "no clip 'B'", "keys 'alpha'"}) {
    EXPECT_THAT(log, HasSubstr(part));
  }
}

}  // namespace
}  // namespace zen
