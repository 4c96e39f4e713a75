/*
 * Checks the effects around fighters: sparks, guard and wall hits, dash trails and fading ghost
 * copies. Effects are taken from pools or spawned, so tests look for them by name in the world or
 * compare object pointers to see that one was reused. Several checks depend on time, because an
 * effect gives its place back only when it ends. The ghost test uses a bare world without a fight.
 */
#include "driver/Allocations.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "fight/PoolingList.h"
#include "fight/effects/FighterEffectSpam.h"
#include "fight/effects/GhostEffect.h"
#include "support/FightTest.h"

namespace zen {
namespace {

class FighterEffectsTest : public FightTest {
 protected:
  void SetUp() override { StartFight(); }

  static std::vector<Object*> Showing(std::string_view name) {
    std::vector<Object*> found;
    // The condition never accepts an object, so the search runs through to the end and the matches
    // are gathered on the way.
    World::Current().FindObject([&](Object& object) {
      if (object.name == name) found.push_back(&object);
      return false;
    });
    return found;
  }
};

TEST_F(FighterEffectsTest, AnExhaustedPoolShowsNothingUntilAnEffectEnds) {
  const PoolingList::Pool& sparks = Player().pool->hitFxPool;
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(PoolingList::Show(sparks, {})) << i;
  // All ten are in use, so the eleventh request gives null and does not cut a running effect
  // short. A second later the first one is free again.
  EXPECT_FALSE(PoolingList::Show(sparks, {}));
  Seconds(1);
  EXPECT_EQ(PoolingList::Show(sparks, {}), sparks.front());
}

TEST_F(FighterEffectsTest, SpawnedEffectsTakeTheArenasScaleAndTheirFightersColour) {
  // Without a template nothing is spawned, and null comes back.
  EXPECT_EQ(Player().effectSpam->SpawnEffect(nullptr), nullptr);
  for (const BaseCharacter* fighter : {&Player(), &Npc()}) {
    const Object& hit = *fighter->effectSpam->SpawnEffect(Assets::Template("Effects/Hit"));
    EXPECT_EQ(hit.Scale(), Vec2(20));
    EXPECT_EQ(hit.FindChild("Glow")->Get<ParticleSystem>()->color, fighter->currentPowerData().kiColor);
  }
}

TEST_F(FighterEffectsTest, AGuardAndAWallShowWhereTheyStopSomething) {
  PlaceApart(30);
  Play("hold BLOCK\nwait 0.1");
  Player().OnGetHit(*Npc().GetHitData(HitDataIndexName::ATK_COMBO_1), {});
  ASSERT_EQ(Showing("Block").size(), 1U);
  // The fighters stand at -15 and 15, and the guard's effect belongs between them.
  EXPECT_THAT(Showing("Block")[0]->Position().x, testing::AllOf(testing::Gt(-15), testing::Lt(15)));

  Npc().OnGetHit(*Player().GetHitData(HitDataIndexName::ATK_COMBO_5), {});
  EXPECT_FALSE(Eventually([] { return !Showing("WallHit").empty(); }, 1)) << "it falls short of the wall";
  // The first blow has already carried the opponent part of the way, so the same blow now reaches
  // the wall.
  Npc().OnGetHit(*Player().GetHitData(HitDataIndexName::ATK_COMBO_5), {});
  ASSERT_TRUE(Eventually([] { return !Showing("WallHit").empty(); }, 1));
  EXPECT_GT(Showing("WallHit")[0]->Position().x, Npc().Position().x);
}

TEST_F(FighterEffectsTest, WallHitsAreRationedMirroredAndReused) {
  FighterEffectSpam& effects = *Player().effectSpam;
  effects.SpawnWallHitFX({250, 40}, 1);
  // 0.3 seconds after the first hit another is refused, so one effect is showing. After 0.6
  // seconds the next is let through and takes the same object.
  Seconds(0.3);
  effects.SpawnWallHitFX({250, 40}, 1);
  const std::vector<Object*> first = Showing("WallHit");
  ASSERT_EQ(first.size(), 1U);
  // The sign of x is opposite to the direction passed in: 1 gives -20 and -1 gives 20.
  EXPECT_EQ(first[0]->Scale(), Vec2(-20, 20));

  Seconds(0.3);
  effects.SpawnWallHitFX({-250, 40}, -1);
  EXPECT_EQ(Showing("WallHit"), first);
  EXPECT_EQ(first[0]->Scale(), Vec2(20, 20));
}

TEST_F(FighterEffectsTest, ADashTrailFacesWithTheBodyUntilItIsHidden) {
  Npc().effectSpam->ShowDash(true, true);
  ASSERT_EQ(Showing("DashTrail").size(), 1U);
  // World scale is read because the mirroring comes from the body that the trail follows.
  EXPECT_LT(Showing("DashTrail")[0]->WorldScale().x, 0);
  Npc().effectSpam->ShowDash(false, true);
  EXPECT_TRUE(Showing("DashTrail").empty());
}

TEST_F(FighterEffectsTest, MovingHittingAndFiringAllocateNothingOnceWarm) {
  Play("bot on");
  const auto skirmish = [this] {
    PlaceApart(160);
    Player().SetKI(30);
    // Counted from here, so that placing the fighters is left out and only the 300 frames are
    // measured.
    const std::int64_t before = AllocationCount();
    for (int frame = 0; frame < 300; ++frame) {
      // Too little for an ultimate, whose effects are made on its first cast.
      Player().SetKI(30);
      Frames();
    }
    return AllocationCount() - before;
  };
  // Four rounds let pools and buffers grow to the size they need. The fifth must then allocate
  // nothing at all.
  for (int round = 0; round < 4; ++round) skirmish();
  Npc().SetHP(Npc().maxHP());
  EXPECT_EQ(skirmish(), 0);
  // Health was filled just before the measured round, so a loss proves that blows landed and the
  // zero was not won by standing still.
  EXPECT_LT(Npc().HP(), Npc().maxHP());
}

using GhostEffectTest = WorldTest;

TEST_F(GhostEffectTest, KeepsAFewFadingCopiesThatOutliveTheTrail) {
  Assets::AddFile("Part.yaml", "SpriteRenderer: {}");
  Object& source = Spawn("{SpriteRenderer: {}, GhostEffect: {ghostTemplate: /Part, spriteRenderer: .}}");
  const auto copyAlphas = [&] {
    std::vector<float> alphas;
    for (const auto* sprite : world.FindAll<SpriteRenderer>()) {
      // The source has a sprite of its own, which is not a copy.
      if (&sprite->Self() != &source) alphas.push_back(sprite->color.a);
    }
    return alphas;
  };

  source.Get<GhostEffect>()->RunGhostFx({1, 0, 0, 0.8F});
  Frames(2);
  EXPECT_TRUE(copyAlphas().empty());
  Frames(28);
  using testing::FloatEq;
  // Copies start at 0.8 and are 0.2 apart in age. The oldest has faded to 0 but has not been
  // removed yet.
  EXPECT_THAT(copyAlphas(), testing::UnorderedElementsAre(0, FloatEq(0.2F), FloatEq(0.4F), FloatEq(0.6F)));

  source.Get<GhostEffect>()->StopGhostFx();
  // Stopping only ends the making of new copies. Those already made fade on, and the last is gone
  // after the tenth frame.
  Frames(9);
  EXPECT_EQ(copyAlphas().size(), 1U);
  Frames();
  EXPECT_TRUE(copyAlphas().empty());
}

}  // namespace
}  // namespace zen
