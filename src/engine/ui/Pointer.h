#pragma once

#include "engine/core/Math.h"

namespace zen {

/// Positions are in the canvas's world.
struct PointerEvent {
  int id = 0;
  Vec2 position{};
  Vec2 pressPosition{};
};

/// For a behaviour that answers presses, as a second base class. Its object's rectangle can then be pressed,
/// whether or not it draws anything, and so can each `raycastTarget` graphic below it.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// Also when the press is cancelled or turns into a drag of something else.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// After `OnPointerUp`, if the press ended on this object.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
  /// The pointer that pressed this object has moved, left it, or come back.
  virtual void OnPointerMove(const PointerEvent& /*event*/) {}
  virtual void OnPointerExit(const PointerEvent& /*event*/) {}
  virtual void OnPointerEnter(const PointerEvent& /*event*/) {}

  /// Whether a player would call this a button that works now.
  virtual bool IsPressable() const { return false; }

 protected:
  ~PointerHandler() = default;
};

/// For a behaviour that can be dragged from anywhere in or below it, buttons included.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
  virtual void OnWheel(Vec2 /*notches*/) {}

 protected:
  ~DragHandler() = default;
};

}  // namespace zen
