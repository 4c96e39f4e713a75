/*
 * Flies a bullet to a random spot near the opponent, lets it hover, and sends it after the
 * opponent once proceedChasingTarget is raised. currentStep leads through the three phases, and
 * collisions count just in the chase. Leaving the ultimate disables the bullet in any phase, and
 * OnDisable resets the phase, the spot and the flag for the next use.
 */
#include "skills/bullets/ThreePhaseHomingBullet.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/Contact.h"

namespace zen {
namespace {

// The bullet moves in frame-long steps and may not meet the spot exactly: at speed 600 a frame of
// 0.02 s covers 12 units.
constexpr float kArrivalDistance = 15;

/// Positive five times in nine.
float RandomSign() { return Random::Range(1, 10) < 6 ? 1 : -1; }

}  // namespace

ZEN_REGISTER(ThreePhaseHomingBullet);

void ThreePhaseHomingBullet::Describe(Fields& fields) {
  StrikingSkill::Describe(fields);
  fields("moveSpeed", moveSpeed)("RandomAngle", RandomAngle)("RotationSpeed", RotationSpeed);
  fields("homeAtTarget", homeAtTarget)("initDone", initDone)("proceedChasingTarget", proceedChasingTarget);
  fields("xRandomFactor", xRandomFactor)("yRandomFactor", yRandomFactor);
  fields("flyBullet", flyBullet)("idleBullet", idleBullet);
}

void ThreePhaseHomingBullet::Need(Needs& needs) {
  StrikingSkill::Need(needs);
  needs.Component<Collider>();
}

void ThreePhaseHomingBullet::StartSkill(BaseCharacter* owner_) {
  StrikingSkill::StartSkill(owner_);
  if (!initDone) return;
  hitData = RequireHit(HitDataIndexName::ULTIMATE_MOVE_0);
  // The heading is that from owner to opponent, not from the bullet itself, before the scatter is
  // added.
  Self().SetRight(Scattered(BodyCentre(*owner->Opponent()) - BodyCentre(*owner), RandomAngle));
  ShowFlying(true);
}

void ThreePhaseHomingBullet::OnDisable() {
  proceedChasingTarget = false;
  destination.reset();
  currentStep = Phase::Approach;
}

void ThreePhaseHomingBullet::Update() {
  if (!initDone || IsOnHold()) return;
  if (!OwnerIsInUltimate()) return GetDisable();
  // Set before the phase runs, so a change of phase shows one frame later.
  ShowFlying(currentStep != Phase::Hover);
  switch (currentStep) {
    case Phase::Approach: return Approach();
    case Phase::Hover:
      if (proceedChasingTarget) currentStep = Phase::Chase;
      return;
    case Phase::Chase: FlyToward(BodyCentre(*owner->Opponent()), moveSpeed / 2); return CheckHit();
  }
}

Vec2 ThreePhaseHomingBullet::PickDestination() const {
  Vec2 spot = BodyCentre(*owner->Opponent());
  for (float* coordinate : {&spot.x, &spot.y}) {
    // The two factors are the ends of one range that serves both axes. With 20 and 40, the spot
    // may lie 31 to the right and 24 below, but not nearer than 20 on either axis.
    const float distance = Random::Range(xRandomFactor, yRandomFactor);
    *coordinate += distance * RandomSign();
  }
  return spot;
}

void ThreePhaseHomingBullet::Approach() {
  // Picked once per flight, so the spot stays put when the opponent moves.
  if (!destination) destination = PickDestination();
  FlyToward(*destination, moveSpeed);
  // A flag raised early cuts the approach short; the bullet still spends one frame in Hover before
  // it chases.
  if (proceedChasingTarget || Distance(Position(), *destination) < kArrivalDistance)
    currentStep = Phase::Hover;
}

void ThreePhaseHomingBullet::FlyToward(Vec2 target, float speed) const {
  // Without homeAtTarget it keeps the heading from StartSkill, in the chase too.
  if (homeAtTarget) Steer(Self(), target - Position(), Time::Delta() * RotationSpeed);
  Self().Translate(Self().Right() * speed * Time::Delta());
}

void ThreePhaseHomingBullet::ShowFlying(bool flying) const {
  flyBullet->SetActive(flying);
  idleBullet->SetActive(!flying);
}

void ThreePhaseHomingBullet::CheckHit() {
  for (const PhysicsHit& touch : Contact::Touching(*this, *Ref(Self().Get<Collider>()))) {
    if (BaseSkill* blast = Contact::BlastOf(*touch.collider)) {
      // Blasts of the same owner pass through each other, so a volley doesn't destroy itself.
      if (blast->owner == owner) continue;
      blast->GetDisable();
      SpawnHitEffect(Position());
      // Another's blast is removed, and this bullet flies on.
      continue;
    }
    if (BaseCharacter* victim = Contact::FighterOf(*touch.collider)) {
      StrikeAloud(*victim, *hitData, Position());
      SpawnHitEffect(Position());
    }
    // Reached for whatever isn't a blast, so touching something other than a fighter ends the
    // bullet without a strike.
    GetDisable();
  }
}

}  // namespace zen
