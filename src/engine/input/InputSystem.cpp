/*
 * Turns input fed at odd moments into values that hold for a whole frame. Keys settle first, then
 * the pointer events and the poll go out, and the named controls settle last, so what a handler
 * feeds to a control counts in the same frame.
 */
#include "engine/input/InputSystem.h"

#include <numeric>

namespace zen {

void LatchedButton::Set(bool down, Controls::Source source) {
  const auto holder = static_cast<std::size_t>(source);
  // Only a source's own change from up to down is a press; repeated downs add none.
  if (down && !mHolders[holder]) mPressDue = true;
  mHolders[holder] = down;
}

void LatchedButton::BeginFrame() {
  mPressed = std::exchange(mPressDue, false);
  // After a quick tap no holder is left, yet the button reads as held for one frame.
  mHeld = mPressed || mHolders.any();
}

void InputSystem::Run(Phase phase) {
  if (phase != Phase::Input) return;
  for (LatchedButton& key : mKeys) key.BeginFrame();

  // A handler may feed more input, which then waits for the next frame.
  mDelivering.swap(mQueued);
  for (const PointerInput& input : mDelivering) pointer.Raise(input);
  mDelivering.clear();
  poll.Raise();

  for (auto& [name, control] : mControls) {
    control.button.BeginFrame();
    // Tilts of 0.8 and 1 give 1, and opposite ones cancel out.
    control.axis = std::clamp(std::reduce(control.tilts.begin(), control.tilts.end()), -1.F, 1.F);
  }
}

const InputSystem::Control* InputSystem::Find(std::string_view name) const {
  const auto found = mControls.find(name);
  return found == mControls.end() ? nullptr : &found->second;
}

InputSystem::Control& InputSystem::FindOrAdd(std::string_view name) {
  const auto found = mControls.find(name);
  return found == mControls.end() ? mControls[std::string(name)] : found->second;
}

}  // namespace zen
