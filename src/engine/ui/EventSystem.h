#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Pointer.h"

namespace zen {

class Canvas;

/// Turns what fingers and the mouse do into calls on the canvases' pointer and drag handlers.
class EventSystem final : public System {
 public:
  static EventSystem& Current() { return World::Get<EventSystem>(); }

  EventSystem();
  void Run(Phase phase) override;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  /// From the bottom up.
  const std::vector<Canvas*>& Canvases() const { return mCanvases; }

  /// The object whose pointer handlers a press at that screen point would reach, or null.
  Object* PressTarget(Vec2 screenPoint) const;

  /// How far a press must travel to become a drag.
  int pixelDragThreshold = 10;

 private:
  struct Hit {
    Canvas* canvas = nullptr;
    Object* object = nullptr;
  };
  struct Press {
    PointerEvent event;
    Ref<Canvas> canvas;
    Ref<Object> pressed;
    Ref<Object> draggable;
    bool inside = true;
    bool dragging = false;
  };

  Hit Raycast(Vec2 screenPoint) const;
  void Handle(const PointerInput& input);
  void Begin(const PointerInput& input);
  void Move(Press& press, Vec2 screenPoint);
  void BeginDrag(Press& press);
  void End(int id, bool mayClick);
  Press* Find(int id);

  Tracked mLifetime;
  std::vector<Canvas*> mCanvases;
  std::vector<Press> mPresses;
};

}  // namespace zen
