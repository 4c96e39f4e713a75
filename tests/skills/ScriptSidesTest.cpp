/*
 * Casts scripted ultimates facing either way, and in one test from the computer's side too, and
 * checks that pulls, doors and bullets end up where they belong relative to the caster. CastAcross
 * places the fighters by a signed reach, lets them settle and starts the cast. The tests then wait
 * for a step or an object and compare positions with the caster's. Two more tests check what a
 * cast does when a globe is left over from the one before and when its victim is replaced.
 */
#include "skills/BaseSkill2.h"
#include "skills/SkillTest.h"
#include "skills/addons/SpawnMultiBulletControl.h"

namespace zen {
namespace {

enum Fighter { kRoza = 1, kVedadaro, kDerura = 4, kDariru = 9, kDudozi = 14, kDuzera = 17, kDavi = 21 };

/// Where the scripts put the opponent and their bullets, whoever casts and whichever way.
class ScriptSidesTest : public SkillTest {
 protected:
  /// A `reach` below 0 stands the opponent on the caster's left.
  Ref<BaseSkill2> CastAcross(BaseCharacter& caster, float reach) {
    // A reach of 120 puts the caster at -60 and the opponent at 60; -120 swaps them.
    caster.SetPosition({-reach / 2, kStanding});
    caster.Opponent()->SetPosition({reach / 2, kStanding});
    Seconds(1);
    return Cast(caster)->Self().Get<BaseSkill2>();
  }

  bool Reaches(const BaseSkill2& script, int step) {
    // At least that step rather than exactly it, so a short step that passes between two looks
    // doesn't fail the wait.
    return Eventually([&] { return script.currentStep >= step; }, 6);
  }
  static const std::vector<Vec2>& VolleyPoints(const BaseSkill2& script) {
    return script.Self().Get<SpawnMultiBulletControl>()->spawnPoints;
  }
};

TEST_F(ScriptSidesTest, APullEndsInFrontOfTheCasterAndNeverPassesIt) {
  // The script step that does the pulling, and how far in front of the caster it has to leave the
  // opponent.
  struct Pull {
    Fighter fighter;
    int step;
    float distance;
  };
  for (const Pull pull : {Pull{kVedadaro, 4, 20}, Pull{kDariru, 3, 30}}) {
    // Both sides get the same fighter, so the computer can cast the same pull.
    Begin(pull.fighter, pull.fighter);
    for (BaseCharacter* caster : {&Player(), &Npc()}) {
      for (const float side : {1.F, -1.F}) {
        SCOPED_TRACE(
            fmt::format("fighter {} as {}, side {}", caster->CharacterId(), caster->Self().name, side));
        // Multiplying by the side makes this positive while the opponent is in front of the
        // caster, facing left or right. Zero or less means that it was pulled past.
        const auto ahead = [&] { return (caster->Opponent()->Position().x - caster->Position().x) * side; };
        const Ref<BaseSkill2> script = CastAcross(*caster, 120 * side);
        ASSERT_TRUE(Reaches(*script, pull.step));
        // Also stops when the opponent passes the caster, and then the distance below can't match.
        for (; script->currentStep == pull.step && ahead() > 0; Frames()) ASSERT_TRUE(IsCasting(*caster));
        EXPECT_NEAR(ahead(), pull.distance, 2);
        // Long enough for the cast to be over before the fighters are placed again.
        Seconds(8);
      }
    }
  }
}

TEST_F(ScriptSidesTest, EachKeyLeavesItsOwnDoorFacingEitherWay) {
  Begin(kDerura);
  for (const float side : {1.F, -1.F}) {
    const Ref<BaseSkill2> script = CastAcross(Player(), 120 * side);
    ASSERT_TRUE(Eventually([] { return Showing("Door"); }, 3));
    EXPECT_LT(Distance(VolleyPoints(*script).front(), Showing("Door")->Position()), 3) << side;
    Seconds(8);
  }
}

TEST_F(ScriptSidesTest, TheCrescentsGatherAroundTheCasterAfterALongDash) {
  constexpr int kVolleyStep = 5;
  Begin(kDudozi);
  // The caster starts at 220 and the opponent at -220, so the dash goes a long way to the left.
  const Ref<BaseSkill2> script = CastAcross(Player(), -440);
  ASSERT_TRUE(Reaches(*script, kVolleyStep));
  Frames();
  // The 100 by 100 area to the left of and above where the caster is now. Points worked out from
  // where the dash began would lie far to the right of it.
  const Rect ahead{Player().Position() - Vec2(100, 0), Player().Position() + Vec2(0, 100)};
  EXPECT_THAT(VolleyPoints(*script),
              testing::Each(testing::Truly([&](Vec2 at) { return ahead.Contains(at); })));
}

TEST_F(ScriptSidesTest, AGlobeLeftOverFromACastThatWasCutShortLeavesTheNextCastsStepsAlone) {
  constexpr int kGlobeStep = 3;
  Begin(kDavi);
  const Ref<BaseSkill2> script = CastAcross(Player(), 80);
  ASSERT_TRUE(Reaches(*script, kGlobeStep));
  Frames(2);
  const Ref<Object> globe = Showing("Planet");
  ASSERT_TRUE(globe);
  Player().ChangeState(Player().idleState);
  Frames();
  Cast(Player());
  // Drops the hits of the first cast, so the count below covers only what lands after the second
  // has begun.
  hits.clear();
  while (globe->IsActiveInHierarchy() && IsCasting()) {
    // Read before the frame runs, so that the frame in which the old globe vanishes can be
    // compared with the step just before it.
    const int step = script->currentStep;
    Frames();
    ASSERT_LT(step, kGlobeStep) << "the next cast took the globe back";
    if (!globe->IsActiveInHierarchy()) {
      EXPECT_EQ(script->currentStep, step) << "the old globe ended a step";
    }
  }
  EXPECT_EQ(std::ranges::count(hits, HitDataIndexName::ULTIMATE_MOVE_1, &HitData::index), 1)
      << "the old globe has landed its hard hit";
  EXPECT_TRUE(IsCasting());
}

TEST_F(ScriptSidesTest, ACastEndsWhenTheNextSurvivalOpponentReplacesItsVictim) {
  Begin(kDuzera, kRoza, "SURVIVAL");
  FreezeNpc();
  const Ref<BaseCharacter> first = &Npc();
  Cast(Player());
  first->SetHP(0);
  // Npc() gives whoever is the opponent now, so the reference to the first one shows when the next
  // has taken its place.
  ASSERT_TRUE(Eventually([&first] { return &Npc() != first; }));
  Frames(2);
  EXPECT_FALSE(IsCasting(Player()));
}

}  // namespace
}  // namespace zen
