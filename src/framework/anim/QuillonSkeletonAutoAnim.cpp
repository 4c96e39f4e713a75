/*
 * Walks through AnimFlowData in one routine, setting an animation and then waiting before the
 * next. The first run begins in Start, and later ones in OnEnable, which stops the old routine so
 * that two never drive the puppet at once.
 */
#include "framework/anim/QuillonSkeletonAutoAnim.h"

#include "engine/anim/SkeletonAnimation.h"

namespace zen::Quillon::Anim {

ZEN_REGISTER(QuillonSkeletonAutoAnim);

void QuillonSkeletonAutoAnim::Need(Needs& needs) { needs.Component<SkeletonAnimation>(); }

void QuillonSkeletonAutoAnim::Awake() { mAnimationPlayer = Self().Get<SkeletonAnimation>(); }

void QuillonSkeletonAutoAnim::OnEnable() {
  // Until Start has run this does nothing, or the first activation would start the list twice.
  if (!_isInit) return;
  StopAllRoutines();
  StartRoutine(PlayFlow());
}

void QuillonSkeletonAutoAnim::Start() {
  _isInit = true;
  StartRoutine(PlayFlow());
}

void QuillonSkeletonAutoAnim::SetAnimationPlayer(SkeletonAnimation* player) { mAnimationPlayer = player; }

Routine QuillonSkeletonAutoAnim::PlayFlow() {
  for (const AutoAnimInfo& info : AnimFlowData) {
    if (info.name.empty()) {
      mAnimationPlayer->SetEmptyAnimation(0);
    } else {
      mAnimationPlayer->SetAnimation(info.name, info.loop);
    }
    // Read after the change, so the wait below uses the new animation's length.
    const Animation* const playing = mAnimationPlayer->Current();
    if (info.duration > 0) {
      co_await Wait(info.duration);
    } else if (!info.loop && playing) {
      co_await Wait(playing->Duration());
    }
  }
}

}  // namespace zen::Quillon::Anim
