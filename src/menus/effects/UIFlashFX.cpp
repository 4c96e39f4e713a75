/*
 * Repeats a flash for as long as its routine runs: the child fades in and out while crossing over,
 * and the element swells with it. Without that child nothing starts.
 */
#include "menus/effects/UIFlashFX.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace zen {
namespace {

constexpr float kPeakAlpha = 0.8F;

}  // namespace

ZEN_REGISTER(UIFlashFX);

void UIFlashFX::Describe(Fields& fields) {
  fields("Duration", Duration)("Interval", Interval)("ScaleSize", ScaleSize)("DelayTime", DelayTime);
}

void UIFlashFX::OnEnable() {
  // Looked up only once, so that the start position is read before any sweep has moved the child.
  if (const Object* child = mFlashFX ? nullptr : Self().FindChild("UIFlashFX")) {
    mFlashFX = child->Get<Image>();
    mFXInitPos = child->AnchoredPosition();
  }
  if (mFlashFX) StartRoutine(CRFX());
}

Routine UIFlashFX::CRFX() {
  co_await Wait(DelayTime < 0 ? Random::Particles().Value() : DelayTime);
  while (true) {
    Flash();
    co_await Wait(Interval);
  }
}

void UIFlashFX::Flash() {
  // Each flash kills the last one's tweens and resets their values, so an interval shorter than
  // the duration can't build up drift.
  Tweens::Kill(*mFlashFX);
  mFlashFX->color = Color::White().WithAlpha(0);
  Tweens::Fade(*mFlashFX, kPeakAlpha, Duration / 2).SetLoops(2, LoopType::Yoyo);

  Object& shine = mFlashFX->Self();
  Tweens::Kill(shine);
  shine.SetAnchoredPosition(mFXInitPos);
  Tweens::MoveAnchored(shine, -mFXInitPos, Duration);

  Tweens::Kill(Self());
  Self().SetScale(mOriginScale);
  Tweens::Scale(Self(), ScaleSize, Duration / 2).SetEase(Ease::OutCubic).SetLoops(2, LoopType::Yoyo);
}

}  // namespace zen
