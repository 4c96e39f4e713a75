/*
 * Runs an endless scale tween while enabled. Disabling kills it at whatever size it had, so each
 * enabling first sets `ScaleFrom` again. At 0.8 seconds each way, a pulse takes 1.6.
 */
#include "framework/widgets/NotificationEffect.h"

namespace zen::Quillon::GameNotice {

ZEN_REGISTER(NotificationEffect);

void NotificationEffect::Describe(Fields& fields) {
  fields("ScaleFrom", ScaleFrom)("ScaleTo", ScaleTo)("ScaleTime", ScaleTime);
}

void NotificationEffect::OnEnable() {
  Self().SetScale(ScaleFrom);
  mEffect = Tweens::Sequence(*this)
                .Append(Tweens::Scale(Self(), ScaleTo, ScaleTime))
                .Append(Tweens::Scale(Self(), ScaleFrom, ScaleTime))
                .SetLoops(Tween::kForever);
}

}  // namespace zen::Quillon::GameNotice
