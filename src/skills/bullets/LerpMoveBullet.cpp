/*
 * Holds a bullet in place, then moves it onto the opponent and lands a timed series of hits
 * through the script. Update chains the stages: the wait must end before CloseIn runs, and the hit
 * timers advance just in frames that find the bullet arrived.
 */
#include "skills/bullets/LerpMoveBullet.h"

#include "engine/core/Random.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/BaseSkill2.h"

namespace zen {
namespace {

constexpr Rect kExplosionArea{{-7.5F, 2.5F}, {7.5F, 7.5F}};
constexpr float kLastExplosionScale = 2;

}  // namespace

ZEN_REGISTER(LerpMoveBullet);

void LerpMoveBullet::Describe(Fields& fields) {
  ComplexBullet_General::Describe(fields);
  fields("movevementSpeed", movevementSpeed)("waitTime", waitTime)("hitTimers", hitTimers);
  fields("explosionFx", explosionFx)("doNotUseHitFx", doNotUseHitFx);
}

void LerpMoveBullet::StartSkill(BaseCharacter* owner_) {
  ComplexBullet_General::StartSkill(owner_);
  ReloadInformation();
  // Read from the script, which must therefore be assigned before StartSkill.
  opponent = controllerSkillControl->opponent;
  initDone = true;
}

void LerpMoveBullet::ReloadInformation() {
  ComplexBullet_General::ReloadInformation();
  t = 0;
}

void LerpMoveBullet::Update() {
  if (!initDone) return;
  if (!opponent || !controllerSkillControl) return GetDisable();
  const bool arrived = waitTime.Tick() && CloseIn();
  PointChildAt(opponent->Position());
  if (!arrived || !hitTimers.Tick()) return;
  // IsLast speaks of the current hit, so it has to be read before Next moves on.
  hitTimers.IsLast() && isTheLastBullet ? FinishVolley() : Hit();
  hitTimers.Next();
  if (hitTimers.IsOver()) SetActive(false);
}

bool LerpMoveBullet::CloseIn() {
  // A frozen frame counts as not arrived, so no hit can land in it.
  if (Time::Delta() == 0) return false;
  t += Time::Delta();
  const Vec2 target = opponent->Position();
  Self().LookAt(target);
  // Its stride grows with the time in flight.
  const float stride = movevementSpeed * t;
  // Judged before the move: with 8 units left and a stride of 10 it has arrived, and MoveTowards
  // stops on the target instead of passing it.
  const bool arrived = Distance(Position(), target) <= stride;
  SetPosition(MoveTowards(Position(), target, stride));
  return arrived;
}

void LerpMoveBullet::Hit() {
  controllerSkillControl->HitNormal({}, {.hitButWithoutEffect = hitTimers.IsLast() && doNotUseHitFx});
  if (explosionFx.IsSet())
    controllerSkillControl->ShowAlternativeHitFx(*explosionFx.source, ExplosionPoint());
}

void LerpMoveBullet::FinishVolley() {
  controllerSkillControl->HitHard();
  // An existing instance has had its scaling, so it is shown as it is.
  if (explosionFx.IsSet() && !explosionFx.Instance()) {
    BaseSkill2::ScaleSomethingUp(*explosionFx.Prepare(*owner), kLastExplosionScale);
  }
  explosionFx.Show(*owner, ExplosionPoint());
  // Null if another cast has begun, whose step must not end here.
  if (BaseSkill2* cast = FiringCast()) cast->EndStep();
}

Vec2 LerpMoveBullet::ExplosionPoint() const {
  return Position() + kExplosionArea.At({Random::Value(), Random::Value()});
}

}  // namespace zen
