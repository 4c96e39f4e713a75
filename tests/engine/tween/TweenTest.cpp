/*
 * Moves one box with tweens and sequences and checks where it stands after set stretches of time,
 * covering easing, delays, loops, pauses and the end of the target. XAfter runs the clock and
 * returns x rounded to hundredths, so that results can be compared exactly.
 */
#include "engine/tween/Tween.h"

#include "support/WorldTest.h"

namespace zen {
namespace {

class TweenTest : public WorldTest {
 protected:
  float XAfter(float seconds) {
    Seconds(seconds);
    return std::round(box.Position().x * 100) / 100;
  }

  Object& box = *Object::Create("Box");
};

TEST_F(TweenTest, EveryCurveMeetsItsEndsWithoutAJump) {
  for (const std::string_view name : kEnumNames<Ease>) {
    // Step jumps by its nature, so the rule about the ends does not hold for it.
    if (name.empty() || name == "Step") continue;
    EXPECT_NEAR(Eased(*ParseEnum<Ease>(name), 1e-5F), 0, 0.01F) << name;
    EXPECT_NEAR(Eased(*ParseEnum<Ease>(name), 1 - 1e-5F), 1, 0.01F) << name;
  }
}

TEST_F(TweenTest, StartsFromWhereTheTargetIsAfterTheDelayAndComesBack) {
  int completions = 0;
  const Tween tween = Tweens::Move(box, {20, 0}, 1).SetDelay(1).SetLoops(2, LoopType::Yoyo);
  tween.OnComplete([&completions] { ++completions; });
  box.SetPosition({10, 0});
  // The start is read when the delay ends, so the move runs from 10 and not from 0. Halfway
  // through, the default ease has covered three quarters: 10 + 0.75 * 10 = 17.5.
  EXPECT_EQ(XAfter(1.5F), 17.5F);
  EXPECT_EQ(XAfter(0.5F), 20);
  EXPECT_EQ(XAfter(2), 10);
  EXPECT_EQ(completions, 1);

  Tweens::Move(box, {0, 0}, 1);
  tween.Kill();  // its slot now belongs to the new tween
  EXPECT_EQ(XAfter(1), 0);
}

TEST_F(TweenTest, ASequenceLoopsUntilItsTargetIsKilled) {
  Tweens::Sequence(box)
      .Append(Tweens::Move(box, {10, 0}, 1).SetEase(Ease::Linear))
      .AppendInterval(1)
      .Append(Tweens::Move(box, {30, 0}, 1).SetEase(Ease::Linear))
      .SetLoops(Tween::kForever);
  EXPECT_EQ(XAfter(1.5F), 10);
  EXPECT_EQ(XAfter(1), 20);
  // At 3.5 seconds the second round is half a second in, and its first move has started from 0
  // again.
  EXPECT_EQ(XAfter(1), 5);
  Tweens::Kill(box);
  EXPECT_EQ(XAfter(1), 5);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunInAPauseAndNoneOutlivesItsTarget) {
  Time::SetScale(0);
  const Tween scaled = Tweens::Scale(box, 2, 1).OnComplete([] { ADD_FAILURE(); });
  Tweens::ShakePosition(box, 1, {.strength = 10}).SetUnscaled();
  Seconds(0.1F);
  EXPECT_NEAR(Length(box.Position()), 10, 0.01F);
  EXPECT_EQ(XAfter(1), 0);
  EXPECT_EQ(box.Scale(), Vec2(1));

  Time::SetScale(1);
  Destroy(&box);
  // The box is gone once these frames have run, so only the tween's handle may be used afterwards.
  Seconds(2);
  EXPECT_FALSE(scaled.IsActive());
}

}  // namespace
}  // namespace zen
