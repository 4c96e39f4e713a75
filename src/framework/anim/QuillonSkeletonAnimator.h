#pragma once

#include <span>
#include <string>
#include <unordered_map>

#include "framework/anim/QuillonBaseAnimator.h"

namespace zen {
class Outfit;
class SkeletonAnimation;
}  // namespace zen

namespace zen::Quillon::Anim {

/// Drives the `SkeletonAnimation` on the same object.
class QuillonSkeletonAnimator : public QuillonBaseAnimator {
 public:
  void Need(Needs& needs) override;
  void Awake() override;
  void Start() override;

  /// Stays below 1 in a loop, and grows past it otherwise; 0 when nothing plays.
  float normalizedTime() const override;
  bool status() const override { return !isDisable; }
  /// Takes effect with the next `SetPlaySpeed`.
  void SetStatus(bool status) override { isDisable = !status; }
  float playSpeed() const override { return _playSpeed; }
  void SetPlaySpeed(float speed) override;
  /// Never restarts what is already playing, even by force. An unknown animation leaves none playing.
  void Play(std::string_view animationName, bool loop, bool force) override;
  void Play(int animationId, bool loop, bool force) override;
  void SetTimeScale(float timeScale) override;

  /// Also before the object has first been active.
  Ref<SkeletonAnimation> SkeletionAni() const;

  /// Empties every slot, then fills those named by the configs, each "anything/slot/piece".
  static void SetupAttachments(const Object& object, std::span<const std::string> configs);
  static void SetupAttachmentsUI(Outfit& outfit, std::span<const std::string> configs);

 private:
  Ref<SkeletonAnimation> mAnimator;
  std::unordered_map<int, std::string_view> mHashToName;
  float _playSpeed = 0;
  bool isDisable = false;
};

}  // namespace zen::Quillon::Anim

namespace zen {
using Quillon::Anim::QuillonSkeletonAnimator;
}
