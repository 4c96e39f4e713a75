/*
 * Carries a bullet along a quadratic curve from its start, past a control point, to wherever the
 * opponent is now. Update measures progress by time and calls Land when the time is up. The hit
 * goes through the script that fired the bullet, and the last bullet of a volley also tells the
 * add-on.
 */
#include "skills/bullets/BezierMoveBullet.h"

#include "engine/core/Random.h"
#include "fight/fighter/BaseCharacter.h"
#include "skills/BaseSkill2.h"
#include "skills/Contact.h"
#include "skills/addons/SpawnMultiBulletControl.h"

namespace zen {
namespace {

// Six curves in ten arc above.
constexpr int kArcChoices = 10;
// The draw gives 0 to 9: 0 to 5 arc above, 6 to 9 below.
constexpr int kLastHighArc = 5;
constexpr float kLastEffectScale = 2;

}  // namespace

ZEN_REGISTER(BezierMoveBullet);

void BezierMoveBullet::Describe(Fields& fields) {
  ComplexBullet_General::Describe(fields);
  fields("controlPoint", controlPoint)("moveSpeed", moveSpeed)("useHitHard", useHitHard);
  fields("additionalHitFx", additionalHit)("randomX", randomX)("randomY", randomY);
  fields("isZazeZivSkill", isZazeZivSkill)("maxControlPointHeight", maxControlPointHeight);
}

void BezierMoveBullet::StartSkill(BaseCharacter* owner_) {
  ComplexBullet_General::StartSkill(owner_);
  opponent = owner->Opponent();
  startingPoint = Position();
  ReloadInformation();
  if (isZazeZivSkill) {
    const float height =
        Random::Range(0, kArcChoices) > kLastHighArc ? -maxControlPointHeight : maxControlPointHeight;
    // Fighters at (0, 0) and (100, 0) with a height of 40 give (50, 40) or (50, -40).
    controlPoint = (opponent->Position() + owner->Position()) / 2.F + Vec2(0, height);
  }
  initDone = true;
}

void BezierMoveBullet::Update() {
  if (!initDone || Time::Delta() == 0) return;
  if (!opponent || !controllerSkillControl) return GetDisable();
  PointChildAt(opponent->Position());
  // Taken from the distance still left, so the total shrinks as the bullet nears: at speed 600,
  // 300 units give 0.5 s and 120 units 0.2 s. At no distance t is already greater, so the division
  // below isn't reached.
  const float totalMoveTimeXY = Distance(Position(), opponent->bodyTrans->Position()) / moveSpeed;
  t += Time::Delta();
  if (t > totalMoveTimeXY) return Land();
  SetPosition(CalculateBezierPoint(t / totalMoveTimeXY, startingPoint, opponent->Position(), controlPoint));
}

void BezierMoveBullet::Land() {
  const Vec2 offset{Random::Range(-randomX, randomX), Random::Range(-randomY, randomY)};
  useHitHard ? controllerSkillControl->HitHard() : controllerSkillControl->HitNormal(offset);
  // Scaled just while no instance exists, so later landings leave its size alone.
  if (isTheLastBullet && additionalHit.IsSet() && !additionalHit.Instance()) {
    BaseSkill2::ScaleSomethingUp(*additionalHit.Prepare(*owner), kLastEffectScale);
  }
  additionalHit.Show(*owner, opponent->Position() + (isTheLastBullet ? Vec2{} : offset));
  auto* const volley = dynamic_cast<SpawnMultiBulletControl*>(controllerAddon.Get());
  // A bullet that outlived its cast must not advance the next one.
  if (volley && isTheLastBullet && FiringCast()) volley->OnLastBulletHit();
  SetActive(false);
}

}  // namespace zen
