// The rules of the ultimates that aren't scripts. UltimatesTest casts each of them from start to end.

#include "engine/physics/Collider.h"
#include "fight/MapInfo.h"
#include "fight/camera/BattleCamera.h"
#include "skills/SkillTest.h"
#include "skills/ultimates/SuicideAttack.h"
#include "skills/ultimates/UltimateBeam.h"

namespace zen {
namespace {

using enum HitDataIndexName;
using UltimateSkillsTest = SkillTest;

constexpr int kSolvane = 26;
constexpr int kKorrik = 27;
constexpr int kIgnar = 28;
constexpr int kSennet = 29;
constexpr int kNyxa = 30;

TEST_F(UltimateSkillsTest, WarmingUpTouchesNeitherFighterNorTheCamera) {
  for (const int id : {kSolvane, kKorrik, kIgnar, kSennet, kNyxa}) {
    SCOPED_TRACE(id);
    Begin(id);
    // With the control gone, Ultimate() has to build and warm it up again. No cast follows, so a
    // stunned opponent, a missing collider or a held camera could only come from the warm-up.
    Destroy(Player().pool->characterSkillControl);
    Frames();
    Player().pool->Ultimate();
    Frames(2);
    EXPECT_EQ(Npc().stateID(), StateID::IdleStateID);
    EXPECT_TRUE(Player().bodyCollider->IsRunning());
    EXPECT_FALSE(BattleCamera::I()->IsHeld());
  }
}

TEST_F(UltimateSkillsTest, AKnockOutInMidCastEndsTheFight) {
  for (const int id : {kSolvane, kKorrik, kIgnar, kSennet, kNyxa}) {
    SCOPED_TRACE(id);
    Begin(id, 16, "VERSUS");
    FreezeNpc();
    // The first hit that lands is then the knock-out, with the rest of the cast still to come.
    Npc().SetHP(1);
    Cast(Player());
    ASSERT_TRUE(Eventually([] { return Npc().isDead(); }, 4));
    Seconds(2);
    EXPECT_TRUE(Battle().IsFightOver());
    EXPECT_FALSE(IsCasting(Player()));
    // The cast winds up after the knock-out and must not turn the loser's collider on again.
    EXPECT_FALSE(Npc().bodyCollider->IsRunning());
  }
}

TEST_F(UltimateSkillsTest, TwoBeamsEndEachOtherWithoutDamage) {
  Begin(kSolvane, kSolvane);
  Cast(Player());
  Cast(Npc());
  Seconds(1.5);
  EXPECT_FALSE(IsCasting(Player()) || IsCasting(Npc()));
  EXPECT_EQ(Player().HP(), Player().maxHP());
  EXPECT_TRUE(hits.empty());
}

TEST_F(UltimateSkillsTest, ABeamCasterWhoIsHitReelsFromTheBlow) {
  using enum StateID;
  // Eight cases: either fighter as the caster, a blow with a normal or a hard reaction, and a hit
  // before or during the beam.
  for (const bool player : {true, false}) {
    for (const auto& [blow, reaction] :
         {std::pair(ATK_COMBO_2, HitNormalStateID), {ATK_COMBO_5, HitHardStateID}}) {
      for (const double into : {0.5, 1.6}) {  // charging, and pouring the beam out
        SCOPED_TRACE(
            fmt::format("{}, {} after {} s", player ? "the player" : "the computer", EnumName(blow), into));
        Begin(player ? kSolvane : 16, player ? 16 : kSolvane);
        BaseCharacter& caster = player ? Player() : Npc();
        const Ref<BaseSkill> beam = Cast(caster);
        Seconds(into);
        ASSERT_TRUE(IsCasting(caster));
        const HitData& hit = *caster.Opponent()->GetHitData(blow);
        // Points away from the opponent, so the push comes out positive whichever side the caster
        // stands on.
        const float away = -caster.GetOpDirection().x;
        const float start = caster.Position().x;
        caster.OnGetHit(hit, caster.Position());
        Seconds(hit.moveTime);
        EXPECT_FALSE(beam->IsRunning());
        EXPECT_EQ(caster.stateID(), reaction);
        const float pushed = (caster.Position().x - start) * away;
        // A quarter of what the push would cover at full speed: it may slow down on the way, but
        // the caster can't have stayed put.
        EXPECT_GT(pushed, Length(hit.pushVector) * hit.moveTime / 4) << "it shrugged the blow off";
        // moveTime has already passed, so this stops two frames before the stun ends, counted from
        // the blow.
        Seconds(hit.stunTime - hit.moveTime - 2 * kFrame);
        EXPECT_EQ(caster.stateID(), reaction) << "the stun was cut short";
        EXPECT_TRUE(Eventually([&] { return caster.stateID() == IdleStateID; }, 1));
      }
    }
  }
}

TEST_F(UltimateSkillsTest, TheBeamFollowsARisingOpponentAndClearsBlastsOnItsWay) {
  Begin(kSolvane);
  Cast(Player());
  Seconds(0.5);
  Npc().SetPosition({100, 120.5F});
  // Both blasts hang half way between the fighters, at a height that the beam crosses only because
  // it tilts up to the raised opponent.
  const Ref<BaseSkill> blast = Blast(Npc(), {0, 76});
  const Ref<BaseSkill> sturdy = Blast(Npc(), {0, 76}, true);
  Seconds(3);
  EXPECT_EQ(hits.size(), 11);
  EXPECT_FALSE(blast->IsRunning());
  EXPECT_TRUE(sturdy->IsRunning());
}

TEST_F(UltimateSkillsTest, PolledChecksHitWhatIsInReach) {
  Begin(kSolvane, kIgnar);
  const Ref<BaseSkill> beam = Cast(Player());
  ASSERT_TRUE(Eventually([this] { return !hits.empty(); }));
  // Stops the beam's own timed checks, so the hits counted below come from the direct calls alone.
  beam->StopAllRoutines();
  hits.clear();
  // Eighteen calls with a hit in every other one make nine normal hits, indices 0 to 8, and the
  // hard one follows at index 9.
  for (int frame = 0; frame < 18; ++frame, Frames()) static_cast<UltimateBeam&>(*beam).CheckHit();
  ASSERT_EQ(hits.size(), 10) << "at most one every other frame, and then a hard one";
  EXPECT_EQ(hits[8].index, ULTIMATE_MOVE_0);
  EXPECT_EQ(hits[9].index, ULTIMATE_MOVE_1);

  Seconds(4);
  Player().SetPosition({100, kStanding});
  Npc().SetPosition({-100, kStanding});
  // The cast relies on the computer playing kIgnar, whose ultimate is a SuicideAttack. The check
  // is called right after the start, so the damage comes from this call and not from a finished
  // charge.
  static_cast<SuicideAttack&>(*Cast(Npc())).CheckHit();
  EXPECT_LT(Player().HP(), Player().maxHP());
}

TEST_F(UltimateSkillsTest, TheMissileShieldsItsOwnerWhileItWaitsAndIsNewForEachCast) {
  Begin(kKorrik);
  const Ref<BaseSkill> first = Cast(Player());
  Seconds(1);
  EXPECT_FALSE(Player().bodyCollider->IsRunning());
  // Cutting the cast short while the missile still waits has to give the collider back at once.
  first->GetDisable();
  EXPECT_TRUE(Player().bodyCollider->IsRunning());

  Cast(Player());
  Seconds(1.4);
  // The first missile was destroyed rather than used again. At 1.4 s the second has stopped
  // waiting, so the shield is down without the cast being cut short.
  EXPECT_FALSE(first);
  EXPECT_TRUE(Player().bodyCollider->IsRunning());
  Npc().SetPosition({100, 120});
  Seconds(2);
  ASSERT_EQ(hits.size(), 5);
  EXPECT_EQ(hits.back().hitType, HitType::Broken);
}

TEST_F(UltimateSkillsTest, AHomingBlastObeysItsOptions) {
  Begin();
  const auto launch = [this](Vec2 at, const std::string& options) {
    return Launch(Player(), at,
                  "{layer: SKILL, CircleCollider: {radius: 0.5, isTrigger: true}, "
                  "HomingMissileBlast: {initDone: true, " +
                      options + "}}");
  };
  const float wall = MapInfo::Find()->left;
  // The limit lies 75 beyond the wall: 76 out the blast ends, 74 out it lives on. At moveSpeed 0
  // only the position can decide.
  const Ref<BaseSkill> outside = launch({wall - 76, 50}, "moveSpeed: 0");
  const Ref<BaseSkill> inside = launch({wall - 74, 50}, "moveSpeed: 0");
  launch({0, kStanding}, "homeAtTarget: false");
  Seconds(1);
  EXPECT_FALSE(outside->IsRunning());
  EXPECT_TRUE(inside->IsRunning());
  EXPECT_TRUE(hits.empty()) << "without useCollider, only a fireball hits";

  const Ref<BaseSkill> rival = Blast(Npc(), {50, kStanding});
  launch({0, kStanding}, "homingType: fireBall, isGenkiBall: true, immobile: true, immobileTimer: 0.5");
  // Just before the immobileTimer of 0.5 runs out, so the rival in its path must still be
  // untouched.
  Seconds(0.45);
  EXPECT_TRUE(rival->IsRunning());
  Seconds(1.5);
  EXPECT_FALSE(rival->IsRunning());
  ASSERT_EQ(hits.size(), 5);
  EXPECT_EQ(hits.back().dame, Player().GetHitData(NORMAL_MOVE)->dame) << "it is no ultimate";
}

TEST_F(UltimateSkillsTest, TheExplosionGivesUpWhenItsOwnerIsHurtButLeavesAPauseAlone) {
  // The time scale before and after. Slow motion at 0.5 is set back to 1, while a pause at 0 and a
  // faster 2 stay as they are.
  for (const auto& [before, after] : {std::pair(0.F, 0.F), {0.5F, 1}, {2, 2}}) {
    Begin(kIgnar);
    const Ref<BaseSkill> explosion = Cast(Player());
    const Ref<BaseSkill> blast = Blast(Npc(), Player().Position());
    Frames(2);
    EXPECT_FALSE(blast->IsRunning());
    EXPECT_EQ(Npc().stateID(), StateID::NullStateID);
    Player().SetHP(Player().HP() - 1);
    Time::SetScale(before);
    // Two frames have to be enough even at a scale of 0, when no game time passes.
    Frames(2);
    EXPECT_FALSE(explosion);
    EXPECT_EQ(Npc().stateID(), StateID::IdleStateID);
    EXPECT_EQ(Time::Scale(), after);
    Time::SetScale(1);
  }
}

TEST_F(UltimateSkillsTest, TheComputerBlocksTheExplosionMoreOftenOnHarderDifficulties) {
  constexpr int kCasts = 300;
  using enum GameDifficult;
  for (const auto& [mode, difficulty, chance] : {std::tuple("VERSUS", EASY, 0.1),
                                                 {"VERSUS", MEDIUM, 0.3},
                                                 {"VERSUS", HARD, 0.4},
                                                 {"TRAINING", HARD, 0}}) {
    Begin(kIgnar, 16, mode);
    // The difficulty is stored by game mode, so it is set after Begin has started the fight in the
    // mode under test.
    GameData::I()->SetDifficulty(GameData::I()->CurrentGameMode(), difficulty);
    int blocks = 0;
    for (int i = 0; i < kCasts; ++i) {
      const Ref<BaseSkill> explosion =
          Launch(Player(), {}, "{CircleCollider: {}, SuicideAttack: {endCharge: true, autodestroyTimer: 1}}");
      explosion->StartSkill(&Player());  // the first start was its warm-up
      // With endCharge set there is no charge to wait for, so one update explodes and the
      // opponent's reaction can be read straight away.
      explosion->Update();
      blocks += Npc().stateID() == StateID::BlockStateID;
      explosion->SetActive(false);
    }
    // At a chance of 0.3, 75 to 105 blocks in 300 casts pass. In training the chance is 0 even on
    // HARD.
    EXPECT_NEAR(static_cast<double>(blocks) / kCasts, chance, 0.05) << mode << EnumName(difficulty);
  }
}

TEST_F(UltimateSkillsTest, DelayedHitsFollowTheirTableAndStopWithTheCast) {
  Begin(kSennet);
  CastNothing(Player());
  const Ref<BaseSkill> sturdy = Blast(Npc(), {80, kStanding}, true);
  const Ref<BaseSkill> cuts = Launch(Player(), Npc().Position(), R"(
layer: SKILL
BoxCollider: {size: [4, 4]}
DelayMultiHitSkill: {HitCheckTime: [0.1, 0.101, 1], BigHitAtLast: false})");
  // The timers at 0.1 and 0.101 have passed and the third, at 1, is still to come. The
  // indestructible blast goes too, unlike in front of the beam.
  Seconds(0.12);
  EXPECT_EQ(hits.size(), 2) << "both fall due in one frame";
  EXPECT_FALSE(sturdy->IsRunning());
  // Leaves the cast well before the third timer, which therefore must never hit.
  Player().ChangeState(Player().idleState);
  Seconds(1);
  EXPECT_FALSE(cuts);
  EXPECT_EQ(hits.size(), 2);
}

TEST_F(UltimateSkillsTest, TheTeleportLandsTowardTheMiddleAndItsGrabCanMiss) {
  Begin(kNyxa);
  Cast(Player());
  Frames();
  EXPECT_FALSE(Player().bodyCollider->IsRunning());
  // The player starts left of the middle, so a positive x means that the teleport has happened.
  ASSERT_TRUE(Eventually([] { return Player().Position().x > 0; }));
  // With the opponent on the right, the side toward the middle is its left, hence 18 less than its
  // x.
  EXPECT_FLOAT_EQ(Player().Position().x, Npc().Position().x - 18);

  ASSERT_TRUE(Eventually([] { return Player().stateID() == StateID::AtkComboStateID; }));
  EXPECT_TRUE(Player().bodyCollider->IsRunning());
  Seconds(0.4);
  // Still 18 ahead but 10 higher, which is enough for the grab to miss. ATK_COMBO_4 then never
  // lands, and the caster has to find its way back to idle by itself.
  Npc().SetPosition(Player().Position() + Vec2(18, 10));
  Seconds(1);
  EXPECT_EQ(std::ranges::count(hits, ATK_COMBO_4, &HitData::index), 0);
  EXPECT_EQ(Player().stateID(), StateID::IdleStateID);
}

}  // namespace
}  // namespace zen
