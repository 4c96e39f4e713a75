/*
 * Restarts the spring on each enable, first killing a tween that may be left half done.
 */
#include "menus/effects/UIPopIn.h"

#include "engine/tween/Tween.h"

namespace zen {

ZEN_REGISTER(UIPopIn);

void UIPopIn::OnEnable() {
  Tweens::Kill(Self());
  Self().SetScale(mFullScale * from);
  Tweens::Scale(Self(), mFullScale, duration).SetEase(Ease::OutBack).SetDelay(delay).SetUnscaled();
}

}  // namespace zen
