/*
 * Flies a bullet upward, moves it high above the opponent, lets it hang and then steers it down. A
 * touch starts deathTimer, and the hit falls when that runs out. Flights end in OnKill, which
 * makes the object ready for its next use.
 */
#include "skills/bullets/TeleportingBullet.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/CastState.h"
#include "skills/Contact.h"

namespace zen {
namespace {

constexpr int kTilt = 35;
constexpr int kScatter = 125;
constexpr int kHeight = 490;
constexpr int kTurnAround = -180;
constexpr int kTurnError = 5;
constexpr int kEffectScatter = 2;

}  // namespace

ZEN_REGISTER(TeleportingBullet);

void TeleportingBullet::Describe(Fields& fields) {
  StrikingSkill::Describe(fields);
  fields("teleportTimer", teleportTimer)("hitFx", hitFx)("RotationOffset", RotationOffset)("deathTimer",
                                                                                           deathTimer);
  fields("rotationSpeed", rotationSpeed)("moveSpeed", moveSpeed)("initDone", initDone);
}

void TeleportingBullet::Need(Needs& needs) {
  StrikingSkill::Need(needs);
  needs.Component<Collider>();
}

void TeleportingBullet::Start() {
  if (owner) owner->PlaySound(SoundIndex::DASH);
  Tilt();
}

void TeleportingBullet::StartSkill(BaseCharacter* owner_) {
  StrikingSkill::StartSkill(owner_);
  hitData = RequireHit(HitDataIndexName::ULTIMATE_MOVE_0);
  if (initDone) Tilt();
}

void TeleportingBullet::Tilt() {
  if (owner) enemy = owner->Opponent();
  Self().SetAngle(static_cast<float>(Random::Range(kTilt, -kTilt)));
}

bool TeleportingBullet::IsFrozen() const {
  // Update returns on this before it ticks a timer, so a freeze prolongs each stage instead of
  // eating into it.
  return IsOnHold() || owner->stateID() == StateID::NullStateID || owner->Opponent()->IsCastingUltimate();
}

void TeleportingBullet::Update() {
  if (IsFrozen()) return;
  if (!teleportTimer.Done()) {
    teleportTimer.Tick();
    Advance();
  }
  // Asked again after the tick, so the jump comes in the same frame that ends the rise.
  if (teleportTimer.Done()) Swoop();
  CheckHit();
  // The bullet flies on during the delay, and the hit then lands however far away the opponent is.
  if (hitTarget && deathTimer.Tick()) return Hit();
  if (!enemy || enemy->HP() <= 0) OnKill();
}

void TeleportingBullet::Advance() const { Self().Translate(Self().Up() * moveSpeed * Time::Delta()); }

void TeleportingBullet::TeleportOverTargetPos() {
  SetPosition(owner->Opponent()->Position() + Vec2(Random::Range(-kScatter, kScatter), kHeight));
  // A tilt of 20 degrees with an error of 3 becomes -157, so the bullet points mostly down.
  Self().Rotate(static_cast<float>(kTurnAround + Random::Range(-kTurnError, kTurnError)));
  // Waking up afresh keeps a trail from being drawn across the jump.
  for (const auto& child : Self().Children()) {
    if (!child->IsActive()) continue;
    child->SetActive(false);
    child->SetActive(true);
  }
}

void TeleportingBullet::Swoop() {
  // The exchange returns the old value, so the jump happens once per flight, until OnKill clears
  // the flag.
  if (!std::exchange(teleported, true)) TeleportOverTargetPos();
  if (!moveTimer.Tick()) return;
  // With an offset of 180, the rotation reverses the vector to the opponent and the minus restores
  // it, so the bullet heads straight there.
  const Vec2 up = -Rotated(owner->Opponent()->Position() - Position(), RotationOffset);
  // Steer turns the right axis, while this bullet flies along its up axis, so it gets the right
  // axis that belongs to the wanted up.
  Steer(Self(), -Perpendicular(up), Time::Delta() * rotationSpeed);
  Advance();
}

void TeleportingBullet::CheckHit() {
  // After the first touch nothing more is tested, so another's blast can't stop a hit that is
  // pending.
  if (hitTarget) return;
  for (const PhysicsHit& touch : Contact::Touching(*this, *Ref(Self().Get<Collider>()))) {
    hitTarget |= Contact::FighterOf(*touch.collider) != nullptr;
    if (BaseSkill* blast = Contact::BlastOf(*touch.collider); blast && blast->owner != owner) {
      blast->GetDisable();
      // OnKill also clears hitTarget, so a fighter touched in the same frame is spared.
      return OnKill();
    }
  }
}

void TeleportingBullet::Hit() {
  StrikeAloud(*owner->Opponent(), *hitData, Position());
  if (hitFx) {
    const int scatter = Random::Range(-kEffectScatter, kEffectScatter);
    // The effect strays sideways and down by equal amounts: -2 gives (-2, -2).
    SpawnHitEffect(Position() + Vec2(scatter, -std::abs(scatter)));
  }
  OnKill();
}

void TeleportingBullet::OnKill() {
  teleported = hitTarget = false;
  RearmFields(*this);
  // Not among the described fields, so RearmFields doesn't cover it.
  moveTimer.Rearm();
  SetActive(false);
}

}  // namespace zen
