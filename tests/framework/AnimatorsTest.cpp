/*
 * Plays skeleton and clip animations on spawned objects, lets world time run with Seconds, and
 * compares the position reached with what the animator reports. The fixture pairs one puppet with
 * one animator, so a call on the animator can be checked on the skeleton beside it. The flow, clip
 * and failure cases spawn or load their own objects from YAML instead. Expected times rest on
 * "slide" lasting one second and clip "A" two.
 */
#include "engine/assets/Assets.h"
#include "framework/anim/QuillonClipAnimator.h"
#include "framework/anim/QuillonSkeletonAnimator.h"
#include "support/PuppetTest.h"

namespace zen {
namespace {

class AnimatorsTest : public PuppetTest {
 protected:
  // Declared before the animator because fields are built in this order, and the animator can't be
  // added without a SkeletonAnimation beside it.
  SkeletonAnimation& puppet = SpawnPuppet();
  QuillonSkeletonAnimator& animator = *puppet.Self().Add<QuillonSkeletonAnimator>();
};

TEST_F(AnimatorsTest, OnlyAnotherLoopFlagRestartsTheSameAnimation) {
  animator.Play("slide", true, false);
  Seconds(1.5F);
  // The same animation given by hash, with the same loop flag, goes on: 1.5 s into a one-second
  // loop reads 0.5, where a restart would read 0.
  animator.Play(HashName("slide"), true, true);
  EXPECT_NEAR(animator.normalizedTime(), 0.5F, 0.001F);
  // A changed loop flag does restart. The unlooped time isn't wrapped, so 1.2 s reads 1.2, and
  // without the restart it would have run on past that.
  animator.Play("slide", false, false);
  Seconds(1.2F);
  EXPECT_NEAR(animator.normalizedTime(), 1.2F, 0.001F);
}

TEST_F(AnimatorsTest, AnUnknownAnimationLeavesNonePlaying) {
  animator.Play("slide", true, false);
  animator.Play("dance", true, false);
  EXPECT_EQ(puppet.Current(), nullptr);
  // Something has to be playing again, or the null after the hash overload would just be left over
  // from the name overload.
  animator.Play("slide", true, false);
  animator.Play(HashName("dance"), true, false);
  EXPECT_EQ(puppet.Current(), nullptr);
  EXPECT_EQ(animator.normalizedTime(), 0);
}

TEST_F(AnimatorsTest, StatusTakesEffectWithTheNextSpeed) {
  animator.SetStatus(false);
  EXPECT_EQ(puppet.timeScale, 1);
  animator.SetPlaySpeed(3);
  // SetStatus alone leaves timeScale as it was. SetPlaySpeed(3) applied the earlier false as 0,
  // and this true waits for a next speed, so 0 still stands. SetTimeScale writes 2 directly and
  // keeps the play speed at 3.
  animator.SetStatus(true);
  EXPECT_EQ(puppet.timeScale, 0);
  animator.SetStatus(false);
  animator.SetTimeScale(2);
  EXPECT_EQ(puppet.timeScale, 2);
  EXPECT_EQ(animator.playSpeed(), 3);
}

TEST_F(AnimatorsTest, PassesOnEventsWithTheirDeclaredValues) {
  std::string told;
  animator.onAnimTriggerEvent.Subscribe(nullptr, [&](std::string_view name, const EventValues& values) {
    told += fmt::format("{} {} {} {}, ", name, values.integer, values.real, values.text);
  });
  // Adds the bare name to the same string, so the result also proves that completion comes after
  // both "step" events.
  animator.onAnimCompleteCallback.Subscribe(nullptr, [&](std::string_view name) { told += name; });
  animator.Play("slide", false, false);
  Seconds(1.2F);
  EXPECT_EQ(told, "step 3 0.5 left, step 3 0.5 left, slide");
}

TEST_F(AnimatorsTest, AttachmentsReplaceAllThatWasWorn) {
  const std::string configs[] = {"body/coat", "any/hand/coat"};
  QuillonSkeletonAnimator::SetupAttachments(puppet.Self(), configs);
  EXPECT_EQ(puppet.Bounds(), Rect::Around({0, 10}, {2, 2}));
}

TEST_F(AnimatorsTest, AFlowSkipsEndlessLoopsAndStartsOverWhenShownAgain) {
  // The looped "slide" isn't last and would never end, so it is passed over: at 0.3 s "stand" is
  // already on. At 0.5 s the nameless entry holds an empty pause, and "flip" may loop because
  // nothing follows it.
  SkeletonAnimation& actor = SpawnPuppet(R"(QuillonSkeletonAutoAnim:
  AnimFlowData: [{name: slide, loop: true}, {name: stand}, {duration: 0.2}, {name: flip, loop: true}])");
  for (int showing = 0; showing < 2; ++showing) {
    Seconds(0.3F);
    EXPECT_EQ(actor.AnimationName(), "stand");
    Seconds(0.2F);
    EXPECT_EQ(actor.AnimationName(), "");
    Seconds(2);
    EXPECT_EQ(actor.AnimationName(), "flip");
    // No time passes between the two calls, yet the second round meets the same names at the same
    // times, so the flow has gone back to its first entry.
    actor.SetActive(false);
    actor.SetActive(true);
  }
}

TEST_F(AnimatorsTest, AClipRestartsOnlyByForceAndStopsAtOnce) {
  auto& clips =
      *Spawn("{ClipAnimator: {clips: {A: {length: 2}}}, QuillonClipAnimator: {}}").Get<QuillonClipAnimator>();
  EXPECT_EQ(clips.GetAnimDuration("A"), 2);
  EXPECT_EQ(clips.GetAnimDuration("B"), -1);
  clips.Play("A", false, false);
  Seconds(1);
  clips.Play("A", true, false);
  // A clip stops without waiting for a next speed. One of its two seconds has run, so 0.5 stays
  // through the next second, and it also shows that the changed loop flag restarted nothing.
  clips.SetStatus(false);
  Seconds(1);
  EXPECT_NEAR(clips.normalizedTime(), 0.5F, 0.001F);
  clips.Play("A", false, true);
  EXPECT_EQ(clips.normalizedTime(), 0);
}

// Each drives what stands beside it, and followed nothing in its first hook without it.
TEST_F(AnimatorsTest, OneWithoutWhatItDrivesIsNotBuilt) {
  const std::pair<const char*, const char*> cases[] = {
      {"QuillonClipAnimator: {}", "QuillonClipAnimator: it needs a ClipAnimator beside it"},
      {"QuillonSkeletonAnimator: {}", "QuillonSkeletonAnimator: it needs a SkeletonAnimation beside it"},
      {"QuillonSkeletonAutoAnim: {AnimFlowData: [{name: slide}]}",
       "QuillonSkeletonAutoAnim: it needs a SkeletonAnimation beside it"},
  };
  int number = 0;
  for (const auto& [text, message] : cases) {
    const std::string path = fmt::format("Driver{}", ++number);
    Assets::AddFile(path + ".yaml", fmt::format("name: Driver\n{}", text));
    EXPECT_EQ(Assets::Template(path), nullptr) << text;
    EXPECT_THAT(errors.Take(), testing::HasSubstr(fmt::format("{}.yaml:2: {}", path, message)));
  }
}

}  // namespace
}  // namespace zen
