#include "engine/input/Input.h"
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
  Game().beforeFrame.Subscribe(&Battle(), [&started] {
    if (Player().stateID() != StateID::IdleStateID) started = Player().stateID();
  });
  const auto rest = [&] {
    ASSERT_TRUE(
        Eventually([] { return Player().stateID() == StateID::IdleStateID && !Npc().IsReeling(); }, 15));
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
    Frames(2);
    Input::SetKey(key, false);
    Frames();
    EXPECT_EQ(started, state) << "the key of " << button;
  }
}

TEST_F(BattleControlsTest, AButtonFadesOnlyWhileItHidesAFighter) {
  StartFight();
  const Object* const button =
      World::Current().FindObject([](const Object& object) { return object.name == "BLOCK-Button"; });
  const float& alpha = button->Get<CanvasGroup>()->alpha;
  Play("set p1 x 215\nset p2 x 245\nwait 2");
  EXPECT_LT(alpha, 0.5);
  PlaceApart(40);
  Seconds(2);
  EXPECT_NEAR(alpha, 1, 0.01);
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
  EXPECT_FLOAT_EQ(Player().Position().x, start.x);

  Input::SetKey(Key::A, true);
  Seconds(0.3);
  EXPECT_LT(Player().Position().x, start.x - 10);
}

}  // namespace
}  // namespace zen
