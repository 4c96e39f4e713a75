/*
 * Loads skeletons, ties their parts together and places their bones. Find goes through the cache;
 * a new skeleton is parsed, its fields are read, and Link turns the names of bones into indices
 * before the animations are read against them. Afterwards SetupPose gives the resting pose, and
 * Place turns a pose into one transform per bone. Both lean on what Link checks: the number of
 * bones, and for Place also that parents come first.
 */
#include "engine/anim/Skeleton.h"

#include "engine/anim/AnimationReader.h"
#include "engine/assets/Assets.h"

namespace zen {
namespace {

template <class Items>
std::optional<std::size_t> IndexByName(const Items& items, std::string_view name) {
  // Of two items with the same name, the first is found.
  const auto found = std::ranges::find(items, name, &Items::value_type::name);
  if (found == items.end()) return std::nullopt;
  return static_cast<std::size_t>(found - items.begin());
}

}  // namespace

void Skeleton::Bone::Describe(Fields& fields) {
  fields("name", name)("parent", parentName)("at", setup.at)("angle", setup.angle)("trails", trailing);
}

const Skeleton* Skeleton::Find(std::string_view name) {
  return Assets::Cached<Skeleton>(name, [name]() -> std::shared_ptr<Skeleton> {
    const std::string path = fmt::format("skeletons/{}", name);
    // One that isn't there is reported by the parser, as one that can't be read is.
    const std::optional<Data> source = Assets::Parse(path);
    if (!source) return nullptr;
    auto skeleton = std::make_shared<Skeleton>();
    skeleton->file = path + ".yaml";
    Reader reader;
    ReadValue(*skeleton, *source, reader);
    const bool sound = skeleton->Link(*source, reader);
    // Animations are read only for a skeleton whose bones are linked. Their problems are logged
    // below but don't cost the skeleton, as `sound` is already settled.
    if (sound) skeleton->animations = ReadAnimations(*skeleton, skeleton->mAnimationFiles, reader);
    Assets::detail::LogProblems(path, reader);
    return sound ? skeleton : nullptr;
  });
}

std::string Skeleton::ProblemOf(std::string_view name) {
  return Assets::ProblemOf(fmt::format("skeletons/{}", name));
}

void Skeleton::Describe(Fields& fields) {
  fields("bones", bones)("slots", slots)("limbs", limbs)("centre", mCentreName)("mounts", mounts);
  fields("framings", framings)("events", events)("animations", mAnimationFiles);
}

// True if linking adds no problem of its own; those noted earlier, while the fields were read,
// don't count.
bool Skeleton::Link(const Data& source, Reader& reader) {
  const std::size_t problems = reader.problems.size();
  if (bones.empty() || bones.size() > kMaxBones || slots.size() > kMaxSlots) {
    reader.Fail(source, "a skeleton has 1 to {} bones and at most {} slots", kMaxBones, kMaxSlots);
  }
  const auto require = [&](const std::string& name) {
    const std::optional<std::size_t> bone = FindBone(name);
    if (!bone) reader.Fail(source, "there is no bone '{}'", name);
    // Index 0 only lets linking go on and report the other names too; the failure already makes
    // the result false.
    return bone.value_or(0);
  };
  for (std::size_t i = 0; i < bones.size(); ++i) {
    Bone& bone = bones[i];
    if (bone.parentName.empty()) continue;
    bone.parent = require(bone.parentName);
    // Place and PoseDraft::Resolve go through the bones once and read the parent's result, so it
    // has to be there first. A bone that names itself as parent fails here too.
    if (*bone.parent >= i) reader.Fail(source, "the bone '{}' must come after its parent", bone.name);
  }
  for (Slot& slot : slots) slot.bone = require(slot.boneName);
  for (auto& limb : limbs) std::ranges::transform(limb.second.boneNames, limb.second.bones.begin(), require);
  for (const auto& mount : mounts) require(mount.second.bone);
  if (!mCentreName.empty()) centre = require(mCentreName);
  return reader.problems.size() == problems;
}

std::optional<std::size_t> Skeleton::FindBone(std::string_view name) const {
  return IndexByName(bones, name);
}

std::optional<std::size_t> Skeleton::FindSlot(std::string_view name) const {
  return IndexByName(slots, name);
}

const Animation* Skeleton::FindAnimation(std::string_view name) const {
  const std::optional<std::size_t> index = IndexByName(animations, name);
  return index ? &animations[*index] : nullptr;
}

Pose Skeleton::SetupPose() const {
  Pose pose;
  std::ranges::transform(bones, pose.bones.begin(), &Bone::setup);
  return pose;
}

void Skeleton::Place(const Pose& pose, Placements& placements) const {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const BonePose& bone = pose.bones[i];
    Affine local = Affine::From(bone.at, bone.angle, bone.scale);
    if (i == centre && pose.mirrored) {
      // Flips the figure about the centre joint, which stays where it is. Bones below inherit the
      // flip through their parent's placement, and bones outside that branch don't.
      local.x.x = -local.x.x;
      local.y.x = -local.y.x;
    }
    placements[i] = bones[i].parent ? placements[*bones[i].parent] * local : local;
  }
}

}  // namespace zen
