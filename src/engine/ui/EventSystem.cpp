/*
 * Turns pointer input into calls on handlers, and keeps the canvases sorted from bottom to top. A
 * Down finds the object hit and stores a Press with two receivers, one for pointer hooks and one
 * for drags, which may be different objects. Later moves update that Press by its id, and once it
 * becomes a drag the pointer receiver is let go. The release or a cancel removes the Press and
 * sends the closing calls.
 */
#include "engine/ui/EventSystem.h"

#include <ranges>

#include "engine/ui/Canvas.h"

namespace zen {
namespace {

template <class Handler>
Handler* AsRunning(Behaviour& behaviour) {
  return behaviour.IsRunning() ? dynamic_cast<Handler*>(&behaviour) : nullptr;
}

/// That object, or the nearest above it, that has such a handler.
template <class Handler>
Object* Receiver(Object* object) {
  const auto handles = [](const auto& behaviour) { return AsRunning<Handler>(*behaviour) != nullptr; };
  while (object && std::ranges::none_of(object->Behaviours(), handles)) object = object->Parent();
  return object;
}

// A null object is simply skipped, so callers needn't check their receivers. Whether a behaviour
// is running is asked just before its turn, so one that an earlier hook switched off gets no call.
template <class Handler, class Parameter, class Argument>
void Send(Object* object, void (Handler::*hook)(Parameter), const Argument& argument) {
  // By index, because a handler may add behaviours.
  for (std::size_t i = 0; object && i < object->Behaviours().size(); ++i) {
    Behaviour& behaviour = *object->Behaviours()[i];
    if (Handler* handler = AsRunning<Handler>(behaviour)) {
      // A drag sends one on each move, so a handler that fails is switched off and logged once.
      behaviour.GuardEachFrame("A pointer event", [&] { (handler->*hook)(argument); });
    }
  }
}

}  // namespace

EventSystem::EventSystem() {
  Input::OnPointer().Subscribe(&mLifetime, [this](const PointerInput& input) { Handle(input); });
}

void EventSystem::Run(Phase phase) {
  if (phase != Phase::Input) return;
  for (Canvas* canvas : mCanvases) canvas->FitScreen();
}

void EventSystem::Add(Canvas& canvas) {
  // Creation order breaks ties, so canvases with the same sorting order stack alike in whatever
  // order they are enabled. The key is read only here: a sorting order changed later counts once
  // the canvas is added again.
  const auto depth = [](const Canvas* c) { return std::pair(c->sortingOrder, c->CreationOrder()); };
  mCanvases.insert(std::ranges::upper_bound(mCanvases, depth(&canvas), {}, depth), &canvas);
}

void EventSystem::Remove(Canvas& canvas) { std::erase(mCanvases, &canvas); }

Object* EventSystem::PressTarget(Vec2 screenPoint) const {
  return Receiver<PointerHandler>(Raycast(screenPoint).object);
}

EventSystem::Hit EventSystem::Raycast(Vec2 screenPoint) const {
  // Topmost canvas first. The point is converted for each one, because each has its own scale.
  for (Canvas* canvas : mCanvases | std::views::reverse) {
    if (Object* object = canvas->Raycast(canvas->ScreenToWorld(screenPoint))) return {canvas, object};
  }
  return {};
}

void EventSystem::Handle(const PointerInput& input) {
  using enum PointerInput::Kind;
  switch (input.kind) {
    case Down: return Begin(input);
    case Move:
    case Up:
      // A release is handled as a move first, so that its own position decides whether the press
      // is still inside or has become a drag.
      if (Press* press = Find(input.id)) this->Move(*press, input.position);
      if (input.kind == Up) End(input.id, true);
      return;
    case Cancel:
      while (!mPresses.empty()) End(mPresses.back().event.id, false);
      return;
    case Wheel:
      return Send(Receiver<DragHandler>(Raycast(input.position).object), &DragHandler::OnWheel, input.wheel);
  }
}

void EventSystem::Begin(const PointerInput& input) {
  End(input.id, false);  // in case its release never arrived
  const Hit hit = Raycast(input.position);
  if (!hit.object) return;
  const Vec2 position = hit.canvas->ScreenToWorld(input.position);
  mPresses.push_back({{input.id, position, position},
                      hit.canvas,
                      Receiver<PointerHandler>(hit.object),
                      Receiver<DragHandler>(hit.object)});
  Send(mPresses.back().pressed, &PointerHandler::OnPointerDown, mPresses.back().event);
}

void EventSystem::Move(Press& press, Vec2 screenPoint) {
  if (!press.canvas) return;
  press.event.position = press.canvas->ScreenToWorld(screenPoint);
  // Measured in screen pixels, so the threshold feels the same at any canvas scale. At a scale of
  // 0.5, 16 canvas units are 8 pixels, which doesn't pass a threshold of 10; exactly 10 doesn't
  // either.
  const float travel = Distance(screenPoint, press.canvas->WorldToScreen(press.event.pressPosition));
  if (press.draggable && !press.dragging && travel > static_cast<float>(pixelDragThreshold)) BeginDrag(press);
  if (press.dragging) Send(press.draggable, &DragHandler::OnDrag, press.event);
  if (!press.pressed) return;

  // Asked again even without movement: a popup may have opened over the press.
  const bool inside = PressTarget(screenPoint) == press.pressed;
  // Enter and exit are sent only when the answer changes; a press starts as inside, without an
  // enter.
  if (std::exchange(press.inside, inside) != inside) {
    Send(press.pressed, inside ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit,
         press.event);
  }
  Send(press.pressed, &PointerHandler::OnPointerMove, press.event);
}

void EventSystem::BeginDrag(Press& press) {
  press.dragging = true;
  // Cleared before the call, so the pointer handler gets its release now and neither a click nor a
  // second release when the drag ends.
  Send(std::exchange(press.pressed, nullptr), &PointerHandler::OnPointerUp, press.event);
  Send(press.draggable, &DragHandler::OnBeginDrag, press.event);
}

void EventSystem::End(int id, bool mayClick) {
  const Press* const found = Find(id);
  if (!found) return;
  // Copied, because erasing invalidates the pointer, and erased before any call, so that handlers
  // run with the press already gone. The release comes before the click, and a cancelled press
  // never clicks.
  const Press press = *found;
  std::erase_if(mPresses, [id](const Press& other) { return other.event.id == id; });

  if (press.dragging) Send(press.draggable, &DragHandler::OnEndDrag, press.event);
  Send(press.pressed, &PointerHandler::OnPointerUp, press.event);
  if (mayClick && press.inside) Send(press.pressed, &PointerHandler::OnPointerClick, press.event);
}

EventSystem::Press* EventSystem::Find(int id) {
  const auto found = std::ranges::find(mPresses, id, [](const Press& press) { return press.event.id; });
  return found == mPresses.end() ? nullptr : &*found;
}

}  // namespace zen
