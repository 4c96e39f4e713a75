#pragma once

#include <string_view>

#include "engine/anim/AnimationEvent.h"
#include "engine/scene/Behaviour.h"

namespace zen::Quillon::Anim {

/// What fighters, skills and previews play animations through. An animation's id is `HashName` of its name.
class QuillonBaseAnimator : public Behaviour {
 public:
  /// How many lengths of the current animation have passed.
  virtual float normalizedTime() const { return 0; }
  /// In seconds; -1 if it isn't known.
  virtual float GetAnimDuration(std::string_view /*name*/) const { return -1; }
  virtual bool status() const { return mStatus; }
  virtual void SetStatus(bool status) { mStatus = status; }
  virtual float playSpeed() const { return mPlaySpeed; }
  virtual void SetPlaySpeed(float speed) { mPlaySpeed = speed; }
  virtual void Play(std::string_view /*animationName*/, bool /*loop*/, bool /*force*/) {}
  virtual void Play(int /*animationId*/, bool /*loop*/, bool /*force*/) {}
  virtual void SetTimeScale(float /*timeScale*/) {}

  Event<std::string_view, const EventValues&> onAnimTriggerEvent;
  Event<std::string_view> onAnimCompleteCallback;

 private:
  bool mStatus = false;
  float mPlaySpeed = 0;
};

}  // namespace zen::Quillon::Anim

namespace zen {
using Quillon::Anim::QuillonBaseAnimator;
}
