/*
 * Runs a charged blast around its owner. StartSkill holds the opponent in nullState, shows the
 * owner alone and notes its HP. Update waits for the charge, calls Release once to free the
 * opponent and the camera, and from then on widens the collider, whose first contact with a victim
 * starts hitMultipleTimes. When the owner is hurt or the time is up, Update leaves through End,
 * which gives back whatever is still held.
 */
#include "skills/ultimates/SuicideAttack.h"

#include "data/GameData.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "fight/ai/NpcStates.h"
#include "fight/camera/BattleCamera.h"
#include "fight/fighter/NpcControl.h"
#include "skills/Contact.h"

namespace zen {
namespace {

constexpr int kHits = 5;
constexpr float kHitInterval = 0.1F;
constexpr float kPauseBeforeLast = 0.2F;
constexpr float kBlockSeconds = 3;
constexpr int kEffectScatter = 5;
constexpr float kSweepLength = 250;

/// One time in ten on the easiest difficulty, three on the next and four on the hardest.
bool ComputerBlocksInTime() {
  const GameDifficult difficulty = GameData::I()->GetDifficulty(GameData::I()->CurrentGameMode());
  const int threshold = difficulty == GameDifficult::HARD ? 5 : difficulty == GameDifficult::MEDIUM ? 6 : 8;
  // The draw is from 0 to 9: above 8 leaves only 9, above 6 leaves 7 to 9, and above 5 leaves 6 to
  // 9.
  return Random::Range(0, 10) > threshold;
}

void IdleUnless(BaseCharacter* fighter, std::initializer_list<StateID> busy) {
  // A winner keeps its pose, and the listed states are the ones that must not be interrupted.
  if (!fighter || fighter->currentState == fighter->winState) return;
  if (std::ranges::count(busy, fighter->stateID()) == 0) fighter->ChangeState(fighter->idleState);
}

}  // namespace

ZEN_REGISTER(SuicideAttack);

void SuicideAttack::Describe(Fields& fields) {
  UltimateSkill::Describe(fields);
  fields("expandingSpeed", expandingSpeed)("hitTarget", hitTarget)("endCharge", endCharge);
  fields("explosionTimer", explosionTimer)("chargingTime", chargingTime)("autodestroyTimer",
                                                                         autodestroyTimer);
}

void SuicideAttack::Need(Needs& needs) {
  UltimateSkill::Need(needs);
  needs.Component<CircleCollider>();
}

void SuicideAttack::Awake() { hitCollider = Self().Get<CircleCollider>(); }

void SuicideAttack::StartSkill(BaseCharacter* owner_) {
  UltimateSkill::StartSkill(owner_);
  hitHard = RequireHit(HitDataIndexName::ULTIMATE_MOVE_1);
  hitNormal = RequireHit(HitDataIndexName::ULTIMATE_MOVE_0);
  // A warm-up stops here, with the hit data fetched but neither the fighters nor the camera
  // touched.
  if (IsWarmUp()) return;
  BaseCharacter& opponent = *owner->Opponent();
  opponent.ChangeState(opponent.nullState);
  ownerOriginalHp = owner->HP();
  ShowOnly(*owner);
  Jolt{4.5F, 5}.Start();
  StartRoutine(Boom());
}

// This is only the sound. The growth of the blast follows chargingTime, so the two times have to
// be matched in the template.
Routine SuicideAttack::Boom() {
  co_await Wait(explosionTimer);
  owner->PlaySound(SoundIndex::HIT_SKILL_FINAL);
}

void SuicideAttack::Update() {
  if (!owner) return;
  // Tested before the pause, so a blow ends the attack even while the owner is paused. The timers
  // below stand still during a pause.
  if (owner->stateID() == StateID::HitHardStateID || owner->HP() < ownerOriginalHp) return End();
  if (owner->isBeingPaused()) return;
  if (autodestroyTimer.Tick()) return End();
  // Once true it stays true. A template that sets endCharge from the start skips the charge.
  endCharge |= chargingTime.Tick();
  if (!endCharge) return;
  if (!std::exchange(resetCam, true)) Release();
  hitCollider->radius += expandingSpeed * Time::Delta();
}

void SuicideAttack::Release() const {
  BattleCamera::I()->DeactiveFx();
  BattleCamera::I()->ResetShow();
  BaseCharacter& opponent = *owner->Opponent();
  auto* const computer = dynamic_cast<NpcControl*>(&opponent);
  // The draw comes last, so it is made only for a computer opponent outside training. In the other
  // cases the opponent simply goes idle.
  if (!computer || owner->isTraining() || !ComputerBlocksInTime())
    return opponent.ChangeState(opponent.idleState);
  computer->ChangeState(computer->blockState);
  computer->BlockState().SetBlockTime(kBlockSeconds);
}

void SuicideAttack::End() {
  AboutToBeDestroyed();
  SetActive(false);
  Destroy(&Self());
}

void SuicideAttack::AboutToBeDestroyed() const {
  using enum StateID;
  if (!owner->isDead()) owner->bodyCollider->SetEnabled(true);
  ReleaseCamera();
  // NullStateID isn't among the opponent's exceptions, so one still held since StartSkill is set
  // free here. An owner with that id is left as it is.
  IdleUnless(owner->Opponent(), {HitHardStateID, UltimateSkillStateID, NormalSkillStateID});
  IdleUnless(owner, {HitHardStateID, NullStateID});
  // Slow motion ends, but a pause isn't ours to lift.
  if (Time::Scale() > 0 && Time::Scale() < 1) Time::SetScale(1);
}

void SuicideAttack::OnTriggerStay(Collider& other) {
  if (!owner) return;
  if (BaseSkill* blast = Contact::BlastOf(other); blast && Contact::RivalOf(*this, other)) {
    blast->GetDisable();
    SpawnOneOff(hitNormal->hitFx.Get(), other.Position());
  }
  // Rival blasts are removed during the charge too, but a fighter can be hit only after it, and
  // nothing goes to CheckHit2 once a victim is found.
  if (endCharge && !hitTarget) CheckHit2(other);
}

void SuicideAttack::CheckHit2(const Collider& other) {
  if (const BaseSkill* blast = Contact::BlastOf(other); blast && blast->owner != owner) {
    other.SetActive(false);
    SpawnScatteredEffect();
  }
  if (Contact::IsBeam(other)) EndOwnersCast();
  BaseCharacter* const victim = Contact::VictimOf(*this, other);
  // The flag is exchanged only when there is a victim, so touching anything else doesn't use up
  // the one series.
  if (victim && !std::exchange(hitTarget, true)) StartRoutine(hitMultipleTimes(victim));
}

Routine SuicideAttack::hitMultipleTimes(Ref<BaseCharacter> victim) {
  const HitSeries series{kHits, kHitInterval, {3, 0.5F}};
  const auto scorch = [this](BaseCharacter& target) {
    Strike(target, *hitNormal, target.Position());
    owner->PlaySound(SoundIndex::HIT_SKILL_FINAL);
    SpawnScatteredEffect();
    return true;
  };
  co_await Wait(kHitInterval);
  co_await HitRepeatedly(victim, series, scorch);
  // The heavy hit follows the series after 0.1 and 0.2 seconds, 0.3 in all, and the victim may be
  // gone by then.
  co_await Wait(kHitInterval);
  SpawnScatteredEffect();
  co_await Wait(kPauseBeforeLast);
  if (!victim) co_return;
  Strike(*victim, *hitHard, victim->Position());
  victim->PlaySound(hitHard->hitSound);
  Jolt{7.5F, 0.5F}.Start();
}

void SuicideAttack::SpawnScatteredEffect() const {
  const int scatter = Random::Range(-kEffectScatter, kEffectScatter);
  // Both axes share one draw: 3 gives (3, -3) and -4 gives (-4, -4), so the effect never appears
  // above the centre of the body.
  if (owner->Opponent()) SpawnHitEffect(BodyCentre(*owner->Opponent()) + Vec2(scatter, -std::abs(scatter)));
}

void SuicideAttack::CheckHit() {
  // A quarter of the width is half the circle's radius: a circle 80 wide sweeps with a radius of
  // 20.
  const float radius = hitCollider->Bounds().Size().x / 4;
  const Shape swept = Shape::Capsule(Position(), Position() + Vec2(kSweepLength, 0), radius);
  for (const PhysicsHit& touch : Physics::Overlap(swept, targetMask)) {
    if (Contact::IsBeam(*touch.collider)) return EndOwnersCast();
    if (BaseSkill* blast = Contact::BlastOf(*touch.collider)) blast->GetDisable();
    if (BaseCharacter* victim = Contact::FighterOf(*touch.collider)) {
      Strike(*victim, *hitNormal, touch.point);
      Jolt{1.5F, 0.5F}.Start();
    }
  }
}

}  // namespace zen
