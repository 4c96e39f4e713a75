/*
 * Puts single interface elements on a canvas and checks their animations at chosen moments.
 * Elements are described in short texts, time is stepped by hand, and scale, position or colour is
 * compared with the value due then.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/CanvasTest.h"

namespace zen {
namespace {

using UIEffectsTest = CanvasTest;

TEST_F(UIEffectsTest, AWorkingButtonSwellsUntilReleasedEvenWhilePaused) {
  Object& button = Show("{size: 200, scale: 2, Button: {}, UIButtonScaleOnTouch: {}}");
  // With game time stopped, the effect must run on real time.
  Time::SetScale(0);
  for (const bool interactable : {true, false}) {
    button.Get<Button>()->interactable = interactable;
    Input::PointerDown(0, kCentre);
    Input::PointerMove(0, {5, 5});
    Seconds(0.1F);
    // The button's own scale is 2, so the swelling starts from there and returns to it, not to 1.
    // A disabled button doesn't react.
    EXPECT_FLOAT_EQ(button.Scale().x, interactable ? 2.3F : 2);
    Input::PointerUp(0, {5, 5});
    Seconds(0.1F);
    EXPECT_FLOAT_EQ(button.Scale().x, 2);
  }
}

TEST_F(UIEffectsTest, AFlashSweepsAcrossAndComesAgain) {
  const Object& element = Show(R"(
    UIFlashFX: {Duration: 1, Interval: 2, DelayTime: 0}
    children: [{name: UIFlashFX, at: [-100, 0], Image: {}}]
  )");
  const Object& shine = element.Child(0);
  for (int flash = 0; flash < 2; ++flash) {
    // Half of the one-second sweep: the shine is bright and the element at its largest. A pass
    // takes 0.5 + 1.5 = 2 seconds, the whole interval, so the second pass meets the same phase.
    Seconds(0.5F);
    EXPECT_NEAR(shine.Get<Image>()->color.a, 0.8F, 0.05F);
    EXPECT_NEAR(element.Scale().x, 1.1F, 0.01F);
    Seconds(1.5F);
    EXPECT_EQ(shine.AnchoredPosition(), Vec2(100, 0));
    EXPECT_EQ(shine.Get<Image>()->color.a, 0);
    EXPECT_EQ(element.Scale().x, 1);
  }
}

TEST_F(UIEffectsTest, ScaleToFitFillsTheHeightAndKeepsTheVisibleWidth) {
  const Object& element = Show("{size: [600, 270], UIScaleToFit: {ScaleMode: Height, KeepSize: Width}}");
  Frames(3);
  // Filling the height takes 270 to 1080, four times as much, while the width seen on screen stays
  // 600.
  EXPECT_EQ(element.WorldRect().Size(), Vec2(600, 1080));
}

TEST_F(UIEffectsTest, ALoadingIconWaitsAndThenBobsDownFirst) {
  const Object& icon =
      Show("UILoadingEffect: {distanceToMove: 30, durationToMove: 0.2, timeToReturn: 1, timeToDelay: 1}");
  // Looks at 1.5, 2.5 and 3.5 seconds: at rest, 30 down, and back, with the 0.2 second move over
  // each time.
  for (const auto& [wait, height] : {std::pair{1.5F, 0.F}, {1.F, -30.F}, {1.F, 0.F}}) {
    Seconds(wait);
    EXPECT_NEAR(icon.LocalPosition().y, height, 0.01F);
  }
}

}  // namespace
}  // namespace zen
