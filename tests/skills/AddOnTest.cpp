/*
 * Runs one skill add-on at a time inside a bare script in a live duel and checks what it does to
 * the opponent's HP, state and position. Cast writes a template that holds the add-on, builds the
 * script from it and starts it. The tests then call the add-on's method frame by frame through
 * RunStep, which watches currentStep and beingDisabled to see when the step or the cast is over.
 * CastAgain starts the same script object anew, so anything an add-on carries over from one cast
 * shows up in the next.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "fight/FighterTest.h"
#include "skills/BaseSkill2.h"
#include "skills/addons/BayonetChargeControl.h"
#include "skills/addons/DashingControl.h"
#include "skills/addons/KnockBackControl.h"
#include "skills/addons/LineRenderderControl.h"
#include "skills/addons/MeleeStunControl.h"
#include "skills/addons/MultiHitControl.h"
#include "skills/addons/SpawnMultiBulletControl.h"
#include "skills/addons/StunningBulletControl.h"

namespace zen {
namespace {

/// A script whose steps the test runs.
class BareScript final : public BaseSkill2 {};
// The YAML that Cast writes names this type as a component, so it has to be registered.
ZEN_REGISTER(BareScript);

class AddOnTest : public FighterTest {
 protected:
  /// Casts a script that has this one add-on, at an opponent that far away.
  template <class T>
  T& Cast(std::string_view yaml, float distance, const std::string& mode = "TRAINING") {
    StartDuel(mode);
    PlaceApart(distance);
    // These two are for the add-ons that fire bullets. StunShot takes its collider and its
    // lifeTime from Shot and adds only the stun.
    Assets::AddFile("Shot.yaml",
                    "{layer: SKILL, BoxCollider: {size: [1, 1]}, UltimateKiBlast: {lifeTime: 0.3}}");
    Assets::AddFile("StunShot.yaml", "{extends: Shot, UltimateKiBlast: {stunTarget: true}}");
    // Templates are read once, so each script has a name of its own.
    const std::string name = fmt::format("Bare{}", ++mScripts);
    // Doubled braces are literal ones to fmt, so `X: {}` becomes `{BareScript: {}, X: {}}`. The
    // yaml argument must therefore be bare keys, without braces around them.
    Assets::AddFile(name + ".yaml", fmt::format("{{BareScript: {{}}, {}}}", yaml));
    script = Instantiate(*Assets::Template(name))->Get<BareScript>();
    // This start only warms the new script up; the one in CastAgain is the first real cast.
    script->StartSkill(&Player());
    CastAgain();
    return *script->Self().Get<T>();
  }
  // Needs a script from Cast. It is activated first because a cast that has ended can leave it
  // inactive, as the stun bullet test checks.
  void CastAgain() const {
    script->SetActive(true);
    script->StartSkill(&Player());
  }

  /// Calls `step` in each frame until the step or the cast ends, and returns how long that took, up to 5 s.
  float RunStep(const std::function<void()>& step) {
    // Read before the first call, so a step that ends at once still counts one frame and gives
    // exactly kFrame. A step that never ends gives up after 5 s instead of hanging the test.
    const int current = script->currentStep;
    int frames = 0;
    for (; script->currentStep == current && !script->beingDisabled && frames * kFrame < 5; ++frames) {
      step();
      Frames();
    }
    return frames * kFrame;
  }

  // A running total over the casts of a duel, which is why tests with several casts subtract an
  // earlier value or expect a multiple.
  static int Lost() { return Npc().maxHP() - Npc().HP(); }
  static int Damage(HitDataIndexName index) { return Player().GetHitData(index)->dame; }

  Ref<BareScript> script;

 private:
  int mScripts = 0;
};

// The first cast starts 41 apart, just beyond the knockBackDistanceX of 40, so its step is over
// after one frame and does no damage. The next two start at 30 and cost 5 HP each, which makes the
// totals 5 and 10.
TEST_F(AddOnTest, AKnockBackShovesACloseOpponentAtEveryCast) {
  auto& shove = Cast<KnockBackControl>(
      "KnockBackControl: {knockBackAnim: ultimate/punch, knockBackPlayTime: 2, knockBackHitTime: 0.1,"
      " knockBackDistanceX: 40, knockBackDistanceY: 40, knockBackForceX: 100}",
      41);
  EXPECT_EQ(RunStep([&] { shove.KnockBackEnemy(); }), kFrame);
  EXPECT_EQ(Lost(), 0);

  for (const int lost : {5, 10}) {
    Seconds(1);
    PlaceApart(30);
    CastAgain();
    // Far less than the knockBackPlayTime of 2, so it is the distance and not the time that ends
    // the step.
    EXPECT_LT(RunStep([&] { shove.KnockBackEnemy(); }), 0.3)
        << "the step ends once the opponent is out of range";
    EXPECT_EQ(Lost(), lost);
  }
}

TEST_F(AddOnTest, ASeriesEndsInAHardHitAndIsWholeAgainAfterBeingCutShort) {
  auto& series = Cast<MultiHitControl>("MultiHitControl: {multiHitData: [{hitTimers: [0.2, 0.2, 0.2]}]}", 40);
  // No frames run between these calls, so the series has to count its time by the call. Twelve
  // calls bring the first of the three hits and leave the other two pending.
  for (int frame = 0; frame < 12; ++frame) series.MultiHit(0);
  const int cutShort = Lost();
  EXPECT_EQ(cutShort, Damage(ULTIMATE_MOVE_0));

  CastAgain();
  // Three timers of 0.2 add up to 0.6, so the series began again at its first timer. Going on from
  // where it was cut would take only about 0.4.
  EXPECT_NEAR(RunStep([&] { series.MultiHit(0, {.endStep = true}); }), 0.6, 4.5 * kFrame);
  EXPECT_EQ(Lost() - cutShort, 2 * Damage(ULTIMATE_MOVE_0) + Damage(ULTIMATE_MOVE_1));
  EXPECT_EQ(Npc().stateID(), HitHardStateID);
}

TEST_F(AddOnTest, OnlyTheFirstDashOfACastMayArriveWithoutHitting) {
  auto& dash =
      Cast<DashingControl>("DashingControl: {DashSpeed: 400, detectOffsetX: 30, detectOffsetY: 30}", 200);
  const auto step = [&] { dash.DashTowardsEnemy({.disableBodyCollier = true, .eventAfterDash = {}}); };
  // The dash arrives once the opponent is within detectOffsetX, so it covers 200 - 30 = 170 at 400
  // per second, about 0.43 s.
  EXPECT_NEAR(RunStep(step), 170.F / 400, 1.5 * kFrame);
  EXPECT_EQ(Lost(), 0);
  // The next step of the same cast: the fighters are already close, and now the arrival has to
  // hit.
  RunStep(step);
  EXPECT_EQ(Lost(), Damage(ULTIMATE_MOVE_0));

  // The collider stays off after the dashes are over, and it is the end of the cast that has to
  // give it back.
  EXPECT_FALSE(Player().bodyCollider->IsEnabled());
  script->EndCast();
  EXPECT_TRUE(Player().bodyCollider->IsEnabled());
}

TEST_F(AddOnTest, AChargeCarriesTheOpponentAndStopsShortOfTheWall) {
  auto& charge = Cast<BayonetChargeControl>(
      "BayonetChargeControl: {DashSpeed: 300, dashLimitRight: 40, lockEnemySpot: [30, 0]}", 40);
  RunStep([&] { charge.BayonetChaaaaaarge(false, false); });
  // The limit of 40 counts inwards from the right edge and applies to the crossHair, not to the
  // fighter's own position.
  EXPECT_NEAR(Player().crossHair->Position().x, Arena().right - 40, 10);
  // lockEnemySpot is an offset from the charging fighter, so the opponent is still 30 ahead where
  // the charge stops.
  EXPECT_NEAR(Npc().Position().x, Player().Position().x + 30, 0.01);
}

TEST_F(AddOnTest, AStunBulletEndsTheStepOrElseTheCast) {
  auto& opening =
      Cast<StunningBulletControl>("StunningBulletControl: {bulletTransformTemplate: /StunShot}", 120);
  const auto fire = [&] {
    opening.SpawnBullet({40, 0});
    RunStep([&] { opening.HandleWaitingForBullet(1); });
  };
  fire();
  EXPECT_EQ(script->currentStep, 1);
  // The stun holds the opponent in nullState, and the end of the cast has to release it to idle.
  EXPECT_EQ(Npc().currentState, Npc().nullState);
  script->EndCast();
  EXPECT_EQ(Npc().stateID(), IdleStateID);

  // From 300 away the bullet's 0.3 s run out before it arrives. With nobody stunned there is no
  // next step, so the cast ends while still in step 0.
  PlaceApart(300);
  CastAgain();
  fire();
  EXPECT_EQ(script->currentStep, 0);
  EXPECT_FALSE(script->Self().IsActive());
}

TEST_F(AddOnTest, EveryVolleyEndsWithAHardBullet) {
  auto& volley = Cast<SpawnMultiBulletControl>(
      "SpawnMultiBulletControl: {spawnTimers: [0.1, 0.1, 0.1], bulletTemplate: /Shot}", 120);
  for (const int casts : {1, 2}) {
    RunStep([&] { volley.SpawnProjectiles({40, 0}, false, true); });
    // The step doesn't wait for the bullets to land, so they get time to do so before the damage
    // is added up.
    Seconds(1.5);
    EXPECT_EQ(Lost(), casts * (2 * Damage(ULTIMATE_MOVE_0) + Damage(ULTIMATE_MOVE_1)));
    PlaceApart(120);
    CastAgain();
  }
}

TEST_F(AddOnTest, ABulletThatOutlivesItsCastEndsNoStepOfTheNext) {
  BootVeteran();
  Assets::AddFile("Curve.yaml", "{BezierMoveBullet: {moveSpeed: 150}}");
  Assets::AddFile("Glide.yaml", "{LerpMoveBullet: {movevementSpeed: 20, waitTime: 0, hitTimers: [0]}}");
  for (const std::string bullet : {"Curve", "Glide"}) {
    SCOPED_TRACE(bullet);
    // Cast starts a new duel for each bullet, so Lost counts from zero again.
    auto& volley = Cast<SpawnMultiBulletControl>(
        fmt::format("SpawnMultiBulletControl: {{spawnTimers: [0], bulletTemplate: /{},"
                    " waiTilThelastBulletFindsItsMark: true}}",
                    bullet),
        200);
    const auto fire = [&] { volley.SpawnProjectiles({}, false, true); };
    fire();
    // With a spawn timer of 0, one frame is enough for the bullet to leave before the cast is cut
    // short.
    Frames();
    script->EndCast();
    CastAgain();
    ASSERT_TRUE(Eventually([] { return Lost() > 0; }, 3))
        << "a bullet of a cast that was cut short still hits";
    Frames();
    EXPECT_EQ(script->currentStep, 0);
    // The new cast hasn't fired yet, so this times the whole wait for its own bullet.
    EXPECT_GT(RunStep(fire), 0.5) << "the volley ended when the last cast's bullet landed";
  }
}

TEST_F(AddOnTest, LinesGrowAfterTheirDelayAndRegainTheirWidthInTheNextCast) {
  auto& lines = Cast<LineRenderderControl>(
      "LineRenderderControl: {LRenderers: [Line], ExpandingSpeed: 200, delayTimer: 0.2},"
      " children: [{name: Line, LineRenderer: {startWidth: 3, endWidth: 3}}]",
      100);
  const LineRenderer& line = *lines.LRenderers.at(0);
  // The delay of 0.2 s plus a length of 100 at 200 per second, 0.5 s, makes 0.7.
  EXPECT_NEAR(RunStep([&] { lines.LerpLineRenderer({{{0, 0}, {100, 0}}}); }), 0.7, 1.5 * kFrame);
  EXPECT_TRUE(line.IsEnabled());
  script->EndCast();
  EXPECT_FALSE(line.IsEnabled());
  CastAgain();
  // Checked before the line is drawn again, so the width has to be back as soon as the cast
  // starts.
  EXPECT_EQ(line.startWidth, 3);
}

TEST_F(AddOnTest, AStunNeverStandsABeatenOpponentUpAgain) {
  auto& blow = Cast<MeleeStunControl>("MeleeStunControl: {hitTimer: 0.1}", 30, "VERSUS");
  Npc().SetHP(1);
  RunStep([&] { blow.HitAndStunEnemy(0.1F, {}); });
  ASSERT_TRUE(Npc().isDead());
  // A stun that took hold after the knock-out would have replaced the fall with its own animation.
  EXPECT_EQ(Npc().AnimatorTransform().Get<SkeletonAnimation>()->AnimationName(), "basic/knockdown_1");
}

TEST_F(AddOnTest, TheEndOfABeatenFightersCastLeavesTheResultAlone) {
  Cast<MeleeStunControl>("MeleeStunControl: {}", 30, "VERSUS");
  Player().SetHP(0);
  // The end of a cast otherwise turns the caster's collider back on and sends the opponent to
  // idle. With the caster beaten it may do neither, or the winner would drop out of winState.
  script->EndCast();
  EXPECT_EQ(Npc().currentState, Npc().winState);
  EXPECT_FALSE(Player().bodyCollider->IsEnabled());
}

}  // namespace
}  // namespace zen
