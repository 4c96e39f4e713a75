/*
 * Places its object on a bone of the puppet that the parent object carries. Enabling joins the
 * puppet's followers and binds, which turns the name into a bone index and an offset; Follow then
 * works from those two alone. They stay as they are until the next Bind.
 */
#include "engine/anim/BoneFollower.h"

#include "engine/anim/SkeletonAnimation.h"

namespace zen {
namespace {

// The skin's mount wins over the skeleton's, and a name that neither has is taken as a bone's.
Mount FindMount(const std::string& name, const Skeleton& skeleton, const Skin* skin) {
  if (skin && skin->mounts.contains(name)) return skin->mounts.at(name);
  return skeleton.mounts.contains(name) ? skeleton.mounts.at(name) : Mount{name};
}

}  // namespace

ZEN_REGISTER(BoneFollower);

void BoneFollower::Validate(const Data& source, Reader& reader) {
  const SkeletonAnimation* const puppet = FindPuppet();
  // A parent without its puppet is named once, by what needs it there, rather than by each follower.
  if (!puppet) return;
  const Skeleton* const skeleton = puppet->GetSkeleton();
  if (skeleton && !skeleton->FindBone(FindMount(mFollows, *skeleton, nullptr).bone)) {
    reader.Fail(source, "there is no bone or mount '{}'", mFollows);
  }
}

void BoneFollower::OnEnable() {
  mPuppet = FindPuppet();
  if (!mPuppet) return;
  mPuppet->mFollowers.Add(*this);
  Bind(*mPuppet);
}

void BoneFollower::OnDisable() {
  if (mPuppet) mPuppet->mFollowers.Remove(*this);
}

SkeletonAnimation* BoneFollower::FindPuppet() const {
  return Self().Parent() ? Self().Parent()->Get<SkeletonAnimation>() : nullptr;
}

void BoneFollower::Bind(const SkeletonAnimation& puppet) {
  const Mount mount = FindMount(mFollows, *puppet.GetSkeleton(), puppet.GetSkin());
  const std::optional<std::size_t> bone = puppet.GetSkeleton()->FindBone(mount.bone);
  if (!bone) return Log::Error("{}: there is no bone '{}'", Self().Path(), mount.bone);
  mBone = *bone;
  mOffset = mount.at;
  Follow(puppet);
}

void BoneFollower::Follow(const SkeletonAnimation& puppet) const {
  const Affine& bone = puppet.Bones()[mBone];
  // The offset is in the bone's own axes: the bone carries it into the puppet's space, and ToLocal
  // from there to a local position.
  Self().SetLocalPosition(puppet.ToLocal().Point(bone.Point(mOffset)));
  Self().SetLocalAngle(AngleOf(bone.x));
}

}  // namespace zen
