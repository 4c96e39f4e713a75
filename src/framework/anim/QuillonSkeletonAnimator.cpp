/*
 * Plays a skeleton's animations by name or by hashed id, and passes the puppet's events on to the
 * base class's events. Awake builds the table from ids to names and Start connects the events, so
 * playing by id works only after Awake. Playing by name works earlier, because SkeletionAni looks
 * the component up when it isn't stored yet.
 */
#include "framework/anim/QuillonSkeletonAnimator.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Text.h"

namespace zen::Quillon::Anim {

ZEN_REGISTER(QuillonSkeletonAnimator);

void QuillonSkeletonAnimator::Need(Needs& needs) { needs.Component<SkeletonAnimation>(); }

void QuillonSkeletonAnimator::Awake() {
  mAnimator = Self().Get<SkeletonAnimation>();
  const Skeleton* const skeleton = mAnimator->GetSkeleton();
  if (!skeleton) return;
  // The table holds views of the names, not copies, so the skeleton's animations must outlive it.
  for (const Animation& animation : skeleton->animations)
    mHashToName[HashName(animation.name)] = animation.name;
}

void QuillonSkeletonAnimator::Start() {
  mAnimator->onEvent.Subscribe(
      this, [this](const AnimationEvent& event) { onAnimTriggerEvent.Raise(event.name, event.values); });
  mAnimator->onComplete.Subscribe(
      this, [this](const Animation& animation) { onAnimCompleteCallback.Raise(animation.name); });
}

Ref<SkeletonAnimation> QuillonSkeletonAnimator::SkeletionAni() const {
  return mAnimator ? mAnimator.Get() : Self().Get<SkeletonAnimation>().Get();
}

float QuillonSkeletonAnimator::normalizedTime() const {
  const Ref<SkeletonAnimation> puppet = SkeletionAni();
  const float duration = puppet->Current() ? puppet->Current()->Duration() : 0;
  // Nothing playing and an animation without length both end here, which avoids a division by
  // zero.
  if (duration == 0) return 0;
  // At 5 seconds into a 2 second animation, a loop gives 0.5 and a single run gives 2.5.
  return (puppet->IsLooping() ? std::fmod(puppet->TrackTime(), duration) : puppet->TrackTime()) / duration;
}

void QuillonSkeletonAnimator::SetPlaySpeed(float speed) {
  _playSpeed = speed;
  // While disabled the puppet gets a time scale of 0 and stands still, but `_playSpeed` keeps the
  // speed that was asked for.
  SetTimeScale(status() ? speed : 0);
}

void QuillonSkeletonAnimator::Play(std::string_view animationName, bool loop, bool /*force*/) {
  const Ref<SkeletonAnimation> puppet = SkeletionAni();
  // The loop flag counts as well, so the same animation with another flag is set anew.
  if (puppet->Current() && puppet->AnimationName() == animationName && puppet->IsLooping() == loop) return;
  const Skeleton* const skeleton = puppet->GetSkeleton();
  if (const Animation* animation = skeleton ? skeleton->FindAnimation(animationName) : nullptr) {
    puppet->SetAnimation(*animation, loop);
  } else {
    puppet->ClearState();
  }
}

void QuillonSkeletonAnimator::Play(int animationId, bool loop, bool force) {
  const auto found = mHashToName.find(animationId);
  // An id missing from the table clears the puppet, just as an unknown name does.
  if (found == mHashToName.end()) return SkeletionAni()->ClearState();
  Play(found->second, loop, force);
}

void QuillonSkeletonAnimator::SetTimeScale(float timeScale) { SkeletionAni()->timeScale = timeScale; }

void QuillonSkeletonAnimator::SetupAttachments(const Object& object, std::span<const std::string> configs) {
  if (auto puppet = object.Get<SkeletonAnimation>()) SetupAttachmentsUI(puppet->GetOutfit(), configs);
}

void QuillonSkeletonAnimator::SetupAttachmentsUI(Outfit& outfit, std::span<const std::string> configs) {
  outfit.Clear();
  for (const std::string& config : configs) {
    const std::vector<std::string> words = Split(config, '/');
    // "body/hat/cap" puts "cap" into "hat", and the first word is ignored. Shorter configs are
    // skipped silently, while a piece that can't be attached is logged and the rest go on.
    if (words.size() < 3) continue;
    if (!outfit.Attach(words[1], words[2])) Log::Error("There is no attachment '{}'", config);
  }
}

}  // namespace zen::Quillon::Anim
