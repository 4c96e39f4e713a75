/*
 * Hands the animator interface on to the ClipAnimator that Awake looks up. Status and speed are
 * read from and written to that component, so the base class's own copies aren't used. The
 * reference is empty until Awake has run, so the calls must come after it.
 */
#include "framework/anim/QuillonClipAnimator.h"

#include "engine/anim/ClipAnimator.h"

namespace zen::Quillon::Anim {

ZEN_REGISTER(QuillonClipAnimator);

void QuillonClipAnimator::Need(Needs& needs) { needs.Component<ClipAnimator>(); }

void QuillonClipAnimator::Awake() { mAnimator = Self().Get<ClipAnimator>(); }

float QuillonClipAnimator::normalizedTime() const { return mAnimator->NormalizedTime(); }

float QuillonClipAnimator::GetAnimDuration(std::string_view name) const { return mAnimator->LengthOf(name); }

bool QuillonClipAnimator::status() const { return mAnimator->IsEnabled(); }

void QuillonClipAnimator::SetStatus(bool status) { mAnimator->SetEnabled(status); }

float QuillonClipAnimator::playSpeed() const { return mAnimator->speed; }

void QuillonClipAnimator::SetPlaySpeed(float speed) { mAnimator->speed = speed; }

void QuillonClipAnimator::Play(std::string_view animationName, bool loop, bool force) {
  // Both overloads meet in the one that takes an id, so ids must come from HashName.
  Play(HashName(animationName), loop, force);
}

void QuillonClipAnimator::Play(int animationId, bool /*loop*/, bool force) {
  force ? mAnimator->Restart(animationId) : mAnimator->Play(animationId);
}

}  // namespace zen::Quillon::Anim
