/*
 * Puts a canvas on a screen of known size, hangs spawned templates on it, and drives and reads
 * them through the static input and query calls.
 */
#include "support/CanvasTest.h"

#include "engine/input/Input.h"
#include "engine/ui/CanvasQuery.h"

namespace zen {

CanvasTest::CanvasTest() {
  Screen::SetSize(2.F * kCentre);
  canvas = Object::Create("Canvas")->Add<Canvas>();
}

// The screen size is static and outlives the fixture, so it is put back.
CanvasTest::~CanvasTest() { Screen::SetSize(Screen::kDefaultSize); }

Object& CanvasTest::Show(const std::string& yaml) {
  Object& object = Spawn(yaml);
  object.SetParent(&canvas->Self(), Keep::Local);
  return object;
}

void CanvasTest::Tap(Vec2 screenPoint) {
  Input::PointerDown(0, screenPoint);
  Input::PointerUp(0, screenPoint);
  Frames();
}

std::vector<std::string> CanvasTest::Pressable() {
  std::vector<std::string> names;
  // A path with no slash is kept whole, since npos + 1 wraps to 0.
  for (const auto& widget : CanvasQuery::Widgets())
    names.push_back(widget.path.substr(widget.path.rfind('/') + 1));
  return names;
}

}  // namespace zen
