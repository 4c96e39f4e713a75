/*
 * Gathers the entries of a written pose and turns them into a pose that can be shown. Read files
 * each entry under the base pose, the upright angles, the reaches or the turn. Resolve then walks
 * the bones parents first, solves a reach once its joint's position is known, and makes the
 * upright angles relative to the parent. It works on copies, so the draft itself stays as it was
 * written.
 */
#include "engine/anim/PoseDraft.h"

namespace zen {
namespace {

constexpr std::string_view kReachSuffix = "To";
/// Limbs swing further forward than back, so keys on either side of "straight up" stay close together.
constexpr float kFurthestBack = -130;

/// The angle between the sides `a` and `b` of a triangle; 0 or 180 if the sides can't meet.
float CornerAngle(float a, float b, float opposite) {
  return Degrees(std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.F, 1.F)));
}

}  // namespace

void PoseDraft::Read(const Data& entry, Reader& reader) {
  const std::string& key = entry.key;
  if (key == "at") return ReadValue(mBase.bones[mSkeleton->centre].at, entry, reader);
  if (key == "turn") return ReadValue(mTurn, entry, reader);
  if (key == "mirror") return ReadValue(mBase.mirrored, entry, reader);
  if (key == "opacity") return ReadValue(mBase.opacity, entry, reader);
  if (key == "move" || key == "scale") return ReadPerBone(entry, reader);
  if (key == "hide") return ReadHidden(entry, reader);
  if (const auto bone = mSkeleton->FindBone(key)) return ReadValue(mAngles[*bone], entry, reader);
  if (!ReadLimb(entry, reader)) reader.Fail(entry, "there is no bone or limb '{}'", key);
}

// False only if no limb has that name, so that Read can report it. A wrong count is reported here
// and returns true, leaving the draft unchanged.
bool PoseDraft::ReadLimb(const Data& entry, Reader& reader) {
  std::string_view name = entry.key;
  const bool reaches = name.ends_with(kReachSuffix);
  if (reaches) name.remove_suffix(kReachSuffix.size());
  const auto found = mSkeleton->limbs.find(name);
  if (found == mSkeleton->limbs.end()) return false;

  std::vector<float> values;
  ReadValue(values, entry, reader);
  if (values.size() < 2 || values.size() > 3) {
    reader.Report(entry, "a limb takes two or three numbers");
    return true;
  }
  const auto [upper, lower, end] = found->second.bones;
  Release(upper);
  if (reaches) {
    mReaches[upper] = {&found->second, {values[0], values[1]}};
  } else {
    mAngles[upper] = values[0];
    mAngles[lower] = values[1];
  }
  // Zero against the lower bone keeps the end in line, unless a third number gives it an upright
  // angle.
  mBase.bones[end].angle = 0;
  if (values.size() == 3) mAngles[end] = values[2];
  return true;
}

void PoseDraft::ReadPerBone(const Data& entry, Reader& reader) {
  std::map<std::string, Vec2> values;
  ReadValue(values, entry, reader);
  for (const auto& [name, value] : values) {
    const std::optional<std::size_t> bone = mSkeleton->FindBone(name);
    if (!bone) {
      reader.Fail(entry, "there is no bone '{}'", name);
    } else if (entry.key == "scale") {
      mBase.bones[*bone].scale = value;
    } else {
      // Measured from the setup pose and not from the current value, so a second shift replaces
      // the first instead of adding to it.
      mBase.bones[*bone].at = mSkeleton->bones[*bone].setup.at + value;
    }
  }
}

void PoseDraft::ReadHidden(const Data& entry, Reader& reader) {
  std::vector<std::string> names;
  ReadValue(names, entry, reader);
  // The list replaces an inherited one, so an empty list shows every slot again.
  mBase.hidden.reset();
  for (const std::string& name : names) {
    if (const auto slot = mSkeleton->FindSlot(name)) {
      mBase.hidden.set(*slot);
    } else {
      reader.Fail(entry, "there is no slot '{}'", name);
    }
  }
}

void PoseDraft::Release(std::size_t bone) {
  mAngles[bone].reset();
  mReaches[bone].reset();
  for (std::size_t i = bone + 1; i < mSkeleton->bones.size(); ++i) {
    if (mSkeleton->bones[i].parent == bone) Release(i);
  }
}

Pose PoseDraft::Resolve() const {
  Pose pose = mBase;
  Angles angles = mAngles;
  std::array<Vec2, kMaxBones> joints{};
  for (std::size_t i = 0; i < mSkeleton->bones.size(); ++i) {
    const std::optional<std::size_t> parent = mSkeleton->bones[i].parent;
    const float parentAngle = parent ? *angles[*parent] : 0;
    BonePose& bone = pose.bones[i];
    joints[i] = (parent ? joints[*parent] : Vec2{}) + Rotated(bone.at, parentAngle);
    if (mReaches[i]) Solve(*mReaches[i], joints[i], angles);
    // With the parent at 30 and 50 asked for, the bone stores 20. One without an angle keeps its
    // own and follows the parent.
    if (angles[i]) bone.angle = *angles[i] - parentAngle;
    angles[i] = parentAngle + bone.angle;
  }
  // Added after the loop, so that the upright angles of the bones below can't cancel it.
  pose.bones[mSkeleton->centre].angle += mTurn;
  return pose;
}

// The two bones and the line to the target form a triangle, whose corners on that line tell how
// far each bone leans off it. With lengths 3 and 4 and a distance of 5, they are about 53 and 37
// degrees, so the joint folds by 90. A target too far away gives 0 for both, and the limb points
// straight at it.
void PoseDraft::Solve(const Reach& reach, Vec2 from, Angles& angles) const {
  const auto [upper, lower, end] = reach.limb->bones;
  const float upperLength = Length(mBase.bones[lower].at);
  const float lowerLength = Length(mBase.bones[end].at);
  const float distance = std::max(Distance(from, reach.target), 1e-3F);
  const float straight = AngleOf(reach.target - from) - AngleOf(mBase.bones[lower].at);
  // Wraps into the full turn that starts at -130, so 250 becomes -110.
  const float heading = Repeat(straight - kFurthestBack, 360) + kFurthestBack;
  angles[upper] = heading - reach.limb->bend * CornerAngle(upperLength, distance, lowerLength);
  angles[lower] = heading + reach.limb->bend * CornerAngle(lowerLength, distance, upperLength);
}

}  // namespace zen
