#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace zen {

class SkeletonAnimation;

/// Keeps its object on a bone or a mount of the puppet on its parent: `BoneFollower: {follows: head}`.
class BoneFollower final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("follows", mFollows); }
  void Validate(const Data& source, Reader& reader) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class SkeletonAnimation;

  SkeletonAnimation* FindPuppet() const;
  /// Looks the name up, as each skin may put a mount elsewhere.
  void Bind(const SkeletonAnimation& puppet);
  void Follow(const SkeletonAnimation& puppet) const;

  std::string mFollows;
  Ref<SkeletonAnimation> mPuppet;
  std::size_t mBone = 0;
  Vec2 mOffset{};
};

}  // namespace zen
