/*
 * Keeps two layers of state: what has been fed so far, and what readers see for the current frame.
 * Setters touch the first layer, and `Run` carries it over to the second, so readers within a
 * frame agree whatever arrives meanwhile.
 */
#pragma once

#include <array>
#include <bitset>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Controls.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace zen {

/// Anything that is up or down, read once a frame, so that a press between two frames isn't lost.
class LatchedButton {
 public:
  void Set(bool down, Controls::Source source = Controls::Source::Script);
  void Press() { mPressDue = true; }
  void BeginFrame();

  bool IsHeld() const { return mHeld; }
  bool WasPressed() const { return mPressed; }

 private:
  // One bit for each source; the button counts as let go only when all are clear.
  std::bitset<static_cast<std::size_t>(Controls::Source::Count)> mHolders;
  bool mPressDue = false;
  bool mPressed = false;
  bool mHeld = false;
};

/// The state behind `Input` and `Controls`.
class InputSystem final : public System {
 public:
  struct Control {
    LatchedButton button;
    std::array<float, static_cast<std::size_t>(Controls::Source::Count)> tilts{};
    float axis = 0;
  };

  void Run(Phase phase) override;

  void Queue(const PointerInput& input) { mQueued.push_back(input); }
  LatchedButton& KeyState(Key key) { return mKeys.at(static_cast<std::size_t>(key)); }
  // Null for a name that was never fed.
  const Control* Find(std::string_view name) const;
  Control& FindOrAdd(std::string_view name);

  Event<const PointerInput&> pointer;
  Event<> poll;

 private:
  std::array<LatchedButton, static_cast<std::size_t>(Key::Count)> mKeys;
  // The transparent comparison finds a `string_view` without building a string, and references to
  // controls survive later additions.
  std::map<std::string, Control, std::less<>> mControls;
  std::vector<PointerInput> mQueued;
  // Trades places with the queue, so both keep their memory from frame to frame.
  std::vector<PointerInput> mDelivering;
};

}  // namespace zen
