/*
 * Drives a fight through the on-screen controls and through the keys, and checks that both lead to
 * the same moves. Input is given as taps, pointer positions or key states, then frames are run,
 * and the result is read from the fighter's state or place. Between two moves the fighters have to
 * come to rest, or one move would spill into the next. The fading of the buttons is read from
 * their live alpha while fighters and effects pass behind them.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "support/FightTest.h"

namespace zen {
namespace {

using BattleControlsTest = FightTest;

TEST_F(BattleControlsTest, EachButtonAndItsKeyStartTheSameMove) {
  const struct {
    const char* button;
    Key key;
    StateID state;
  } controls[] = {
      {"ATK-Button", Key::J, StateID::AtkComboStateID},
      {"KI-Button", Key::K, StateID::NormalSkillStateID},
      {"BLOCK-Button", Key::L, StateID::BlockStateID},
      {"DASH-Button", Key::Space, StateID::DashStateID},
      {"ULTIMATE-Button", Key::I, StateID::UltimateSkillStateID},
  };
  StartFight();
  StateID started{};
  // Keeps the last state other than idle, looked at before each frame, so a move that is already
  // over when the test looks is still seen.
  Game().beforeFrame.Subscribe(&Battle(), [&started] {
    if (Player().stateID() != StateID::IdleStateID) started = Player().stateID();
  });
  const auto rest = [&] {
    // A failed assertion leaves only this lambda, and the loop goes on to the next control.
    ASSERT_TRUE(
        Eventually([] { return Player().stateID() == StateID::IdleStateID && !Npc().IsReeling(); }, 15));
    // Full ki so that a skill isn't refused, a fixed distance so that every move starts alike, and
    // `started` cleared last, when nothing is left to set it.
    Player().SetKI(100);
    PlaceApart(140);
    started = {};
  };

  for (const auto& [button, key, state] : controls) {
    rest();
    Play(fmt::format("tap {}", button));
    Frames();
    EXPECT_EQ(started, state) << button;

    rest();
    Input::SetKey(key, true);
    // The key is held for two frames and then let go, so it can't start a move again during the
    // next rest.
    Frames(2);
    Input::SetKey(key, false);
    Frames();
    EXPECT_EQ(started, state) << "the key of " << button;
  }
}

TEST_F(BattleControlsTest, AButtonFadesOnlyWhileItHidesAFighterOrAnEffect) {
  StartFight();
  const auto alphaOf = [](std::string_view name) -> const float& {
    const Object* const button =
        World::Current().FindObject([name](const Object& object) { return object.name == name; });
    // A reference to the button's own alpha: later reads show its value at that time.
    return button->Get<CanvasGroup>()->alpha;
  };
  const Object& attackButton =
      *World::Current().FindObject([](const Object& object) { return object.name == "ATK-Button"; });
  const float& block = alphaOf("BLOCK-Button");
  const float& attack = attackButton.Get<CanvasGroup>()->alpha;
  Play("set p1 x 215\nset p2 x 245\nwait 2");
  EXPECT_LT(block, 0.5);
  PlaceApart(40);
  Seconds(2);
  EXPECT_NEAR(block, 1, 0.01);

  // The flash of a finishing blow, with the fighters clear of every button: behind the attack button, and
  // at the top left of the screen.
  const struct {
    // The first flash is placed through the button's canvas position and the second as a share of
    // the screen. Both are then turned into world points, where the effect is spawned.
    Vec2 onScreen;
    bool behindAttack;
  } flashes[] = {{attackButton.GetInParent<Canvas>()->WorldToScreen(attackButton.Position()), true},
                 {Screen::Size() * Vec2{0.2F, 0.75F}, false}};
  for (const auto& [onScreen, behindAttack] : flashes) {
    const Vec2 at = Camera::Main()->ScreenToWorld(onScreen);
    Play(fmt::format("spawn Effects/StrongHit {} {} 20\nwait 0.2", at.x, at.y));
    if (behindAttack) {
      EXPECT_LT(attack, 0.5);
    } else {
      EXPECT_GT(std::min(attack, block), 0.99) << "a flash far from the buttons";
    }
    Seconds(2);
    EXPECT_NEAR(attack, 1, 0.01) << "the flash is over";
  }
}

TEST_F(BattleControlsTest, ThePadAndItsKeysFlyTheFighter) {
  StartFight();
  const Vec2 start = Player().Position();
  Input::PointerDown(0, {160, 140});
  Frames();
  Input::PointerMove(0, {160, 240});
  Seconds(0.3);
  Input::PointerUp(0, {160, 240});
  Seconds(0.5);
  EXPECT_GT(Player().Position().y, start.y + 10);
  // The pointer moved straight up, 100 in y and 0 in x, so the fighter may not drift sideways.
  EXPECT_FLOAT_EQ(Player().Position().x, start.x);

  Input::SetKey(Key::A, true);
  Seconds(0.3);
  EXPECT_LT(Player().Position().x, start.x - 10);
}

}  // namespace
}  // namespace zen
