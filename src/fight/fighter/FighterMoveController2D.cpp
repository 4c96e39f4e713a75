/*
 * Moves a fighter in two stages: Trim cuts the wanted displacement down by the limits that apply,
 * then Apply shifts the body and records the velocity that was left. Each public move differs only
 * in the Rules it passes and in whether the opponent's body shortens it. Update works apart from
 * this and notes which bounds the body is touching. Displacements are for one frame, so callers
 * multiply speeds by the frame time first, as Steer does.
 */
#include "fight/fighter/FighterMoveController2D.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "fight/MapInfo.h"
#include "fight/camera/BattleCamera.h"
#include "fight/fighter/BaseCharacter.h"

namespace zen {
namespace {

/// A bound counts as touched from this close.
constexpr float checkMapValue = 2;
constexpr float kMaxHeightApart = 155.5F;
/// Climbing or diving toward the opponent is this much faster.
constexpr float kChaseBonus = 50;

}  // namespace

ZEN_REGISTER(FighterMoveController2D);

// A 4:3 screen (1.33) gives 375, 16:9 (1.78) gives 450 and 19.5:9 (2.17) gives 525.
float FighterMoveController2D::MaxWidthApart(float aspect) {
  if (aspect <= 1.34) return 375;
  return aspect >= 2 && aspect < 2.3F ? 525 : 450;
}

void FighterMoveController2D::Describe(Fields& fields) { fields("EnemyMask", EnemyMask); }

void FighterMoveController2D::Need(Needs& needs) { needs.InChildren<CapsuleCollider>(); }

void FighterMoveController2D::Awake() {
  mapInfo = MapInfo::Find();
  character = Self().Get<BaseCharacter>();
  bodyBoxCollider = Self().GetInChildren<CapsuleCollider>();
  colliderSize = bodyBoxCollider->Bounds().Size();
}

void FighterMoveController2D::Update() {
  const Rect body = Rect::Around(Position(), colliderSize);
  CharacterCollisionState2D& state = collisionState;
  // Saved before `below` is overwritten. becameGroundedThisFrame compares the two, so it holds
  // only for the frame of the landing.
  state.wasGroundedLastFrame = state.below;
  state.below = body.min.y - mapInfo->ground < checkMapValue;
  state.above = mapInfo->sky - body.max.y < checkMapValue;
  state.left = body.min.x - mapInfo->left < checkMapValue;
  state.right = mapInfo->right - body.max.x < checkMapValue;
  state.becameGroundedThisFrame = state.below && !state.wasGroundedLastFrame;
}

void FighterMoveController2D::move(Vec2 deltaMovement, bool hitHard) {
  Trim(deltaMovement, {.hitHard = hitHard});
  Apply(deltaMovement);
}

void FighterMoveController2D::move(Vec2 deltaMovement, bool movement, bool dead_) {
  Trim(deltaMovement, {.movement = movement, .dead = dead_});
  Apply(deltaMovement);
}

void FighterMoveController2D::moveATK(Vec2 deltaMovement) {
  Trim(deltaMovement, {});
  // moveEnemy divides by the length of the displacement, so one that Trim has reduced to zero must
  // not reach it.
  if (deltaMovement != Vec2{}) moveEnemy(deltaMovement);
  Apply(deltaMovement);
}

Vec2 FighterMoveController2D::Steer(Vec2 from, Vec2 direction, Vec2 topSpeed, float smoothing, bool hitHard) {
  // The product is positive only when the fighter steers up toward an opponent above it, or down
  // toward one below.
  if (direction.y * character->GetOpDirection().y > 0) topSpeed.y += kChaseBonus;
  // The first frame time sets the easing and the second turns speed into distance. With a
  // smoothing of 6 at 60 frames a second the weight is 0.1: from rest toward 300 the speed becomes
  // 30, and the body moves 0.5.
  move(Lerp(from, direction * topSpeed, Time::Delta() * smoothing) * Time::Delta(), hitHard);
  // This is the velocity after trimming, so an axis that was stopped comes back as zero and not as
  // the speed asked for.
  return velocity;
}

Vec2 FighterMoveController2D::CalDashPosition(Vec2 opPos) const {
  const float width = bodyBoxCollider->size.x;
  // One whole width from centre to centre puts two bodies of equal width edge to edge. With a
  // width of 40 and the opponent at 100, a fighter on its left stops at 60.
  const float x = opPos.x + (Position().x < opPos.x ? -width : width);
  return {std::clamp(x, mapInfo->left + width / 2, mapInfo->right - width / 2), opPos.y};
}

void FighterMoveController2D::Trim(Vec2& delta, Rules rules) {
  // Cleared on each move, so the flags speak of the latest one alone.
  mStoppedAtWall = mStoppedAtSky = false;
  // This goes first because it may cancel the move on both axes, and then neither axis is looked
  // at.
  if (!rules.hitHard) ClampMovement(delta);
  if (delta.x != 0) moveHorizontally(delta, rules);
  if (delta.y != 0) moveVertically(delta, rules);
}

void FighterMoveController2D::ClampMovement(Vec2& delta) const {
  const bool closingIn = BattleCamera::I()->P1IsOnTheRightSideOfP2() ? delta.x < 0 : delta.x > 0;
  if (!closingIn) return;
  const float width = bodyBoxCollider->size.x;
  const auto body = Physics::Raycast(Position(), delta, Length(delta) + width, EnemyMask).Nearest();
  // The distance counts from this body's centre. A body within one width cancels the whole step,
  // while one farther off leaves it untouched.
  if (body && body->distance <= width) delta = {};
}

void FighterMoveController2D::moveHorizontally(Vec2& delta, Rules rules) {
  const BattleCamera& camera = *BattleCamera::I();
  if (camera.CurrentWidthDiffTweenTwoChar() + delta.x >= MaxWidthApart(BattleCamera::Aspect())) {
    if (rules.movement) {
      // When P1 is on the left, the first test is false; for the computer's fighter IsPlayer is
      // false as well, so the two agree and it is on the right.
      const bool onTheRight = camera.P1IsOnTheRightSideOfP2() == character->IsPlayer();
      // Only a step away from the opponent is dropped. The return skips the wall test, so
      // mStoppedAtWall stays false.
      if (onTheRight == (delta.x > 0)) delta.x = 0;
      return;
    }
    // A thrown body is turned back, 12 becoming -12, and the reversed step must still pass the
    // wall test below.
    delta.x = -delta.x;
  }
  const float x = Position().x;
  const float halfWidth = bodyBoxCollider->size.x / 2;
  // A step over the wall is dropped whole, not shortened. With the edge at 495, the wall at 500
  // and a step of 8, the body stays at 495, too far off for Update to count it as touching; this
  // flag still tells of the meeting.
  mStoppedAtWall = x + halfWidth + delta.x > mapInfo->right || x - halfWidth + delta.x < mapInfo->left;
  if (mStoppedAtWall) delta.x = 0;
}

void FighterMoveController2D::moveVertically(Vec2& delta, Rules rules) {
  const float y = Position().y;
  // Steered moves answer only to the sky and the ground. Other moves do so until the fighters are
  // kMaxHeightApart apart, and from there the branches below decide.
  if (rules.movement || BattleCamera::I()->CurrentHeightDifTweenTwoChar() < kMaxHeightApart) {
    const float halfHeight = bodyBoxCollider->size.y / 2;
    const bool leaves =
        delta.y > 0 ? y + halfHeight + delta.y > mapInfo->sky : y - halfHeight + delta.y < mapInfo->ground;
    // Only the sky is recorded; a step stopped at the ground leaves the flag false.
    mStoppedAtSky = leaves && delta.y > 0;
    if (leaves) delta.y = 0;
  } else if (!rules.dead) {
    // A thrown body that is still alive loses its vertical motion here but keeps the horizontal.
    delta.y = 0;
  } else if (delta.y < 0 && y + delta.y < mapInfo->ground) {
    // A dead body goes on rising or falling, and is turned upward when its centre, not its lower
    // edge, would pass the ground.
    delta.y = -delta.y;
  }
}

void FighterMoveController2D::moveEnemy(Vec2& delta) const {
  const float halfWidth = bodyBoxCollider->size.x / 2;
  const float length = Length(delta);
  if (const auto body = Physics::Raycast(Position(), delta, length + halfWidth, EnemyMask).Nearest()) {
    // With a half width of 10, a step of 20 and the opponent 25 away, 15 is free, so the step
    // shrinks to 0.75 of itself. A body already closer than the half width gives 0, never a step
    // backward.
    delta *= std::max(body->distance - halfWidth, 0.F) / length;
  }
}

void FighterMoveController2D::Apply(Vec2 delta) {
  Self().Translate(delta);
  // A frame of no duration keeps the previous velocity and avoids a division by zero.
  if (Time::Delta() > 0) velocity = delta / Time::Delta();
}

}  // namespace zen
