#pragma once

#include "engine/anim/Pose.h"
#include "engine/render/Renderer.h"

namespace zen {

class SkeletonAnimation;

/// Leaves fading after-images behind the puppet on the same object.
class SkeletonGhost final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  void Need(Needs& needs) override;
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(Painter& painter) const override;
  Rect Bounds() const override;

  int ImageCount() const;

  /// Turning it off lets the images that are there fade out.
  bool ghostingEnabled = false;
  Color color;
  /// Seconds between images, and that each one lasts.
  float interval = 0.045F;
  float lifetime = 0.22F;

 private:
  static constexpr std::size_t kMaxImages = 6;

  struct Image {
    Affine toWorld;
    Placements bones;
    std::bitset<kMaxSlots> hidden;
    Rect bounds;
    Color color;
    float timeLeft = 0;
  };

  Ref<SkeletonAnimation> mPuppet;
  std::array<Image, kMaxImages> mImages;
  std::size_t mOldest = 0;
  float mUntilNext = 0;
};

}  // namespace zen
