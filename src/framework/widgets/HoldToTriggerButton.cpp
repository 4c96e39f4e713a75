/*
 * Repeats a button's click at a fixed interval during a press. A press restarts the timer, so the
 * first repeat comes one full interval later.
 */
#include "framework/widgets/HoldToTriggerButton.h"

#include "engine/ui/Button.h"

namespace zen {

ZEN_REGISTER(HoldToTriggerButton);

void HoldToTriggerButton::Describe(Fields& fields) { fields("RateTime", RateTime); }

void HoldToTriggerButton::Need(Needs& needs) { needs.Component<Button>(); }

void HoldToTriggerButton::Awake() { mButton = Self().Get<Button>(); }

void HoldToTriggerButton::OnPointerDown(const PointerEvent& /*event*/) {
  mHoldingTime = 0;
  mOnHold = mButton->interactable;
}

void HoldToTriggerButton::Update() {
  if (!mOnHold || !mButton->interactable) return;
  mHoldingTime += Time::Delta();
  if (mHoldingTime < RateTime) return;
  // Keeping the remainder holds the average rate: at an interval of 0.15, a sum of 0.17 clicks and
  // leaves 0.02. A frame gives at most one click.
  mHoldingTime -= RateTime;
  mButton->Click();
}

}  // namespace zen
