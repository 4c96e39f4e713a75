/*
 * Animates scenery frame by frame: a cloud along a path fixed in Start, a sprite's offset from the
 * clock, and a foreground's scale from the fighters' distance.
 */
#include "battle/effects/Scenery.h"

#include "engine/render/SpriteRenderer.h"
#include "fight/camera/BattleCamera.h"

namespace zen {

ZEN_REGISTER(MovingCloud, Parallax, ZoomingForeGround, MovingForgeGround);

void MovingCloud::Start() {
  const Vec2 position = Self().LocalPosition();
  mTargetPos = {TargetPoint->LocalPosition().x, position.y};
  mStartPos = {-mTargetPos.x, mTargetPos.y};
  const float totalDistance = Distance(mStartPos, mTargetPos);
  // Starts the pass where the cloud was placed. With a target at x = 100 and the cloud at 50, it
  // has done 150 of 200, or 0.75. A path of no length starts at 0.
  mCurrentTime = totalDistance > 0 ? Distance(mStartPos, position) / totalDistance : 0;
}

void MovingCloud::Update() {
  mCurrentTime = Repeat(mCurrentTime + Time::Delta() / MovingTime, 1);
  Self().SetLocalPosition(Lerp(mStartPos, mTargetPos, mCurrentTime));
}

void Parallax::Need(Needs& needs) { needs.Component<SpriteRenderer>(); }

void Parallax::Start() { renderer = Self().Get<SpriteRenderer>(); }

void Parallax::Update() {
  // The whole repeats are dropped before narrowing to float, which would lose the fraction's
  // precision as the time grows.
  offset.x = static_cast<float>(std::fmod(Time::Now() * speed, 1.0));
  renderer->offset = offset;
}

void ZoomingForeGround::Describe(Fields& fields) {
  fields("scalingFactor", scalingFactor)("minScale", minScale)("maxScale", maxScale);
}

void ZoomingForeGround::Update() {
  constexpr float kFollowRate = 0.5F;
  const Vec2 wanted = scalingFactor * BattleCamera::I()->CurrentWidthDiffTweenTwoChar();
  // Closes about half of the gap per second, then keeps both axes within the limits.
  Self().SetScale(glm::clamp(Lerp(Self().Scale(), wanted, Time::Delta() * kFollowRate), minScale, maxScale));
}

}  // namespace zen
