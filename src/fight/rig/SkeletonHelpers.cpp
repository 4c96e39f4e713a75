/*
 * Ties objects to skeletons by listening to animation events, trimming attachments or reparenting
 * to a bone. RedirectHitDataIndex and SkeletonFollow are set up through Init, which needs a
 * callback or a fighter; the other two work from Start.
 */
#include "fight/rig/SkeletonHelpers.h"

#include "engine/anim/SkeletonAnimation.h"
#include "fight/fighter/BaseCharacter.h"
#include "framework/Extensions.h"
#include "framework/anim/QuillonSkeletonAnimator.h"

namespace zen {

ZEN_REGISTER(RedirectHitDataIndex, SkeletonAttachmentSetup, SkeletonAutoDestroy, SkeletonFollow);

void RedirectHitDataIndex::Init(std::function<void(HitDataIndexName)> callback) {
  mCallback = std::move(callback);
  Self().Get<SkeletonAnimation>()->onEvent.Subscribe(this, [this](const AnimationEvent& event) {
    if (event.name == kEventName) SetHitDataIndex(static_cast<HitDataIndexName>(event.values.integer));
  });
}

void SkeletonAttachmentSetup::Start() {
  QuillonSkeletonAnimator::SetupAttachments(Self(), AttachmentConfigs);
}

void SkeletonAutoDestroy::Start() {
  // Without a skeleton nothing is subscribed, and the object lives on.
  if (auto puppet = Self().Get<SkeletonAnimation>()) {
    puppet->onComplete.Subscribe(this, [this](const Animation&) { Destroy(&Self()); });
  }
}

void SkeletonFollow::Init(const BaseCharacter& baseCharacter) {
  Object* part = &baseCharacter.AnimatorTransform();
  for (const std::string& name : FollowBoneName) {
    part = FindDeepChild(*part, name);
    // Nothing is reparented until the whole path is found, so a missing name leaves the object
    // where it was.
    if (!part) return;
  }
  Self().SetParent(part);
  // Puts the object exactly on the part. With no names listed, that is the animator's own
  // transform.
  Self().SetLocalPosition({});
}

}  // namespace zen
