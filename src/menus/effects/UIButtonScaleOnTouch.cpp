/*
 * Moves a progress value between 0 and 1 toward pressed or released, and blends the scale from it.
 */
#include "menus/effects/UIButtonScaleOnTouch.h"

namespace zen {

ZEN_REGISTER(UIButtonScaleOnTouch);

void UIButtonScaleOnTouch::Awake() {
  mButton = Self().Get<Button>();
  mOriginScale = Self().Scale();
  mScaleTo = mOriginScale * ScaleRatio;
}

void UIButtonScaleOnTouch::OnEnable() {
  Self().SetScale(mOriginScale);
  mOnSelect = false;
  mScaleProgress = 0;
}

void UIButtonScaleOnTouch::Update() {
  if (!mOnSelect && mScaleProgress == 0) return;  // at rest, the scale is free for a screen's own tweens
  // With 0.08 seconds and frames of 0.016, each step is 0.2; a time of 0 gets there in one frame.
  const float step = ScaleSpeed > 0 ? Time::UnscaledDelta() / ScaleSpeed : 1;
  mScaleProgress = Clamp01(mScaleProgress + (mOnSelect ? step : -step));
  Self().SetScale(Lerp(mOriginScale, mScaleTo, mScaleProgress));
}

}  // namespace zen
