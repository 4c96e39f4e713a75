#pragma once

#include "engine/anim/Skeleton.h"

namespace zen {

/// Lets capes, hair and tails lag behind the body, stream in the wind of its flight, and flutter.
class TrailingBones {
 public:
  /// `placements` are the last frame's, and `toWorld` is where the skeleton is now.
  void Advance(const Skeleton& skeleton, const Placements& placements, const Affine& toWorld, float seconds);
  void AddTo(Pose& pose) const;
  void Reset() { *this = {}; }

 private:
  struct Spring {
    void Pull(float target, float seconds);

    std::optional<Vec2> anchor;  // in the world
    float parentAngle = 0;
    float angle = 0;
    float speed = 0;
    float phase = 0;
  };

  std::array<Spring, kMaxBones> mSprings;
};

}  // namespace zen
