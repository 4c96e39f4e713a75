#pragma once

// Small behaviours that sit beside, or hang on, a skeleton.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace zen {

class BaseCharacter;
enum class HitDataIndexName;

/// Lets an animation name its blow: an event "SetHitDataIndex" carries the hit's index as its integer.
class RedirectHitDataIndex final : public Behaviour {
 public:
  static constexpr std::string_view kEventName = "SetHitDataIndex";

  void Init(std::function<void(HitDataIndexName)> callback);
  void SetHitDataIndex(HitDataIndexName index) const { mCallback(index); }

 private:
  std::function<void(HitDataIndexName)> mCallback;
};

/// Strips the skeleton down to the listed pieces, each "anything/slot/piece".
class SkeletonAttachmentSetup final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("AttachmentConfigs", AttachmentConfigs); }
  void Start() override;

 private:
  std::vector<std::string> AttachmentConfigs;
};

/// Destroys its object when the skeleton's animation first ends.
class SkeletonAutoDestroy final : public Behaviour {
 public:
  void Start() override;
};

/// Hangs its object on a part of a fighter's rig, each name being looked for below the one before.
class SkeletonFollow final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("FollowBoneName", FollowBoneName); }
  void Init(const BaseCharacter& baseCharacter);

 private:
  std::vector<std::string> FollowBoneName;
};

/// How a skeleton is mirrored during one clip of a sequence.
struct SkeletonFlipBehaviour {
  void Describe(Fields& fields) { fields("flipX", flipX)("flipY", flipY); }

  bool flipX = false;
  bool flipY = false;
};

struct SkeletonFlipClip {
  void Describe(Fields& fields) { fields("template", behaviour); }
  /// Each playing of the clip gets a copy of its own.
  SkeletonFlipBehaviour CreatePlayable() const { return behaviour; }

  SkeletonFlipBehaviour behaviour;
};

}  // namespace zen
