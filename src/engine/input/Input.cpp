/*
 * Hands pointer events to a queue and key changes to latches, both held by the input system.
 * Readers see neither until that system's next input phase, which settles the keys before it
 * delivers the pointers.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace zen::Input {
namespace {

using Kind = PointerInput::Kind;

InputSystem& State() { return World::Get<InputSystem>(); }

}  // namespace

void PointerDown(int id, Vec2 position) { State().Queue({Kind::Down, id, position, {}}); }
void PointerMove(int id, Vec2 position) { State().Queue({Kind::Move, id, position, {}}); }
void PointerUp(int id, Vec2 position) { State().Queue({Kind::Up, id, position, {}}); }
void Wheel(Vec2 position, Vec2 notches) { State().Queue({Kind::Wheel, kMouse, position, notches}); }

void SetKey(Key key, bool down) {
  // `None` is a valid index too, so without this check it would have a state of its own.
  if (key != Key::None) State().KeyState(key).Set(down);
}

void ReleaseAll() {
  // Letting go doesn't cancel a press that is already due, which still shows for one frame.
  for (int key = 0; key < static_cast<int>(Key::Count); ++key) SetKey(static_cast<Key>(key), false);
  State().Queue({Kind::Cancel, kMouse, {}, {}});
}

bool IsHeld(Key key) { return State().KeyState(key).IsHeld(); }
bool WasPressed(Key key) { return State().KeyState(key).WasPressed(); }

Event<const PointerInput&>& OnPointer() { return State().pointer; }
Event<>& OnPoll() { return State().poll; }

}  // namespace zen::Input
