// The shipped projectiles and template behaviours, each by itself in a fight.

#include "engine/anim/SkeletonAnimation.h"
#include "skills/SkillTest.h"

namespace zen {
namespace {

using enum HitDataIndexName;

// Fire starts a shipped template as a skill of the player, while Show only spawns one as an effect
// and starts no skill.
class ProjectilesTest : public SkillTest {
 protected:
  void SetUp() override { Begin(29); }  // an ultimate with a long time limit

  Ref<BaseSkill> Fire(const std::string& name, Vec2 from = {-80, kStanding}) {
    // The shipped template is wrapped in one that only extends it, so Launch can treat it like
    // those written in the tests.
    return Launch(Player(), from, "extends: Skills/" + name);
  }
  static Object& Show(const std::string& name) {
    return *Player().effectSpam->SpawnEffect(Assets::Template("Skills/" + name));
  }
};

TEST_F(ProjectilesTest, ADaggerFallsFromAboveButWaitsOutTheOpponentsUltimate) {
  const Ref<BaseSkill> dagger = Fire("Nyxa/Dagger");
  Seconds(0.4);
  const Vec2 above = dagger->Position();
  EXPECT_FLOAT_EQ(above.y, kStanding + 490);
  // The opponent's own ultimate is switched off, so it is the state alone that holds the dagger
  // back.
  CastNothing(Npc());
  Seconds(1);
  EXPECT_EQ(dagger->Position(), above);
  Npc().ChangeState(Npc().idleState);
  Seconds(2);
  EXPECT_EQ(hits.size(), 1);
  EXPECT_FALSE(dagger->IsRunning());
}

TEST_F(ProjectilesTest, ADaggerAndAnOpposingBlastCancelEachOther) {
  const Ref<BaseSkill> own = Blast(Player(), {-80, 40});
  const Ref<BaseSkill> dagger = Fire("Nyxa/Dagger");
  Frames();
  EXPECT_TRUE(own->IsRunning() && dagger->IsRunning());
  // Placed along the dagger's own up direction, so it is in reach whichever way the dagger is
  // turned. The owner's blast had a frame near the dagger before this and cancelled nothing.
  const Ref<BaseSkill> rival = Blast(Npc(), dagger->Position() + dagger->Self().Up() * 18.F);
  Frames();
  EXPECT_FALSE(rival->IsRunning() || dagger->IsRunning());
}

TEST_F(ProjectilesTest, ABlossomHoversUntilItIsReleasedAndEndsWithTheCast) {
  CastNothing(Player());
  const Ref<BaseSkill> blossom = Fire("Zeda/Blossom");
  Seconds(0.9);
  const Vec2 spot = blossom->Position();
  EXPECT_LT(Distance(spot, Npc().Position()), 75);
  Seconds(0.3);
  EXPECT_EQ(blossom->Position(), spot);
  EXPECT_TRUE(hits.empty());
  // Started 1.2 s after the first. By the count below the first is 2 s old and has hit, while this
  // one, at 0.8 s, still hovers and can show that the end of the cast removes it.
  const Ref<BaseSkill> late = Fire("Zeda/Blossom");
  Seconds(0.8);
  EXPECT_EQ(hits.size(), 1);
  Player().ChangeState(Player().idleState);
  Frames();
  EXPECT_FALSE(late->IsRunning());
}

TEST_F(ProjectilesTest, TheCrescentHitsOnceEachWayAndCancelsOnlyWhatItMay) {
  CastNothing(Player());
  // Three blasts hang at one spot in the crescent's path: its owner's, an indestructible one and a
  // plain one of the opponent. Only the last may go.
  const Ref<BaseSkill> own = Blast(Player(), {0, kStanding});
  const Ref<BaseSkill> sturdy = Blast(Npc(), {0, kStanding}, true);
  const Ref<BaseSkill> rival = Blast(Npc(), {0, kStanding});
  const Ref<BaseSkill> crescent = Fire("Sennet/Crescent");
  Seconds(0.6);
  EXPECT_EQ(hits.size(), 1);
  // The second hit comes on the way back, after which the crescent is destroyed and its reference
  // is null.
  Seconds(0.8);
  EXPECT_EQ(hits.size(), 2);
  EXPECT_FALSE(crescent);
  EXPECT_TRUE(own->IsRunning() && sturdy->IsRunning());
  EXPECT_FALSE(rival->IsRunning());
  EXPECT_EQ(Player().HP(), Player().maxHP());
}

TEST_F(ProjectilesTest, WildfireKeepsToTheFloorAndHitsOnlyIfItHasTimers) {
  const Ref<BaseSkill> fire = Fire("Ignar/WildfireLeft", {130, 30});
  Seconds(0.5);
  EXPECT_LT(fire->Position().x, -70);
  // The height is the sine of x, so it stays within 1 of zero although the fire was launched at
  // 30.
  EXPECT_FLOAT_EQ(fire->Position().y, std::sin(fire->Position().x));
  EXPECT_TRUE(hits.empty());

  // The same behaviour with two timers of its own: the last one brings the hard hit,
  // ULTIMATE_MOVE_1.
  Launch(Player(), {}, "SnakeMovementBullet: {hitTimers: [0.1, 0.1]}");
  Seconds(1);
  ASSERT_EQ(hits.size(), 2);
  EXPECT_EQ(hits[0].index, ULTIMATE_MOVE_0);
  EXPECT_EQ(hits[1].index, ULTIMATE_MOVE_1);
}

TEST_F(ProjectilesTest, PistolShotsSpreadAndHangWhileTheirOwnerIsPaused) {
  const Ref<BaseSkill> first = Fire("Raduz/Shot");
  const Ref<BaseSkill> second = Fire("Raduz/Shot");
  Frames(3);
  const Vec2 spot = first->Position();
  EXPECT_NE(spot, second->Position());
  // Pausing the owner has to stop shots that are already in flight, and resuming must let them go
  // on to hit.
  Player().OnPause();
  Frames(3);
  EXPECT_EQ(first->Position(), spot);
  Player().OnResume();
  Seconds(1);
  EXPECT_EQ(hits.size(), 2);
}

TEST_F(ProjectilesTest, TheFireballGrowsInPlaceBehindItsDecoyAndThenHitsOnce) {
  const Ref<BaseSkill> fireball = Fire("Ravuda/Fireball", {-80, 70});
  Frames();
  const Object* const decoy = World::Current().FindByName("Spark");
  ASSERT_TRUE(decoy);
  EXPECT_LT(Distance(decoy->Position(), Player().CalculatorSpawnPosition({10, 26})), 5);
  Seconds(0.7);
  EXPECT_EQ(fireball->Position(), Vec2(-80, 70));
  // 0.6 * 34 = 20.4 on top of the first 4 gives a scale of about 24, reached without leaving the
  // spot.
  EXPECT_NEAR(fireball->Self().Scale().x, 4 + 0.6 * 34, 1);
  Seconds(0.7);
  EXPECT_EQ(hits.size(), 1);
  EXPECT_FALSE(fireball);

  // Starts right on the opponent, yet it must end with its lifeTime of 0.5 and add no hit.
  const Ref<BaseSkill> dud = Launch(Player(), Npc().Position(),
                                    "{BoxCollider: {}, GiantFireBallChanged: {lifeTime: 0.5, moveSpeed: 1}}");
  Seconds(0.6);
  EXPECT_FALSE(dud);
  EXPECT_EQ(hits.size(), 1) << "immobile, with no wait to run out";
}

TEST_F(ProjectilesTest, PairedEffectsShowInPairsAndDoNotStartOver) {
  Object& stoke = Show("Ignar/Stoke");
  const auto vents = [&] {
    return std::ranges::count_if(stoke.Children(),
                                 [](const auto& c) { return c->name.starts_with("Vent") && c->IsActive(); });
  };
  // Read at 0.25, 0.5 and 0.75 s: none yet, then one pair, then two.
  for (const int expected : {0, 2, 4}) {
    Seconds(0.25);
    EXPECT_EQ(vents(), expected);
  }
  // Hiding and showing the effect must leave the four vents on.
  stoke.SetActive(false);
  stoke.SetActive(true);
  Seconds(1);
  EXPECT_EQ(vents(), 4);
}

TEST_F(ProjectilesTest, TheDoubleSwitchesItsAnimationOnceItsTimeIsUp) {
  const SkeletonAnimation& puppet = *Show("Nyxa/Double").Get<SkeletonAnimation>();
  Seconds(0.5);
  EXPECT_EQ(puppet.AnimationName(), "ultimate/taunt");
  // The switch falls early enough in this half second for the new animation to have run for more
  // than 0.2 s by its end.
  Seconds(0.5);
  EXPECT_NE(puppet.AnimationName(), "ultimate/taunt");
  EXPECT_GT(puppet.TrackTime(), 0.2F) << "it is restarted in every frame";
}

}  // namespace
}  // namespace zen
