/*
 * Checks how keys, fingers and direct presses merge into named buttons and axes. Each test feeds
 * raw input to a panel with one attack button and one stick, runs frames, then reads the result
 * from Controls; input shows there once a frame has run.
 */
#include "engine/input/Controls.h"

#include "engine/input/Input.h"
#include "support/CanvasTest.h"

namespace zen {
namespace {

class ControlsTest : public CanvasTest {
 protected:
  static constexpr Vec2 kAttack{1500, 200};
  // The centre of the 600-wide region, where the stick rests.
  static constexpr Vec2 kStick{300, 300};

  static Vec2 Tilt() { return {Controls::Axis("Horizontal"), Controls::Axis("Vertical")}; }

  Object& panel = Show(R"(
    margin: 0
    TouchControlPanel: {}
    children:
      - {name: Attack, anchor: 0, pivot: 0.5, at: [1500, 200], size: 200, TouchButton: {button: ATK, key: J}}
      - name: Region
        anchor: 0
        size: 600
        TouchPad: {stick: Stick, knob: Knob}
        children: [{name: Stick, size: 200, children: [{name: Knob}]}]
  )");
};

TEST_F(ControlsTest, APressShorterThanAFrameActsForExactlyTheNextOne) {
  const std::function<void()> presses[] = {
      [] { Input::PointerDown(3, kAttack), Input::PointerUp(3, kAttack); },
      [] { Input::SetKey(Key::J, true), Input::SetKey(Key::J, false); },
      [] { Controls::Press("ATK"); },
  };
  for (const auto& press : presses) {
    press();
    // Nothing is held yet, since the press waits for the frame. The second frame then clears it,
    // so the next case starts with the button up.
    EXPECT_FALSE(Controls::IsHeld("ATK"));
    Frames();
    EXPECT_TRUE(Controls::WasPressed("ATK") && Controls::IsHeld("ATK"));
    Frames();
    EXPECT_FALSE(Controls::WasPressed("ATK") || Controls::IsHeld("ATK"));
  }
}

TEST_F(ControlsTest, AButtonIsHeldUntilEveryHolderLetsGo) {
  Input::SetKey(Key::J, true);
  Input::PointerDown(0, kAttack);
  // Two frames, because the first would still report the button as just pressed.
  Frames(2);
  EXPECT_FALSE(Controls::WasPressed("ATK"));
  Input::PointerUp(0, kAttack);
  Input::SetKey(Key::J, true);  // a key repeat
  Frames();
  EXPECT_TRUE(Controls::IsHeld("ATK"));
  EXPECT_FALSE(Controls::WasPressed("ATK"));
  Input::SetKey(Key::J, false);
  Frames();
  EXPECT_FALSE(Controls::IsHeld("ATK"));
}

TEST_F(ControlsTest, OneFingerSteersWhileAnotherAttacks) {
  Input::PointerDown(0, kStick);
  Input::PointerDown(1, kAttack);
  Input::PointerMove(0, kStick + Vec2{50, 0});
  Frames();
  // The stick is 200 wide, so 50 of its 100 radius is half tilt. The later pull of 700 is capped
  // at 1.
  EXPECT_EQ(Tilt(), Vec2(0.5F, 0));
  EXPECT_TRUE(Controls::IsHeld("ATK"));

  Input::PointerUp(1, kAttack);
  Input::PointerMove(0, kStick + Vec2{0, 700});
  Frames();
  EXPECT_EQ(Tilt(), Vec2(0, 1));
  EXPECT_FALSE(Controls::IsHeld("ATK"));
}

TEST_F(ControlsTest, TheStickComesToAFingerBesideItAndGoesHome) {
  const Object& stick = *panel.FindChild("Region/Stick");
  // Inside the region but outside the resting stick, which spans 200 to 400 on both axes. The
  // stick centres on the finger, so there is no tilt yet.
  Input::PointerDown(0, {60, 60});
  Frames();
  EXPECT_EQ(stick.Position(), Vec2(60, 60));
  EXPECT_EQ(Tilt(), Vec2());
  Input::PointerUp(0, {60, 60});
  Frames();
  EXPECT_EQ(stick.Position(), kStick);
}

TEST_F(ControlsTest, NothingStaysHeldOnceTheFocusOrThePanelIsGone) {
  // Switching the panel off comes last, as nothing switches it on again.
  const std::function<void()> losses[] = {Input::ReleaseAll, [this] { panel.SetActive(false); }};
  for (const auto& lose : losses) {
    Input::SetKey(Key::Left, true);
    Input::PointerDown(0, kStick + Vec2{0, 100});
    Input::PointerDown(1, kAttack);
    Frames();
    // The key gives the -1 and the finger the 1, so both sources must let go for the tilt to reach
    // zero.
    EXPECT_EQ(Tilt(), Vec2(-1, 1));
    lose();
    Frames();
    EXPECT_EQ(Tilt(), Vec2());
    EXPECT_FALSE(Controls::IsHeld("ATK"));
  }
}

}  // namespace
}  // namespace zen
