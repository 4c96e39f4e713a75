/*
 * Checks that an effect tied to a skill ends, and lets go of the camera, once its owner leaves the
 * ultimate state.
 */
#include "fight/camera/BattleCamera.h"
#include "skills/BaseSkill.h"
#include "support/FightTest.h"

namespace zen {
namespace {

using DieWithBaseSkillTest = FightTest;

TEST_F(DieWithBaseSkillTest, TheEffectEndsAndFreesTheCameraWhenTheOwnerStopsCasting) {
  StartFight();
  Assets::AddFile("Glare.yaml", "{EffectWithNoDamage: {}, children: [{DieWithBaseSkill: {parent: ..}}]}");
  // The owner has to be casting before the effect starts, or there would be no cast whose end it
  // could follow.
  Play("set p1 ki 100\npress ULTIMATE\nwait 0.05");
  Object& skill = *Instantiate(*Assets::Template("Glare"));
  skill.Get<BaseSkill>()->StartSkill(&Player());
  Frames(2);
  EXPECT_TRUE(skill.Child(0).IsActive());

  BattleCamera::I()->ShowOnlyP2();
  Player().ChangeState(Player().idleState);
  Frames(2);
  EXPECT_FALSE(skill.Child(0).IsActive());
  PlaceApart(100);
  Seconds(1);
  // Only a freed camera comes back to the middle between the fighters.
  EXPECT_NEAR(BattleCamera::I()->Position().x, 0, 1);
}

}  // namespace
}  // namespace zen
