#include "engine/anim/TrailingBones.h"

namespace zen {
namespace {

constexpr float kStiffness = 170;
constexpr float kDamping = 13;
/// Longer steps would make the springs blow up.
constexpr float kLongestStep = 1.F / 30;
/// The speed, in art units a second, at which the wind has half of its full effect.
constexpr float kHalfWind = 450;
/// The share of its parent's turn that a loose part misses at first.
constexpr float kInertia = 0.6F;
/// Where a loose part points in its own bone: behind, and a little down.
constexpr Vec2 kHang{-0.9F, -0.44F};
constexpr float kCalmFlutterRate = 3.5F;  // radians a second
constexpr float kWindFlutterRate = 20;

}  // namespace

void TrailingBones::Spring::Pull(float target, float seconds) {
  const float step = std::min(seconds, kLongestStep);
  speed += ((target - angle) * kStiffness - speed * kDamping) * step;
  angle += speed * step;
}

void TrailingBones::Advance(const Skeleton& skeleton, const Placements& placements, const Affine& toWorld,
                            float seconds) {
  if (seconds <= 0) return;
  for (std::size_t i = 0; i < skeleton.bones.size(); ++i) {
    const Skeleton::Bone& bone = skeleton.bones[i];
    if (!bone.trailing || !bone.parent) continue;
    Spring& spring = mSprings[i];
    const Affine boneToWorld = toWorld * placements[i];
    const float parentAngle = AngleOf(placements[*bone.parent].y);
    if (!spring.anchor) spring = {boneToWorld.origin, parentAngle, 0, 0, static_cast<float>(i)};

    const Vec2 wind = boneToWorld.Inverse().Vector(*spring.anchor - boneToWorld.origin) / seconds;
    const float strength = Length(wind) / (Length(wind) + kHalfWind);
    const auto [swing, flutter] = *bone.trailing;
    spring.anchor = boneToWorld.origin;
    spring.angle -=
        kInertia * std::remainder(parentAngle - std::exchange(spring.parentAngle, parentAngle), 360.F);
    spring.phase =
        Repeat(spring.phase + Lerp(kCalmFlutterRate, kWindFlutterRate, strength) * seconds, 2 * kPi);
    spring.Pull(2 * swing * strength * Cross(kHang, Normalized(wind)) +
                    flutter * (1 + 3 * strength) * std::sin(spring.phase),
                seconds);
    spring.angle = std::clamp(spring.angle, -std::abs(swing), std::abs(swing));
  }
}

void TrailingBones::AddTo(Pose& pose) const {
  for (std::size_t i = 0; i < kMaxBones; ++i) pose.bones[i].angle += mSprings[i].angle;
}

}  // namespace zen
