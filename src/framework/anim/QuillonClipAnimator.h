#pragma once

#include "framework/anim/QuillonBaseAnimator.h"

namespace zen {
class ClipAnimator;
}

namespace zen::Quillon::Anim {

/// Drives the `ClipAnimator` on the same object. Each clip says for itself whether it loops.
class QuillonClipAnimator : public QuillonBaseAnimator {
 public:
  void Need(Needs& needs) override;
  void Awake() override;

  float normalizedTime() const override;
  float GetAnimDuration(std::string_view name) const override;
  bool status() const override;
  void SetStatus(bool status) override;
  float playSpeed() const override;
  void SetPlaySpeed(float speed) override;
  void Play(std::string_view animationName, bool loop, bool force) override;
  void Play(int animationId, bool loop, bool force) override;

 private:
  Ref<ClipAnimator> mAnimator;
};

}  // namespace zen::Quillon::Anim

namespace zen {
using Quillon::Anim::QuillonClipAnimator;
}
