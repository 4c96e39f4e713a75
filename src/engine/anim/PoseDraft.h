#pragma once

// A pose is a map. Whatever it leaves out comes from the pose named by `from`, or else follows its parent as
// in the setup pose. Lengths are art units from the root. Angles are degrees, counter-clockwise, against
// the upright figure and not against the parent bone, so bending the torso doesn't swing the arms.
//
//   at: [x, y]                    where the centre bone is
//   BONE: angle
//   LIMB: [upper, lower, end]     the end may be left out, and is then in line with the lower bone
//   LIMBTo: [x, y, end]           puts the wrist or ankle there, folding the joint its natural way
//   move: {BONE: [dx, dy]}        shifts joints, as when a shoulder rolls into a punch
//   scale: {BONE: [x, y]}         squash and stretch; the bone's children inherit it
//   turn: angle                   afterwards turns the whole figure about its centre
//   mirror: true                  and makes it face the other way
//   hide: [SLOT, ...]
//   opacity: 0.5
//
// Placing a limb frees whatever it holds, so give a weapon's angle after its arm's.

#include "engine/anim/Skeleton.h"

namespace zen {

/// A pose as it is written. Others can be derived from it, as its reaches are not yet turned into angles.
class PoseDraft {
 public:
  explicit PoseDraft(const Skeleton& skeleton) : mSkeleton(&skeleton), mBase(skeleton.SetupPose()) {}

  /// Applies one entry of the pose's map.
  void Read(const Data& entry, Reader& reader);
  Pose Resolve() const;

 private:
  struct Reach {
    const Skeleton::Limb* limb;
    Vec2 target;
  };
  using Angles = std::array<std::optional<float>, kMaxBones>;

  bool ReadLimb(const Data& entry, Reader& reader);
  void ReadPerBone(const Data& entry, Reader& reader);
  void ReadHidden(const Data& entry, Reader& reader);
  void Release(std::size_t bone);
  void Solve(const Reach& reach, Vec2 from, Angles& angles) const;

  const Skeleton* mSkeleton;
  Pose mBase;
  Angles mAngles;
  std::array<std::optional<Reach>, kMaxBones> mReaches;  // by the limb's upper bone
  float mTurn = 0;
};

}  // namespace zen
