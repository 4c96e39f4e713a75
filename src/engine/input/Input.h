#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace zen {

/// The keys that can be bound. `Escape` is the back key.
enum class Key { None, W, A, S, D, Up, Left, Down, Right, U, I, O, H, J, K, L, Space, Escape, Count };

/// One thing that a finger or the mouse did.
struct PointerInput {
  enum class Kind { Down, Move, Up, Cancel, Wheel };

  Kind kind = Kind::Move;
  int id = 0;
  Vec2 position{};  // in screen pixels, from the bottom left
  Vec2 wheel{};     // in notches; y is positive away from the player
};

/// Keys and pointers. Whatever is fed acts in the next frame, however briefly it lasted.
namespace Input {

inline constexpr int kMouse = -1;

// For the platform and the driver. Each finger has an id of its own.
void PointerDown(int id, Vec2 position);
void PointerMove(int id, Vec2 position);
void PointerUp(int id, Vec2 position);
void Wheel(Vec2 position, Vec2 notches);
void SetKey(Key key, bool down);
/// Lets go of every key and pointer without a click, as when the window loses the focus.
void ReleaseAll();

bool IsHeld(Key key);
/// Went down for this frame.
bool WasPressed(Key key);
inline bool IsBackHeld() { return IsHeld(Key::Escape); }

/// Raised at the start of a frame for each pointer input, in order.
Event<const PointerInput&>& OnPointer();
/// Raised once a frame, when the keys are known and before the named controls are settled.
Event<>& OnPoll();

}  // namespace Input
}  // namespace zen
