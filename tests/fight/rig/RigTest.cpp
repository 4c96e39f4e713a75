/*
 * Checks how the visible parts follow a fighter: the body's direction, custom animations, the
 * shadow and the constraints on child objects. Where a fighter or carrier is moved, frames must
 * pass before the rig is read. The constraint test needs no fight and spawns a bare carrier with
 * children instead.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "fight/FighterTest.h"
#include "fight/fighter/AnimationIndex.h"
#include "fight/rig/Constraints.h"

namespace zen {
namespace {

using RigTest = FighterTest;
using ConstraintTest = WorldTest;

TEST_F(RigTest, TheBodyFacesTheOpponentAndTiltsOnlyInTheAir) {
  StartFight();
  const auto ahead = [](const BaseCharacter& f) { return f.CalculatorSpawnPosition({10, 0}) - f.Position(); };
  Player().SetPosition(Npc().Position() + Vec2{40, 30});
  Frames(2);
  EXPECT_EQ(ahead(Npc()), Vec2(10, 0));
  // The opponent lies at (-40, -30) from here, 50 away, so 10 units ahead come to (-8, -6). The
  // one on the ground stays level at (10, 0).
  EXPECT_LT(Distance(ahead(Player()), {-8, -6}), 0.01);

  Player().SetPosition(Npc().Position());
  Frames(2);
  EXPECT_FALSE(Player().isFacingRight || Npc().isFacingRight);
}

TEST_F(RigTest, ACustomAnimationYieldsOnlyToAKnockOut) {
  StartDuel();
  const auto& puppet = *Player().AnimatorTransform().Get<SkeletonAnimation>();
  Player().PlayCustomAnimation(AnimationIndex::STUN, true);
  Strike(Player(), 10);
  EXPECT_EQ(puppet.AnimationName(), "basic/stun");
  Strike(Player(), 1000);
  EXPECT_EQ(puppet.AnimationName(), "basic/knockdown_1");
}

TEST_F(RigTest, TheShadowStaysOnTheFloorAndShrinksWithHeight) {
  StartFight();
  const Object& shadow = *Player().Self().FindChild("Shadow");
  const float floor = shadow.Position().y;
  Player().SetPosition({-100, floor + 60});
  Seconds(1);
  EXPECT_EQ(shadow.Position(), Vec2(-100, floor));
  EXPECT_NEAR(shadow.Scale().x, 0.5, 0.01);
}

TEST_F(ConstraintTest, EachHoldsWhileTheCarrierMoves) {
  // Turning the carrier from 30 to 0 and moving it to (50, 50) must leave Pinned at height 7 and
  // Upright at 30. Nothing is asserted of Stray, whose Hand and Head have no fighter above them;
  // it has to get through the frame.
  Object& carrier = Spawn(R"(
    angle: 30
    children:
      - {name: Pinned, ConsistentPosition: {YConsistent: true, Position: [0, 7]}}
      - {name: Upright, FixRotation: {}}
      - {name: Pooled, scale: 2, OriginalScaleKeeper: {}}
      - {name: Stray, Hand: {}, Head: {}})");
  carrier.SetPosition({50, 50});
  carrier.SetAngle(0);
  carrier.FindChild("Pooled")->SetScale(5);
  carrier.FindChild("Pooled")->SetActive(false);
  Frames();
  EXPECT_EQ(carrier.FindChild("Pinned")->Position(), Vec2(50, 7));
  EXPECT_NEAR(carrier.FindChild("Upright")->Angle(), 30, 0.01);
  EXPECT_EQ(carrier.FindChild("Pooled")->Scale(), Vec2(2));
}

}  // namespace
}  // namespace zen
